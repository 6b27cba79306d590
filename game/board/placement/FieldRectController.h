#pragma once

#include "framework/core/entities/GameEntity.h"
#include "framework/core/routines/Enumerator.h"

#include <memory>
#include <vector>

namespace Korvane::UI {
class RectTransformLerp;
} // namespace Korvane::UI

namespace KMatchThree::Core {

/// Moves the board's screen areas between their two layouts: the second while anyone holds a
/// message here (a tutorial dialogue that needs room), the first otherwise. A full swing takes a
/// third of a second of real time and counts as a page animation.
class FieldRectController : public Korvane::GameEntity {
public:
    /// How far a swing moves per second of real time, in layout units.
    static constexpr float swingSpeed = 3.0f;

    /// The areas' time between the layouts, 0 (first) to 1 (second). The areas are made in the first layout:
    /// a level without a message starts with nothing to swing, and so no later than without areas.
    float currentRectTime = 0.0f;
    /// The holders that want the second layout.
    std::vector<const void*> messages;

    /// Enters the space, then starts a swing to where the messages want the areas.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Starts a swing on the space's routine core when none runs.
    void Refresh();
    /// Adds (state true) or removes the holder; a change starts a swing.
    void SetMessageState(const void* holder, bool state);
    /// Whether a swing runs.
    bool IsAnimating() const { return animating; }
    /// The interpolating rects of every "FieldRect" area that has one.
    static std::vector<std::shared_ptr<Korvane::UI::RectTransformLerp>> GetRects();

private:
    Korvane::Enumerator Animation();

    bool animating = false;
};

} // namespace KMatchThree::Core
