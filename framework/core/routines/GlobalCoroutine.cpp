/*
 * Steps one shared routine core from three engine loop phases. The static calls reach the core
 * through Instance, which tries to install the frame callbacks on each access and then forwards.
 * The callbacks refer to the core weakly, and one lock guards their tokens and the installed flag.
 * Reset empties the core and takes the callbacks out, so the next access from the main thread
 * installs them again.
 */
#include "framework/core/routines/GlobalCoroutine.h"

#include "engine/loop/PlayerLoop.h"
#include "framework/core/launch/Utils.h"
#include "framework/debug/profiling/KProfiler.h"

#include <mutex>
#include <string_view>
#include <vector>

namespace Korvane::Coroutines {

struct GlobalCoroutine::Callbacks {
    std::mutex lock;
    bool installed = false;
    std::vector<Engine::PlayerLoop::Token> tokens;
};

namespace {

// The callback holds the core weakly, so a pass that comes after the core is gone does nothing.
// The area is a view without its own characters, so the text passed in must outlive the callback,
// as the string literals below do.
Engine::PlayerLoop::Callback Pass(std::weak_ptr<CoroutineCore> core, CoroutineCore::Loop loop, std::string_view area) {
    // The name's length is taken once here, not at every pass.
    return [core = std::move(core), loop, area] {
        const auto profile = Profiling::KProfiler::Area(area);
        if (const auto target = core.lock()) target->Update(loop);
    };
}

} // namespace

GlobalCoroutine::GlobalCoroutine()
    : globalCore(std::make_shared<CoroutineCore>()), callbacks(std::make_shared<Callbacks>()) {}

GlobalCoroutine& GlobalCoroutine::Singleton() {
    static GlobalCoroutine instance;
    return instance;
}

GlobalCoroutine& GlobalCoroutine::Instance() {
    GlobalCoroutine& instance = Singleton();
    instance.Initialize();
    return instance;
}

void GlobalCoroutine::Initialize() {
    // The core exists from the first access on any thread, so other threads can queue single calls;
    // the frame callbacks are installed once, from the main thread.
    if (!Utilities::Utils::IsMainThread()) return;
    std::lock_guard guard(callbacks->lock);
    if (callbacks->installed) return;
    // Set under the lock, so a later call returns at the check above and no phase gets a second
    // callback.
    callbacks->installed = true;
    using Engine::PlayerLoop;
    using Engine::PlayerLoopPhase;
    callbacks->tokens = {
        PlayerLoop::Add(PlayerLoopPhase::Update, Pass(globalCore, CoroutineCore::Loop::Update, "Global Update")),
        PlayerLoop::Add(PlayerLoopPhase::PostLateUpdate,
                        Pass(globalCore, CoroutineCore::Loop::LateUpdate, "Global LateUpdate")),
        PlayerLoop::Add(PlayerLoopPhase::FixedUpdate,
                        Pass(globalCore, CoroutineCore::Loop::FixedUpdate, "Global FixedUpdate")),
    };
}

bool GlobalCoroutine::IsInitialized() const {
    std::lock_guard guard(callbacks->lock);
    return callbacks->installed;
}

CoroutineCore& GlobalCoroutine::GetCore() { return Instance().core(); }

std::shared_ptr<CoroutineCore::Routine> GlobalCoroutine::Run(Enumerator logic, CoroutineOptions options,
                                                             CoroutineCore::Loop loop, std::int32_t order) {
    return GetCore().Run(std::move(logic), options, loop, order);
}

void GlobalCoroutine::Stop(const Enumerator& logic) { GetCore().Stop(logic); }

std::shared_ptr<CoroutineCore::Routine> GlobalCoroutine::RunConsistently(std::vector<Enumerator> logics) {
    return GetCore().RunConsistently(std::move(logics));
}

std::shared_ptr<CoroutineCore::Routine> GlobalCoroutine::RunParallel(std::vector<Enumerator> logics) {
    return GetCore().RunParallel(std::move(logics));
}

// Goes through Singleton, because Instance would install the callbacks just before they are
// removed.
void GlobalCoroutine::Reset() {
    GlobalCoroutine& instance = Singleton();
    instance.globalCore->Clear();
    std::lock_guard guard(instance.callbacks->lock);
    for (const Engine::PlayerLoop::Token token : instance.callbacks->tokens) Engine::PlayerLoop::Remove(token);
    // Tokens and flag change under the same lock, so Initialize finds either a full installation
    // or none.
    instance.callbacks->tokens.clear();
    instance.callbacks->installed = false;
}

} // namespace Korvane::Coroutines
