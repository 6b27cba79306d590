#pragma once

#include "framework/core/events/Event.h"
#include "game/gameplay/pipeline/LevelGameplayTask.h"

#include <optional>

namespace KMatchThree::Core {

/// Ends a turn: decides whether the level is complete, has run out (the continue offer, or failed
/// after a refusal) or goes on, then serves external tasks and waits for the player's move, with a
/// hint after a delay; a board without moves is reshuffled or fails the level.
class WaitTask : public InternalTask {
public:
    ~WaitTask() override;

    /// Takes the event hub and subscribes the start-of-task handler for the life of the object.
    void OnCreate() override;
    /// The task's routine.
    Korvane::Enumerator Logic() override;
    /// The hint countdown of one wait for a move.
    Korvane::Enumerator ShowHintBase();

    /// Set while the task waits for the player's move; the move clears it.
    bool waitMove = false;
    /// Set once the hint is shown; cleared when the next other task starts.
    bool hintTriggered = false;

private:
    Korvane::Enumerator RunExternalTasks();
    std::optional<Korvane::Event<std::shared_ptr<LevelGameplayTask>>::Token> startTaskToken;
};

} // namespace KMatchThree::Core
