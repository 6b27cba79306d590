#pragma once

#include "game/gameplay/boosters/FieldBooster.h"

#include <cstdint>
#include <memory>

namespace Korvane::Controls {
class TouchControl;
class TouchStory;
} // namespace Korvane::Controls

namespace KMatchThree::Core {

class Slot;

/// An in-level booster aimed at a slot: while active it takes the touch control from the play mode,
/// a tapped slot (or the popup's shuffle button) becomes its target, it acts, and it gives the
/// control back.
class FieldBoosterSlotBased : public FieldBooster {
public:
    /// How near a slot's centre a tap must land, in board units.
    static constexpr float tapReach = 0.35f;

    /// The touch control listened to while waiting for a target.
    std::shared_ptr<Korvane::Controls::TouchControl> control;
    /// The chosen slot.
    std::shared_ptr<Slot> targetSlot;
    /// Set by the popup's shuffle button.
    bool shuffleStart = false;

    /// The popup's shuffle button: the first chip's slot becomes the target, and the booster starts.
    void OnClickStartShuffle();
    /// A tap while waiting: the slot under it becomes the target when it may be one.
    void OnClick(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    using FieldBooster::OnClick;

protected:
    /// Whether a tapped slot is a valid target.
    virtual bool FilterSlot(const std::shared_ptr<Slot>& slot) const = 0;
    /// The effect on the target.
    virtual Korvane::Enumerator SlotLogic(std::shared_ptr<Slot> slot) = 0;
    /// Whether the booster is spent before its effect runs.
    virtual bool IsAutoredeem() const = 0;

    /// Waits for a target, redeems and runs SlotLogic.
    Korvane::Enumerator Logic() override;
    /// Lets the touch control go and binds the play mode again.
    Korvane::Enumerator Deactivation() override;

private:
    std::uint64_t clickToken = 0;
};

} // namespace KMatchThree::Core
