/*
 * Ties a goal block's active state to the event that ends its goal. Entry switches the block on
 * and subscribes; the end of its own goal, or removal from the space, unsubscribes it. Without
 * events there is no subscription to switch it off.
 */
#include "game/board/blocks/PermanentBlock.h"

#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/animation/SetActiveIcon.h"
#include "game/board/content/ContentEffects.h"

namespace KMatchThree::Core {

void PermanentBlock::OnMakeGoal() {
    if (lcAnimator) lcAnimator->PlayClip("MakeGoal");
    if (!makeGoalEffect.empty()) ContentEffects::Emit(field(), makeGoalEffect, position());
}

void PermanentBlock::OnEndGoal(const std::string& contentID) {
    if (contentID != ID()) return;
    active = false;
    StopListening();
    SetActiveIcon::SetActive(BodyObject(), false);
}

void PermanentBlock::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    Block::OnAddToSpace(target);
    active = true;
    if (events) {
        // A weak share in the handler keeps the event from holding the block alive after its other
        // owners let go.
        std::weak_ptr<PermanentBlock> weak = std::static_pointer_cast<PermanentBlock>(shared_from_this());
        endGoalToken = events->onEndGoal.Add([weak](std::string contentID) {
            if (const auto block = weak.lock()) block->OnEndGoal(contentID);
        });
        // Kept so that the token goes back to the same object that issued it.
        listened = events;
        listening = true;
    }
    SetActiveIcon::SetActive(BodyObject(), true);
}

void PermanentBlock::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    StopListening();
    Block::OnRemoveFromSpace(target);
}

// Clearing the flag and the share makes a second call do nothing, as when removal follows the
// goal's end.
void PermanentBlock::StopListening() {
    if (listening && listened) listened->onEndGoal.Remove(endGoalToken);
    listening = false;
    listened.reset();
}

} // namespace KMatchThree::Core
