/*
 * Drives the reactors at the front of the field's queue, step by step, and passes whatever they
 * wait for on to the pipeline. What a reactor reports decides the way on: the next reactor runs in
 * this same task, or gravity is queued and the routine ends. Only an empty or absent queue leads
 * to the wait task.
 */
#include "game/gameplay/tasks/ReactionTask.h"

#include "engine/platform/Debug.h"
#include "game/board/reactions/Reactions.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <algorithm>
#include <exception>
#include <string>

namespace KMatchThree::Core {
namespace {

bool Step(Korvane::Enumerator& routine) {
    if (!routine) return false;
    try {
        return routine.MoveNext();
    } catch (const std::exception& error) {
        // A failing reaction ends as if it had nothing to report; the level goes on.
        Engine::Debug::LogError(std::string("A board reaction failed: ") + error.what());
        return false;
    }
}

// Searches for the reactor instead of removing the front, because the queue may have changed while
// the routine was suspended; one already gone is no error.
void Drop(Reactions& queue, const std::shared_ptr<Reactor>& reactor) {
    const auto found = std::find(queue.reactors.begin(), queue.reactors.end(), reactor);
    if (found != queue.reactors.end()) queue.reactors.erase(found);
}

} // namespace

Korvane::Enumerator ReactionTask::Logic() {
    const auto owner = gameplay();
    if (!owner) co_return;
    const auto queue = Reactions::Get(field());
    while (queue && !queue->reactors.empty()) {
        const auto reactor = queue->reactors.front();
        // A reactor that ends without reporting counts as done with the board unchanged.
        Reactor::Result result = Reactor::Result::CompleteToContinue;
        while (Step(reactor->logic())) {
            const Korvane::YieldValue value = reactor->logic().Current();
            if (const auto* reported = ReactorResultValue::From(value)) {
                // A report does not stop the reactor: it runs on to its end, and the last report
                // wins.
                result = reported->result;
                co_yield nullptr;
            } else if (const auto* nested = std::get_if<Korvane::Enumerator>(&value)) {
                Korvane::Enumerator wait = *nested;
                co_yield wait;
            } else if (const auto* operation = std::get_if<std::shared_ptr<Engine::AsyncOperation>>(&value)) {
                std::shared_ptr<Engine::AsyncOperation> pending = *operation;
                co_yield pending;
            } else {
                co_yield nullptr;
            }
        }
        if (result == Reactor::Result::CompleteToContinue) {
            Drop(*queue, reactor);
            continue;
        }
        // With any other result the reactor is reset and stays queued, so a later reaction task
        // runs it again.
        if (result == Reactor::Result::CompleteToGravity)
            Drop(*queue, reactor);
        else
            reactor->Reset();
        owner->NextTask<GravityTask>();
        co_return;
    }
    owner->NewTask<WaitTask>();
}

} // namespace KMatchThree::Core
