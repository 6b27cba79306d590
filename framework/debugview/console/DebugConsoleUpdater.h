#pragma once

#include "engine/scene/Component.h"
#include "framework/core/routines/CoroutineCore.h"

#include <memory>

namespace Korvane::Console {

/// The hidden host of the console's command routines: they run here, so a command goes on while the
/// console itself is hidden (as "hide" does). Its routines step once per frame in the engine's update.
class DebugConsoleUpdater : public Engine::Behaviour {
public:
    /// Starts a routine on the host; its first step runs now.
    std::shared_ptr<Coroutines::CoroutineCore::Routine> Run(Enumerator routine);
    /// Number of routines still running.
    std::size_t Count() const { return core.Count(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Coroutines::CoroutineCore core;
};

} // namespace Korvane::Console
