/*
 * Gives aimed boosters their shared course: take the controls, wait for a target, wait for the
 * player's turn, spend the booster and run the subclass's SlotLogic. Taps and the shuffle button
 * only record a choice in targetSlot and shuffleStart, which Logic polls. Deactivation runs after
 * Logic on each of its exits and returns the controls to the play mode.
 */
#include "game/gameplay/boosters/FieldBoosterSlotBased.h"

#include "framework/core/camera/CameraOperator.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/input/TouchControl.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Chip.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/boosters/BoosterScreens.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

namespace KMatchThree::Core {

void FieldBoosterSlotBased::OnClick(const std::shared_ptr<Korvane::Controls::TouchStory>& touch) {
    const auto board = field();
    const auto level = board ? board->levelSpace() : nullptr;
    if (!touch || !level) return;
    const auto slot = level->clickables.Cast<Slot>(touch->currentWorldPosition, tapReach);
    // A tap that fails a test changes nothing and the wait goes on. The listener stays bound until
    // Deactivation, so another valid tap before the strike replaces the target.
    if (slot && slot->IsAlive() && board->IsHighlightedSlot(*slot) && FilterSlot(slot)) targetSlot = slot;
}

void FieldBoosterSlotBased::OnClickStartShuffle() {
    if (const auto own = context())
        for (const auto& chip : own->GetAll<Chip>())
            if (const auto slot = chip->slotModule ? chip->slotModule->Slot() : nullptr) {
                targetSlot = slot;
                break;
            }
    // Set even when no chip sits in a slot; Logic then goes on with a null target, and SlotLogic
    // must cope with that.
    shuffleStart = true;
}

Korvane::Enumerator FieldBoosterSlotBased::Logic() {
    const auto mode = Gameplay();
    const auto board = field();
    const auto level = board ? board->levelSpace() : nullptr;
    if (!mode || !level || !level->context()) co_return;
    mode->ClearControl();
    // The callbacks hold a weak pointer, so the touch control does not keep the booster alive, and
    // a call that comes after the booster has stopped binds nothing.
    const std::weak_ptr<FieldBoosterSlotBased> self =
        std::static_pointer_cast<FieldBoosterSlotBased>(shared_from_this());
    level->context()->Catch<Korvane::Spaces::CameraOperator>(
        [self](const std::shared_ptr<Korvane::Spaces::CameraOperator>& cameraOperator) {
            const auto booster = self.lock();
            if (!booster || !cameraOperator || !cameraOperator->controls || !booster->IsActivated()) return;
            booster->control = cameraOperator->controls;
            booster->clickToken =
                booster->control->onTouchClick.Add([self](const std::shared_ptr<Korvane::Controls::TouchStory>& touch) {
                    if (const auto target = self.lock()) target->OnClick(touch);
                });
        });
    while (IsActivated() && !targetSlot && !shuffleStart) co_yield nullptr;
    // Cancelled before any choice was made: nothing has been spent.
    if (!targetSlot && !shuffleStart) co_return;
    // Picked up while the last move's pieces still fly, the booster strikes once the turn is the player's: the
    // goals count those pieces first, and the level may end on them.
    while (IsActivated() && CanClick() && !mode->IsWaitingForPlayerTurn()) co_yield nullptr;
    // Leaving the wait task, or cancelling before the turn arrives, also ends here without
    // spending anything.
    if (!CanClick() || !mode->IsWaitingForPlayerTurn()) co_return;
    mode->matchDate(mode->matchDate() + 1);
    if (events) events->onBoosterSelectedTarget.Invoke();
    if (const auto popup = Korvane::PopupPages::PopupPage::ByID(BoosterScreens::usePopupID)) popup->Close();
    if (!CanBeRedeemed()) co_return;
    // When IsAutoredeem is false, nothing is spent at this point.
    if (IsAutoredeem()) Redeem();
    mode->StopHint();
    Korvane::Enumerator effect = SlotLogic(targetSlot);
    if (effect) co_yield effect;
    targetSlot.reset();
    shuffleStart = false;
}

Korvane::Enumerator FieldBoosterSlotBased::Deactivation() {
    // The control is null if the camera callback never bound it. Clearing the target and the
    // shuffle flag as well keeps the next activation from striking at once with an old choice.
    if (control) control->onTouchClick.Remove(clickToken);
    control.reset();
    targetSlot.reset();
    shuffleStart = false;
    if (const auto mode = Gameplay()) mode->SetupControl();
    co_return;
}

} // namespace KMatchThree::Core
