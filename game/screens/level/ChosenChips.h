#pragma once

#include "game/autoplay/launch/LevelLaunch.h"

#include <memory>
#include <vector>

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace KMatchThree {

/// A glow under the chips the finger is choosing: the path of a chain being drawn, and the group a
/// tap would take while the finger rests on it, so the player sees what a release will do.
class ChosenChips {
public:
    ChosenChips() = default;
    ~ChosenChips();
    ChosenChips(const ChosenChips&) = delete;
    ChosenChips& operator=(const ChosenChips&) = delete;

    /// Places the glows for the board as it stands; none when nothing is being chosen.
    void Draw(const Autoplay::OpenLevel& level);
    /// How many glows show now.
    std::size_t Count() const { return shown; }

private:
    std::shared_ptr<Engine::SpriteRenderer> Glow(std::size_t index, const std::shared_ptr<Engine::Transform>& parent);

    std::vector<std::shared_ptr<Engine::SpriteRenderer>> glows;
    std::size_t shown = 0;
};

} // namespace KMatchThree
