#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace Korvane::Controls {

/// The life of one finger (or of the mouse button) on the screen, from going down to lifting.
/// Created and updated only by the touch control; handlers and the provider share it by reference.
class TouchStory {
public:
    /// The engine's finger id; 0 for the mouse.
    int fingerId = 0;
    /// Scaled time when the story began.
    std::optional<float> beginTime;
    /// Scaled time when it ended; empty while it is live.
    std::optional<float> endTime;
    /// Ended by cancellation, or with the mouse released outside the screen.
    bool IsCanceled = false;
    /// The pointer was over the UI at the last update.
    bool IsOverUI = false;
    std::optional<Engine::Vector2> beginScreenPosition;
    Engine::Vector2 currentScreenPosition;
    std::optional<Engine::Vector2> endScreenPosition;
    /// Screen movement during the last update.
    Engine::Vector2 deltaScreenPosition;
    /// End minus begin screen position, once ended.
    std::optional<Engine::Vector2> completeDeltaScreenPosition;
    std::optional<Engine::Vector2> beginWorldPosition;
    Engine::Vector2 currentWorldPosition;
    std::optional<Engine::Vector2> endWorldPosition;
    /// World movement during the last update.
    Engine::Vector2 deltaWorldPosition;
    /// End minus begin world position, once ended.
    std::optional<Engine::Vector2> completeDeltaWorldPosition;

    /// Began and ended.
    bool IsComplete() const { return beginTime && endTime; }
    /// End minus begin time; positive infinity while either is missing.
    float DeltaTime() const;
    /// Began in the current frame.
    bool IsBegan() const;
    /// Moved during the last update.
    bool IsChanged() const;
};

} // namespace Korvane::Controls
