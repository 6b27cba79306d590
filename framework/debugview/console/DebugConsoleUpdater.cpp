/*
 * Hands command routines to a coroutine core, steps them in the engine's update and clears them
 * when the host is destroyed.
 */
#include "framework/debugview/console/DebugConsoleUpdater.h"

namespace Korvane::Console {

std::shared_ptr<Coroutines::CoroutineCore::Routine> DebugConsoleUpdater::Run(Enumerator routine) {
    return core.Run(std::move(routine));
}

void DebugConsoleUpdater::Update() { core.Update(Coroutines::CoroutineCore::Loop::Update); }

void DebugConsoleUpdater::OnDestroy() { core.Clear(); }

} // namespace Korvane::Console
