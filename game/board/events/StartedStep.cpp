#include "game/board/events/StartedStep.h"

#include "framework/core/routines/CoroutineCore.h"

#include <utility>

namespace KMatchThree::Core {

Korvane::Enumerator StartedStep(Korvane::Enumerator logic) {
    using Korvane::Coroutines::CoroutineCore;
    if (!logic) return {};
    auto routine = CoroutineCore::Routine::Create(std::move(logic), Korvane::Coroutines::CoroutineOptions::Default,
                                                  CoroutineCore::Loop::Update, 0);
    if (routine->IsComplete()) return {};
    // Yielded, its own first step is the one already taken: only the later ones step the routine.
    routine->HandOnStarted();
    return Korvane::Enumerator(std::move(routine));
}

} // namespace KMatchThree::Core
