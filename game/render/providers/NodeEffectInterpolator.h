#pragma once

#include "engine/math/Vector.h"
#include "framework/core/values/FloatRange.h"
#include "game/render/effects/IEffectCallback.h"

namespace KMatchThree::Core {

/// How a flight moves towards its target, handed to the effect as one of its records. It keeps the
/// flight's speed or time, so one interpolator serves one effect only.
class NodeEffectInterpolator : public Korvane::Effects::IEffectCallback {
public:
    /// Takes the flight's start.
    virtual void SetInitialPosition(Engine::Vector2 position) = 0;
    /// Advances the interpolator by the engine's frame delta; nothing in the base.
    virtual void OnFrame() {}
    /// The next position from the current one towards the target.
    virtual Engine::Vector2 GetNextPosition(Engine::Vector2 current, Engine::Vector2 target) = 0;
};

/// A straight flight whose speed grows by the acceleration within the speed range.
class NodeEffectLinearInterpolator final : public NodeEffectInterpolator {
public:
    /// The range and acceleration; the speed starts at the range's minimum.
    NodeEffectLinearInterpolator(Korvane::Utilities::FloatRange speedRange, float acceleration);
    /// Nothing.
    void SetInitialPosition(Engine::Vector2) override {}
    /// Speed plus acceleration times the frame delta, clamped into the range.
    void OnFrame() override;
    /// The current position moved towards the target by at most speed times the frame delta.
    Engine::Vector2 GetNextPosition(Engine::Vector2 current, Engine::Vector2 target) override;
    /// The speed now.
    float speed() const { return currentSpeed; }

private:
    Korvane::Utilities::FloatRange speedRange;
    float acceleration;
    float currentSpeed;
};

/// A flight of a fixed duration that bows sideways by an offset turned by an angle.
class NodeEffectCurveInterpolator final : public NodeEffectInterpolator {
public:
    /// The duration in seconds, the offset's length and its angle in degrees.
    NodeEffectCurveInterpolator(float duration, float offset, float angle);
    /// Keeps the start.
    void SetInitialPosition(Engine::Vector2 position) override { initialPosition = position; }
    /// Time runs down from 1 to 0 over the duration; a duration of 0 or less ends at once.
    void OnFrame() override;
    /// The point between the start and the offset target at the remaining time.
    Engine::Vector2 GetNextPosition(Engine::Vector2 current, Engine::Vector2 target) override;
    /// The remaining time, 1 at the start and 0 on arrival.
    float time() const { return remaining; }

private:
    float duration;
    Engine::Vector2 offset;
    Engine::Vector2 initialPosition;
    float remaining = 1;
};

} // namespace KMatchThree::Core
