#pragma once

#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace KMatchThree::Core {

class FieldBoosterSlotBased;
class Slot;

/// The shape the slot-hitting in-level boosters share: queue a matching, hold a pool ticket, play
/// the booster's animation and start the effect on its callbacks.
struct SlotHitting {
    /// What differs between the kinds.
    struct Kind {
        /// The booster's number in the play log; none: not logged.
        std::optional<std::int32_t> playLogNumber;
        /// Whether the next spread of spreading blockers is skipped.
        bool skipSpread = true;
        /// Whether the level events hear onBoosterHit.
        bool raiseHit = true;
        /// The effect on the target, started on every callback of the animation.
        std::function<void(const std::shared_ptr<Slot>&)> effect;
    };

    /// The routine of one use on the target slot.
    static Korvane::Enumerator Run(std::shared_ptr<FieldBoosterSlotBased> booster, std::shared_ptr<Slot> target,
                                   Kind kind);
    /// Whether a tapped slot may be hit: its content is alive and can be destroyed or counts for goals.
    static bool IsHittable(const std::shared_ptr<Slot>& slot);
};

} // namespace KMatchThree::Core
