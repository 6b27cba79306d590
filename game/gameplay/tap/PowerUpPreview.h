#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
} // namespace Engine

namespace KMatchThree::Core {

class LevelContent;
class SlotContent;

/// What the tap and chain modes ask of power-up chips: whether a piece is one, the picture a pending
/// power-up lays over the chips that would make it, and laying that picture on a chip.
class PowerUpPreview {
public:
    /// Whether the piece is a power-up chip.
    static bool IsPowerUp(const SlotContent* content);
    /// The power-up chip prototype of the "LevelContent" catalogue with that ID, or none.
    static std::shared_ptr<SlotContent> Prototype(const std::string& id);
    /// The overlay picture of the power-up prototype with that ID; none when it has none.
    static std::shared_ptr<Engine::Sprite> OverlayOf(const std::string& id);
    /// Whether the piece can show an overlay picture (plain and mystery chips).
    static bool CanShowOverlay(const SlotContent* content);
    /// Lays the picture over the piece (none takes it away); nothing for a piece that shows none.
    static void SetOverlay(SlotContent& content, std::shared_ptr<Engine::Sprite> sprite);
};

} // namespace KMatchThree::Core
