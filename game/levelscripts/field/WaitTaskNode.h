#pragma once

#include "game/levelscripts/graph/ActionNode.h"

#include <memory>

namespace KMatchThree::Core {

class LevelGameplay;

/// Holds a flow until the board has come to rest and waits for the player (the pipeline's current
/// task is the wait task), then passes the field on.
class WaitTaskNode : public ActionNode {
public:
    /// Waits for the wait task of the field of the push, then pushes the field; ends without pushing
    /// when the push brought no live field.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;

    /// Waits until the current task of the field's gameplay is the wait task; ends at once without a
    /// gameplay.
    static Korvane::Enumerator Wait(std::shared_ptr<Field> field);
    /// Whether the current task of the gameplay is the wait task.
    static bool IsWaiting(const std::shared_ptr<LevelGameplay>& gameplay);
    /// The play mode of the field, or none.
    static std::shared_ptr<LevelGameplay> GameplayOf(const std::shared_ptr<Field>& field);
};

/// Holds a flow until the level is complete (the gameplay's level-complete state), checked at once
/// and then once a frame, then passes the field on.
class WaitGoalsReachedNode : public ActionNode {
public:
    /// Waits for the field of the push to be complete, then pushes it; ends without pushing when the
    /// push brought no live field or the field has no gameplay.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
};

} // namespace KMatchThree::Core
