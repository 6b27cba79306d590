#pragma once

#include "framework/core/values/Int2.h"
#include "framework/core/values/Side.h"
#include "game/render/effects/IEffectLogicProvider.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Effects {

/// Runs one wave of light along each line of a line power-up.
class LinedExplosionLogicProvider final : public IEffectLogicProvider {
public:
    /// One line of the explosion.
    struct LineInfo {
        LineInfo() = default;
        /// A line of the side, stacked count lines across it, whose wave moves one slot every hitSpeed seconds.
        LineInfo(Utilities::Side side, std::int32_t count, float hitSpeed);
        /// Whether the line is the one of that side and count.
        bool Equal(Utilities::Side side, std::int32_t count) const;

        Utilities::int2 offset{0, 0};
        /// Slots along the line; set by the caller.
        std::int32_t size = 0;
        Utilities::Side side = Utilities::Side::Right;
        /// Seconds of real time per slot.
        float hitSpeed = 0.05f;
    };

    /// The lines, which the caller may fill after spawning.
    class Callback final : public IEffectCallback {
    public:
        std::shared_ptr<std::vector<LineInfo>> lines;
    };

    /// How many frames the explosion waits for its caller to fill an empty list.
    static constexpr int emptyListFrames = 60;

    /// A lined-explosion component with a template wave on the body's object.
    bool IsSuitable(const EffectBody& body) const override;
    /// One wave per line, side by side, then the wait for the last wave's clip.
    Enumerator Logic(std::shared_ptr<ContentManager::LiveContext> context,
                     std::shared_ptr<const EffectCallbacks> callbacks, std::shared_ptr<Effect> effect) const override;
};

} // namespace Korvane::Effects
