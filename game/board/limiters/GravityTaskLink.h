#pragma once

#include <functional>
#include <memory>

namespace KMatchThree::Core {

class LevelGameplayTask;

/// How board content tells a gravity task among the tasks the play mode starts: the task classes
/// live in the gameplay library above the board, which installs the test when it registers.
class GravityTaskLink {
public:
    /// The test of a task.
    using Recognizer = std::function<bool(const std::shared_ptr<LevelGameplayTask>&)>;
    /// Installs the test; none: no task counts as a gravity task.
    static void SetRecognizer(Recognizer recognizer);
    /// Whether the task is a gravity task; false for every task until a test is installed.
    static bool IsGravityTask(const std::shared_ptr<LevelGameplayTask>& task);
};

} // namespace KMatchThree::Core
