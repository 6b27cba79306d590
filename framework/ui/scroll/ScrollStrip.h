#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/ui/UIRefresh.h"

#include <cstdint>
#include <memory>

namespace Engine {
class RectTransform;
}

namespace Korvane::UI {

/// The motion that both virtualized scrolls share: a strip of items along one of four directions
/// that the user drags, that coasts with friction after release, that a spring pulls back when it
/// is past either end (or that stops hard at the ends without friction), and that code can centre.
/// Subclasses say how long the strip is and which bodies to show for the present position.
class ScrollStrip : public Behaviour,
                    public IUIRefresh,
                    public Engine::UI::IBeginDragHandler,
                    public Engine::UI::IDragHandler,
                    public Engine::UI::IEndDragHandler {
public:
    /// The direction the items follow each other in (the UI toolkit's slider directions).
    using Orientation = Engine::UI::Slider::Direction;
    /// What the scroll allows.
    enum class Options : std::uint32_t { None = 0, AllowUserToScroll = 1, BreakPositionOnEnable = 2 };
    /// Inner margins of the strip.
    struct Padding {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    explicit ScrollStrip(float friction) : Behaviour(false), friction(friction) {}

    /// Inertia decay per second; 0 or less means hard clamping and no inertia.
    float friction;
    Orientation orientation = Orientation::TopToBottom;
    Options options = Options::AllowUserToScroll;
    /// Gap between consecutive items.
    float spacing = 10;
    Padding padding;
    /// Scroll offset along the strip.
    float position = 0;
    /// Coasting speed in units per second.
    float velocity = 0;
    /// Screen pixels to canvas units, measured when a drag begins.
    Engine::Vector2 canvasScale{1, 1};

    /// True when friction is 0 or less.
    bool clamping() const { return friction <= 0; }
    /// True while the user drags.
    bool dragging() const { return drag; }
    /// True while a centring runs.
    bool centering() const { return centeringRun != 0; }
    /// Length of all items with their gaps.
    virtual float totalSize() const = 0;
    /// The scroll rectangle's length along the strip.
    float viewSize() const;
    /// Left plus right, or top plus bottom.
    float paddingSize() const;
    /// The padding before the first item.
    float startPadding() const;
    /// -1 or 1 by orientation.
    float directionSign() const;
    /// The position kept between the two ends (the other way round when the content fits the view).
    float Clamp(float value) const;
    /// Scrolls by the delta: a spring past the ends with friction, a hard stop without.
    void Move(float delta);
    /// Shows the bodies in view and hides the others.
    virtual void Build() = 0;

    /// Starts a drag when scrolling is allowed and the content is longer than the view.
    void OnBeginDrag();
    /// Moves by a pointer movement in screen pixels, while a drag runs.
    void OnDrag(Engine::Vector2 pointerDelta);
    /// Ends the drag; with friction the strip coasts on at the last movement's speed.
    void OnEndDrag(Engine::Vector2 pointerDelta);
    /// The event system's drag start.
    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    /// The event system's drag step: the pointer's movement.
    void OnDrag(Engine::UI::PointerEventData& data) override;
    /// The event system's drag end: the last movement.
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

    /// Active and enabled.
    bool visible() const override { return Behaviour::visible(); }
    /// Reads "friction", "orientation", "options", "spacing", "padding" (left x right x top x bottom)
    /// and "position".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Recomputes the strip's length, clamps the position and rebuilds.
    virtual void RefreshDimensions() = 0;
    /// Centres on a place of the strip (its start and length), over the duration or at once.
    void CenterOn(float start, float size, float duration);
    /// Places a body over a range of the strip as the orientation asks.
    void Align(const std::shared_ptr<Engine::RectTransform>& body, float from, float to) const;
    /// The canvas rectangle is found here.
    void OnInitialize() override;
    /// Breaks the position when asked, then recomputes the dimensions.
    void OnEnable() override;

private:
    float Along(Engine::Vector2 vector) const;
    Enumerator Inertia(std::uint32_t run);
    Enumerator Centering(float target, float duration, std::uint32_t run);

    std::weak_ptr<Engine::RectTransform> canvasRect;
    bool drag = false;
    std::uint32_t runs = 0;
    std::uint32_t inertiaRun = 0;
    std::uint32_t centeringRun = 0;
};

/// The flags of both option sets.
constexpr ScrollStrip::Options operator|(ScrollStrip::Options left, ScrollStrip::Options right) {
    return static_cast<ScrollStrip::Options>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}

/// True when the options have the flag.
constexpr bool HasOption(ScrollStrip::Options options, ScrollStrip::Options flag) {
    return (static_cast<std::uint32_t>(options) & static_cast<std::uint32_t>(flag)) != 0;
}

} // namespace Korvane::UI
