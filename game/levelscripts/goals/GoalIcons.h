#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
} // namespace Engine

namespace KMatchThree::Core {

/// Where the goals' counters find their icons.
class GoalIcons {
public:
    /// The sprite of a "sheet/sprite" or texture name; none for an empty name or a missing sprite.
    static std::shared_ptr<Engine::Sprite> Named(const std::string& name);
    /// The name of a chip's sprite for the colour: the first colour-sprite list found in the piece
    /// template (the script's chip body, else the default plain chip's body); empty when there is none.
    static std::string ChipSpriteName(std::int32_t colorID, const std::string& chipBody = {});
};

} // namespace KMatchThree::Core
