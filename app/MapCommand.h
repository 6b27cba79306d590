#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace KMatchThree {

/// The map's command-line options for pictures and tests: a player's progress before the map opens,
/// and camera heights to scroll to.
class MapCommand {
public:
    /// The first levels won, each with that many stars.
    struct Progress {
        std::int32_t levels = 0;
        std::int32_t stars = 0;
    };

    /// "LEVELS:STARS" with LEVELS at least 0 and STARS 0 to 3; none otherwise.
    static std::optional<Progress> ReadProgress(std::string_view text);
    /// Comma-separated camera heights; none when one is not a number.
    static std::optional<std::vector<float>> ReadHeights(std::string_view text);
    /// Records the levels as won in the level progress.
    static void Record(const Progress& progress);
    /// Moves the map's camera to a height, held inside the map's bounds, as a drag would.
    static void ScrollTo(float height);
};

} // namespace KMatchThree
