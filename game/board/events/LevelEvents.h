#pragma once

#include "framework/core/events/Event.h"

#include <memory>
#include <string>

// Pieces and play-mode classes that the hub only passes on; the gameplay library, above the board,
// defines the task and the solution (its LevelGameplay::Task and MatchThreeGameplay::Solution).
namespace KMatchThree::Core {
class SlotContent;
class HitContext;
class ChipGenerator;
class Chip;
class LevelGameplayTask;
class MatchThreeSolution;
} // namespace KMatchThree::Core

namespace KMatchThree {

/// The event hub of one field: board content and the level's logic talk through it instead of
/// knowing each other. Every event starts with no handler, so raising one never needs a test; a raise
/// calls the handlers registered when it began, in the order they were added.
class LevelEvents {
public:
    /// A hit context was made.
    Korvane::Event<std::shared_ptr<Core::HitContext>> onHit;
    /// A slot content's destruction ended.
    Korvane::Event<std::shared_ptr<Core::SlotContent>> onSlotContentDestroyed;
    /// Raised right after onSlotContentDestroyed.
    Korvane::Event<> onSomeContentDestroyed;
    /// A slot content's destruction started.
    Korvane::Event<std::shared_ptr<Core::SlotContent>, std::shared_ptr<Core::HitContext>> onStartDestroying;
    /// A slot content's hit counts for a goal.
    Korvane::Event<std::shared_ptr<Core::SlotContent>, std::shared_ptr<Core::HitContext>> OnHitUpdateGoal;
    /// A generator made a chip (no generator for the climbing-blocker generator).
    Korvane::Event<std::shared_ptr<Core::ChipGenerator>, std::shared_ptr<Core::Chip>> onGenerate;
    /// The play mode's task processor started.
    Korvane::Event<> onLevelStart;
    /// The level is complete.
    Korvane::Event<> onLevelComplete;
    /// The level failed.
    Korvane::Event<> onLevelFailed;
    /// Raised after onLevelComplete or onLevelFailed.
    Korvane::Event<> onLevelEnd;
    /// The board has no move and cannot be shuffled.
    Korvane::Event<> onShuffleIsNotPossible;
    /// The task processor started a task.
    Korvane::Event<std::shared_ptr<Core::LevelGameplayTask>> onStartTask;
    /// A move that counts was made.
    Korvane::Event<> onMoveSuccess;
    /// The wait task started waiting for a move.
    Korvane::Event<> onStartWaitingNextMove;
    /// Every goal is reached.
    Korvane::Event<> onAllGoalsAreReached;
    /// The swap play mode resolved a match solution.
    Korvane::Event<std::shared_ptr<Core::MatchThreeSolution>> onMatchSoultion;
    /// A collection goal of this content ID became complete.
    Korvane::Event<std::string> onEndGoal;
    /// Kept for the goals' interface; nothing raises it.
    Korvane::Event<> onHitUpdateGoal;
    /// A field booster was clicked.
    Korvane::Event<> onBoosterClick;
    /// A slot-based field booster's target was chosen.
    Korvane::Event<> onBoosterSelectedTarget;
    /// A field booster's use was cancelled.
    Korvane::Event<> onBoosterCancel;
    /// A booster acted on the board.
    Korvane::Event<> onBoosterHit;
};

} // namespace KMatchThree
