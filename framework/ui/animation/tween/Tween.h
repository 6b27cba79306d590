#pragma once

#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/Enumerator.h"

#include <functional>
#include <memory>

namespace Korvane::Animations {

/// A value from 0 to 1 moved by code towards a target at a fixed speed per second of scaled time,
/// on the global routine core; every change reaches the update action.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// A tween calling update with each new value, moving speed units of the 0-to-1 scale per second.
    Tween(std::function<void(float)> update, float speed);

    /// Moves to 0 (from 1 when never set).
    void GoToStart();
    /// Moves to 1 (from 0 when never set).
    void GoToEnd();
    /// Moves to the target (from 1 - target when never set).
    void GoTo(float target);
    /// Jumps to the time clamped into [0, 1] and calls update with it at once.
    void SetTime(float time);
    /// The current value; -1 when never set.
    float GetTime() const { return currentTime; }
    /// Forgets the value and stops moving.
    void Break();

private:
    void Start();
    Enumerator Process();

    std::function<void(float)> update;
    float speed;
    std::shared_ptr<Coroutines::CoroutineCore::Routine> process;
    float currentTime = -1;
    float targetTime = 0;
};

} // namespace Korvane::Animations
