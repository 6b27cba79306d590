#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Features {

class LifeSystem;

/// What the lives bar shows: a heart per life up to a limit, the count beyond it, and one label with its time.
class LifeSystemBar {
public:
    /// Which of the bar's labels is shown.
    enum class Label { Full, Progress, Infinite };

    /// One redraw of the bar.
    struct State {
        /// The infinite-lives icon is shown instead of the hearts.
        bool infinite = false;
        /// The fill of each heart (1 full, 0 empty, in between for the heart being refilled).
        std::vector<float> icons;
        /// The count shown after the hearts when lives exceed them.
        std::optional<std::int32_t> extra;
        /// The label shown.
        Label label = Label::Full;
        /// The "time" value of the shown label; empty for the full label.
        std::string time;
    };

    /// The bar's hearts; copies of the first are made up to this number.
    std::int32_t maxIconCount = 8;

    /// How many hearts the bar holds.
    std::int32_t IconCount(const LifeSystem& lives) const;
    /// The bar as it is drawn now; none hides the bar (no lives system).
    std::optional<State> Redraw(const LifeSystem* lives) const;
};

} // namespace Korvane::Features
