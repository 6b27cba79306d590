#pragma once

#include "engine/math/Color.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace Korvane::Shapes {
class MeshAsset;
}

namespace Korvane::Colors {

/// Recolouring and reshaping of whole object trees through their repaint components.
class RepaintExtensions {
public:
    /// Every repaint component of the object and its descendants, inactive ones included, that takes
    /// colours gets the colour.
    static void Repaint(const std::shared_ptr<Engine::GameObject>& object, Engine::Color colour);
    /// Every such component that takes shapes gets the mesh asset.
    static void Repaint(const std::shared_ptr<Engine::GameObject>& object,
                        const std::shared_ptr<Shapes::MeshAsset>& meshAsset);
};

} // namespace Korvane::Colors
