#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "game/board/colors/ItemColorInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

/// How board content reaches the effects, which live in the rendering library above the board: the
/// rendering library installs the emitter of a tinted effect, and the board asks through here.
class ContentEffects {
public:
    /// Makes the effect whose body template has the asset name at the board position, repainted
    /// with the colour, adds it to the field and gives its body's object; none when nothing was made.
    using TintedEmitter = std::function<std::shared_ptr<Engine::GameObject>(
        const std::shared_ptr<Field>& field, const std::string& assetName, Engine::Vector2 position,
        const ItemColorInfo& colorInfo)>;

    /// Makes the effect whose body template has the asset name at the board position, with no
    /// callback, adds it to the field and gives its body's object; none when nothing was made.
    using Emitter = std::function<std::shared_ptr<Engine::GameObject>(
        const std::shared_ptr<Field>& field, const std::string& assetName, Engine::Vector2 position)>;

    /// Installs the emitter of plain effects (an empty one makes every plain emit give none).
    static void SetEmitter(Emitter emitter);
    /// Emits a plain effect through the installed emitter; none without one or for an empty name.
    static std::shared_ptr<Engine::GameObject> Emit(const std::shared_ptr<Field>& field, const std::string& assetName,
                                                    Engine::Vector2 position);
    /// Installs the emitter (an empty one makes every emit give none).
    static void SetTintedEmitter(TintedEmitter emitter);
    /// Emits through the installed emitter; none without one or for an empty name.
    static std::shared_ptr<Engine::GameObject> EmitTinted(const std::shared_ptr<Field>& field,
                                                          const std::string& assetName, Engine::Vector2 position,
                                                          const ItemColorInfo& colorInfo);
};

} // namespace KMatchThree::Core
