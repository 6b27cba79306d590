/*
 * Picks one of the top-rated slots at random for a jump, marks it busy and follows the piece on
 * it, choosing again once that piece is gone.
 */
#include "game/gameplay/jumping/JumpTarget.h"

#include "framework/core/values/KRandomExtensions.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/jumping/SlotRating.h"

namespace KMatchThree::Core {

JumpTarget::JumpTarget(std::shared_ptr<SlotRating> rating, std::shared_ptr<Korvane::Utilities::KRandom> random)
    : rating(std::move(rating)), random(std::move(random)) {}

void JumpTarget::Choose() {
    if (!rating) return;
    rating->Refresh();
    // Freed before the draw, so the former target can be chosen again.
    Release();
    target = Korvane::Utilities::KRandomExtensions::GetRandom(rating->GetTopRated(), random);
    if (!target) return;
    rating->SetBusy(target, true);
    followed = target->currentContent;
    followedAny = followedAny || target->currentContent != nullptr;
}

void JumpTarget::Release() {
    if (rating && target) rating->SetBusy(target, false);
}

Engine::Vector2 JumpTarget::Aim() {
    const auto Live = [this] {
        const auto content = followed.lock();
        return content && content->IsAlive() && !content->destroying ? content : nullptr;
    };
    if (const auto content = Live()) return lastPosition = content->position();
    Choose();
    // If the newly chosen slot is empty, the last known position stays the aim.
    if (const auto content = followed.lock()) lastPosition = content->position();
    return followedAny ? lastPosition : Engine::Vector2{};
}

} // namespace KMatchThree::Core
