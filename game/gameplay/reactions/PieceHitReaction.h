#pragma once

#include "framework/core/events/Event.h"
#include "game/board/reactions/IPieceHitReaction.h"
#include "game/board/reactions/Reaction.h"

#include <optional>

namespace KMatchThree::Core {

class LevelGameplayTask;

/// A reaction that does not act after a move in which one of its pieces started being destroyed:
/// its hit mark is set by the pieces and cleared whenever a wait for the player's move starts.
class PieceHitReaction : public Reaction, public IPieceHitReaction {
public:
    /// A piece of the reaction started being destroyed since the last wait task started.
    bool hit = false;

    /// Sets the hit mark.
    void MarkHit() override { hit = true; }
    /// Enters, then clears the mark at the start of every wait task.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops listening, then leaves.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops listening, then the level-content kill step.
    void OnKill() override;

private:
    void StopListening();
    std::optional<Korvane::Event<std::shared_ptr<LevelGameplayTask>>::Token> startTask;
    std::shared_ptr<LevelEvents> listened;
};

} // namespace KMatchThree::Core
