#pragma once

#include "framework/core/routines/Enumerator.h"

#include <memory>
#include <string>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree {
class Field;
class LevelEvents;
} // namespace KMatchThree

namespace KMatchThree::Core {

class LevelGameplay;

/// One step of the turn pipeline: a routine that runs to its end and, before it ends, queues the
/// task or tasks that follow it. The gameplay pools task objects and hands a running one out again,
/// so everything that belongs to one run stays inside the routine.
class LevelGameplayTask : public std::enable_shared_from_this<LevelGameplayTask> {
public:
    virtual ~LevelGameplayTask() = default;

    /// The class name, for the debug listing and task traces.
    virtual std::string ToString() const;
    /// Called once when the object is made; the base takes the field's event hub from the context.
    virtual void OnCreate();
    /// The routine that performs the task.
    virtual Korvane::Enumerator Logic() = 0;

    /// The gameplay's live context (the field's), or none once it is gone.
    std::shared_ptr<Korvane::ContentManager::LiveContext> context() const;
    /// The gameplay that runs the task, or none once it is gone.
    std::shared_ptr<LevelGameplay> gameplay() const { return gameplayReference.lock(); }
    /// The field the task works on, or none once it is gone.
    std::shared_ptr<Field> field() const { return fieldReference.lock(); }
    /// Set by the gameplay when it makes the task.
    void Bind(const std::shared_ptr<LevelGameplay>& owner, const std::shared_ptr<Field>& board);

    /// The field's event hub, taken in OnCreate.
    std::shared_ptr<LevelEvents> events;

private:
    // The gameplay pools its tasks: a strong reference back would keep both alive for ever.
    std::weak_ptr<LevelGameplay> gameplayReference;
    std::weak_ptr<Field> fieldReference;
};

/// The base of the gameplay's own tasks (gravity, matching, reaction, wait, level complete and
/// failed); being internal means being pooled and reused by class.
class InternalTask : public LevelGameplayTask {};

} // namespace KMatchThree::Core
