/*
 * Passes flight requests to one replaceable emitter and ties a hold on the level's turn to the
 * life of a flight. A FlightLock is watched once it has been both taken and given a flight, in
 * either order.
 */
#include "game/levelscripts/goals/CollectingFlight.h"

#include "framework/core/entities/GameEntity.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/pages/ActiveAnimation.h"
#include "game/gameplay/tasks/TurnHolds.h"

namespace KMatchThree::Core {
namespace {

CollectingFlight::Emitter& Installed() {
    static CollectingFlight::Emitter emitter;
    return emitter;
}

// Ends the lock once the flight is no longer alive, unless it was released first.
Korvane::Enumerator Watch(std::weak_ptr<FlightLock> lock, std::weak_ptr<Korvane::GameEntity> flight) {
    while (true) {
        const auto held = lock.lock();
        // A lock already released, for example by the flight's completion, needs no more watching.
        if (!held || !held->IsHeld()) co_return;
        const auto effect = flight.lock();
        if (!effect || !effect->IsAlive()) {
            held->Release();
            co_return;
        }
        co_yield nullptr;
    }
}

} // namespace

void CollectingFlight::SetEmitter(Emitter emitter) { Installed() = std::move(emitter); }

std::shared_ptr<Korvane::GameEntity> CollectingFlight::Emit(const std::shared_ptr<Korvane::Spaces::Space>& space,
                                                            const std::string& assetName, Engine::Vector2 position,
                                                            float scale, Actions actions) {
    if (!Installed() || assetName.empty()) return nullptr;
    return Installed()(space, assetName, position, scale, std::move(actions));
}

void FlightLock::Take() {
    if (token) return;
    const auto holds = TurnHolds::Get(context.lock());
    if (!holds) return;
    token = holds->Hold();
    StartWatch();
}

void FlightLock::Follow(std::weak_ptr<Korvane::GameEntity> effect) {
    flight = std::move(effect);
    // Set for an empty effect too: the watch then sees a flight that is gone and releases a lock
    // taken during the emit.
    following = true;
    StartWatch();
}

void FlightLock::StartWatch() {
    // Take and Follow both end here, and the first of the two calls stops at this check because
    // its counterpart has not run yet.
    if (!token || !following || watching) return;
    watching = true;
    // The watch holds the lock weakly: a lock dropped with its flight's callbacks ends with them.
    Korvane::Coroutines::GlobalCoroutine::Run(Watch(weak_from_this(), flight));
}

void FlightLock::Release() {
    if (!token) return;
    // The token leaves the member before it is disposed, so a call back into the lock meanwhile
    // finds it free.
    const auto released = std::move(token);
    token.reset();
    released->Dispose();
}

} // namespace KMatchThree::Core
