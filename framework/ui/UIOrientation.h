#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/behaviours/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Korvane::UI {

/// The base of the components that follow the screen's orientation and device class: each one
/// applies its rule at every screen change and whenever it is enabled.
class UIOrientationBase : public Behaviour {
public:
    /// Flags of the screen's situation; the current one holds exactly one shape and one device class.
    enum class Orientation : std::int32_t { None = 0, Landscape = 2, Portrait = 4, Phone = 8, Tablet = 16 };

    /// The current shape (a square screen is landscape) joined with the device class.
    static Orientation GetCurrentOrientation();
    /// Applies the component's rule to the current orientation.
    virtual void OnScreenResize() = 0;

protected:
    /// Subscribes to the application record's screen changes.
    void OnInitialize() override;
    /// Unsubscribes; the subscription lives until here even while the object is hidden.
    void OnKill() override;
    /// Applies the rule at once.
    void OnEnable() override;

private:
    std::uint64_t resizeToken = 0;
    bool subscribed = false;
};

/// The flags that both operands hold.
constexpr UIOrientationBase::Orientation operator&(UIOrientationBase::Orientation a, UIOrientationBase::Orientation b) {
    return static_cast<UIOrientationBase::Orientation>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
/// The flags of either operand.
constexpr UIOrientationBase::Orientation operator|(UIOrientationBase::Orientation a, UIOrientationBase::Orientation b) {
    return static_cast<UIOrientationBase::Orientation>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Shows its object only when the current orientation holds every one of its flags.
class UIOrientation : public UIOrientationBase {
public:
    /// The flags that must all hold; none shows the object always.
    Orientation orientation = Orientation::None;

    /// Shows or hides the object.
    void OnScreenResize() override;
    /// Reads "orientation" (the flags' number).
    void SetFields(const Engine::FieldValues& fields) override;
};

/// Switches its rectangle between stored layouts by the current orientation.
class UIOrientationRect : public UIOrientationBase {
public:
    /// One stored layout and the situations it is meant for.
    class Rect {
    public:
        Orientation orientation = Orientation::Landscape;
        Engine::Vector2 pivot;
        Engine::Vector2 anchorMin;
        Engine::Vector2 anchorMax;
        Engine::Vector2 offsetMin;
        Engine::Vector2 offsetMax;
        /// World rotation.
        Engine::Quaternion rotation{0, 0, 0, 0};
        Engine::Vector3 localScale;

        /// Writes the layout onto the rectangle.
        void Apply(Engine::RectTransform& transform) const;
        /// Records the rectangle's current layout.
        void Write(const Engine::RectTransform& transform);
    };

    /// The layouts, in the order they are tried.
    std::vector<Rect> rects;

    /// Applies the layout that names the current orientation and device class, else the first that
    /// shares a flag with them; without one the rectangle stays as it is.
    void OnScreenResize() override;
    /// The layout chosen for an orientation, or none.
    const Rect* Choose(Orientation current) const;
};

} // namespace Korvane::UI
