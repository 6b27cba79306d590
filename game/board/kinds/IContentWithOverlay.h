#pragma once

#include <memory>

namespace Engine {
class Sprite;
} // namespace Engine

namespace KMatchThree::Core {

/// A chip that can show an overlay picture, such as the power-up a group would make.
class IContentWithOverlay {
public:
    virtual ~IContentWithOverlay() = default;
    /// Shows the sprite over the chip; none clears it.
    virtual void SetOverlay(std::shared_ptr<Engine::Sprite> sprite) = 0;
};

} // namespace KMatchThree::Core
