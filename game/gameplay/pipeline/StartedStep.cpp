/*
 * Starts a routine at once and returns an enumerator that carries on with what remains of it.
 * StartedStep creates the running routine, and StepsFromNextPass then drives it, holding it by
 * shared pointer.
 */
#include "game/gameplay/pipeline/StartedStep.h"

#include "framework/core/routines/CoroutineCore.h"

#include <memory>
#include <utility>

namespace KMatchThree::Core {
namespace {

using Korvane::Coroutines::CoroutineCore;

// Yielded, its own first step is the one already taken: only the later ones step the routine.
class StepsFromNextPass final : public Korvane::IEnumerator {
public:
    explicit StepsFromNextPass(std::shared_ptr<CoroutineCore::Routine> started) : routine(std::move(started)) {}

    bool MoveNext() override {
        if (!resumed) {
            resumed = true;
            // Reports the step taken at creation without moving the routine, which would otherwise
            // advance twice in the same pass.
            return true;
        }
        return routine->MoveNext();
    }

private:
    std::shared_ptr<CoroutineCore::Routine> routine;
    bool resumed = false;
};

} // namespace

Korvane::Enumerator StartedStep(Korvane::Enumerator logic) {
    if (!logic) return {};
    auto routine = CoroutineCore::Routine::Create(std::move(logic), Korvane::Coroutines::CoroutineOptions::Default,
                                                  CoroutineCore::Loop::Update, 0);
    // A routine that ended in its first step needs no wrapper, which would still report one step.
    if (routine->IsComplete()) return {};
    return Korvane::Enumerator(std::make_shared<StepsFromNextPass>(std::move(routine)));
}

} // namespace KMatchThree::Core
