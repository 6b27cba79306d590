/*
 * Keeps at most one subscription to the task-start event while the reaction is in a space.
 * Entering, leaving and being killed all go through StopListening, so entering again does not
 * leave a second handler behind.
 */
#include "game/gameplay/reactions/PieceHitReaction.h"

#include "game/board/events/LevelEvents.h"
#include "game/gameplay/tasks/WaitTask.h"

namespace KMatchThree::Core {

void PieceHitReaction::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    Reaction::OnAddToSpace(target);
    StopListening();
    if (!events) return;
    // The token belongs to this hub, so the hub is kept for the later removal.
    listened = events;
    // A strong capture would let the hub's handler keep the reaction alive.
    const std::weak_ptr<PieceHitReaction> weak = std::static_pointer_cast<PieceHitReaction>(shared_from_this());
    startTask = events->onStartTask.Add([weak](const std::shared_ptr<LevelGameplayTask>& task) {
        if (!std::dynamic_pointer_cast<WaitTask>(task)) return;
        if (const auto self = weak.lock()) self->hit = false;
    });
}

void PieceHitReaction::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    StopListening();
    Reaction::OnRemoveFromSpace(target);
}

void PieceHitReaction::OnKill() {
    StopListening();
    Reaction::OnKill();
}

void PieceHitReaction::StopListening() {
    if (listened && startTask) listened->onStartTask.Remove(*startTask);
    startTask.reset();
    listened.reset();
}

} // namespace KMatchThree::Core
