#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/values/EasingFunctions.h"

#include <memory>

namespace Korvane::UI {

/// Places its rectangle between two layout rectangles by a normalised time along an easing curve,
/// so an animation or game code can move a panel from one layout to the other.
class RectTransformLerp : public Engine::Behaviour {
public:
    RectTransformLerp() : Engine::Behaviour(false) {}

    /// The layout at time 0.
    std::weak_ptr<Engine::RectTransform> rectStart;
    /// The layout at time 1.
    std::weak_ptr<Engine::RectTransform> rectEnd;
    /// The curve from time to the layouts' mix.
    Utilities::EasingFunctions::Easing easing = Utilities::EasingFunctions::Easing::Linear;

    /// The stored time, 0 to 1.
    float Time() const { return time; }
    /// Stores the value clamped to 0..1 and refreshes when it changed.
    void Time(float value);
    /// Places the rectangle for the current time; curves that overshoot stop at the layouts.
    void Refresh();
    /// The animation system applied animated values (the time among them).
    void OnDidApplyAnimationProperties() { Refresh(); }
    /// Reads "rectStart" and "rectEnd" (paths from the object to the two layouts), "easing" and "time".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override { Refresh(); }

private:
    std::shared_ptr<Engine::RectTransform> OwnRect();

    void ResolveLayouts();

    Engine::ObjectReference startPath;
    Engine::ObjectReference endPath;
    std::weak_ptr<Engine::RectTransform> ownRect;
    bool ownLooked = false;
    float time = 0;
};

} // namespace Korvane::UI
