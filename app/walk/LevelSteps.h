#pragma once

#include "engine/math/Vector.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace KMatchThree {

/// The walk's steps about levels and the panels around them: "progress LEVELS:STARS" records the first
/// levels as won (a prepared player, as the map's option does), "tap level N" presses the map's button
/// of a level, "expect entry N" checks the level the entry panel shows, "expect stars N" and
/// "expect chest STEP/STEPS open|closed" check the clear panel once its stars and gauge have played, and
/// "expect episode N CLEARED/LEVELS" checks the clear count and the gauge of the episode list's row N.
class LevelSteps {
public:
    /// Runs frames until the condition holds or the bound is spent; whether it held.
    using FramesUntil = std::function<bool(const std::function<bool()>&, int)>;

    /// Whether the words make one of these steps (well formed or not).
    static bool Knows(const std::vector<std::string>& words);
    /// What is wrong with a step these know; none when it is well formed.
    static std::optional<std::string> Check(const std::vector<std::string>& words);
    /// Where the map's button of a level (open or locked) is on the screen, in pixels from the bottom-left, while
    /// the map is the page, its button is on the screen and nothing of the interface lies over it.
    static std::optional<Engine::Vector2> MapButtonPoint(int level);
    /// Runs a step these know other than a tap: true when it holds, otherwise false with the reason.
    static bool Do(const std::vector<std::string>& words, std::string& why, const FramesUntil& until, int most);
};

} // namespace KMatchThree
