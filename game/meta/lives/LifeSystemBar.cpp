/*
 * Turns the state of a LifeSystem into a plain description of the lives bar, computed afresh on
 * each Redraw without changing either object.
 */
#include "game/meta/lives/LifeSystemBar.h"

#include "game/meta/lives/LifeSystem.h"

#include <algorithm>

namespace Korvane::Features {

std::int32_t LifeSystemBar::IconCount(const LifeSystem& lives) const {
    return std::max(std::min(lives.lifeCount, maxIconCount), 0);
}

std::optional<LifeSystemBar::State> LifeSystemBar::Redraw(const LifeSystem* lives) const {
    if (!lives) return std::nullopt;
    State state;
    state.infinite = lives->GetInfiniteLifeTime().count() > 0;
    const std::int32_t count = lives->Count();
    if (!state.infinite) {
        // The heart at index count is the one refilling: 3 of 5 lives at 40 percent give 1, 1, 1,
        // 0.4, 0.
        for (std::int32_t i = 0; i < IconCount(*lives); ++i)
            state.icons.push_back(i < count ? 1.0f : i > count ? 0.0f : lives->GetRecoveringProgress());
        if (count > maxIconCount) state.extra = count - maxIconCount;
    }
    // Infinite lives take precedence, even while a recovery interval runs.
    if (state.infinite) {
        state.label = Label::Infinite;
        state.time = LifeSystem::TimeSpanToString(lives->GetInfiniteLifeTime());
    } else if (lives->IsRecovering()) {
        state.label = Label::Progress;
        state.time = LifeSystem::TimeSpanToString(lives->GetRecoveringTime());
    }
    return state;
}

} // namespace Korvane::Features
