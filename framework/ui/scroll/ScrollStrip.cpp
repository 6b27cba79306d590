/*
 * Pointer drags, coasting and centring all become one scroll position here, from which bodies are
 * placed on the strip. Drag and coasting steps go through Move, which applies the rule for the
 * ends and asks the subclass to rebuild; centring writes the position itself and then calls Build.
 * Both coroutines stop at their next step once a drag is on, the strip is inactive or a newer run
 * number replaced theirs. Clamp reads totalSize, so a subclass updates its length before clamping.
 */
#include "framework/ui/scroll/ScrollStrip.h"

#include "engine/display/Screen.h"
#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/core/values/KMath.h"

#include <cmath>

namespace Korvane::UI {

float ScrollStrip::Along(Engine::Vector2 vector) const {
    return orientation == Orientation::LeftToRight || orientation == Orientation::RightToLeft ? vector.x : vector.y;
}

float ScrollStrip::viewSize() const {
    const auto rect = rectTransform();
    if (!rect) return 0;
    const Engine::Rect area = rect->rect();
    return Along({area.width, area.height});
}

float ScrollStrip::paddingSize() const {
    return Along({static_cast<float>(padding.left + padding.right), static_cast<float>(padding.top + padding.bottom)});
}

float ScrollStrip::startPadding() const {
    switch (orientation) {
    case Orientation::LeftToRight:
        return static_cast<float>(padding.left);
    case Orientation::RightToLeft:
        return static_cast<float>(padding.right);
    case Orientation::BottomToTop:
        return static_cast<float>(padding.bottom);
    case Orientation::TopToBottom:
        break;
    }
    return static_cast<float>(padding.top);
}

// OnDrag multiplies the pointer movement by this sign and Align multiplies the position by it
// again, so the two cancel and the bodies follow the pointer in every orientation.
float ScrollStrip::directionSign() const {
    return orientation == Orientation::LeftToRight || orientation == Orientation::BottomToTop ? -1.0f : 1.0f;
}

// With a total of 1000, a view of 400 and padding of 20 the range is 0 to 620. With a total of 300
// the upper value is -80, so the limits swap and the range is -80 to 0.
float ScrollStrip::Clamp(float value) const {
    const float upper = totalSize() - viewSize() + paddingSize();
    if (upper < 0) return KMath::Clamp(value, upper, 0.0f);
    return KMath::Clamp(value, 0.0f, upper);
}

void ScrollStrip::Move(float delta) {
    position += delta;
    if (!clamping()) {
        const float clamped = Clamp(position);
        // The pull grows with the distance past the end: at position -30 with a 0.02 second frame
        // the velocity gains 30 * 10 * 0.02 = 6. The position itself is left outside the range.
        if (clamped != position) velocity += (clamped - position) * 10 * Engine::Time::UnscaledDeltaTime();
    } else {
        position = Clamp(position);
    }
    // A zero delta skips the rebuild but not the spring above, so a strip resting past an end
    // still gains speed to return.
    if (delta != 0) Build();
}

void ScrollStrip::OnBeginDrag() {
    if (!HasOption(options, Options::AllowUserToScroll) || !(viewSize() < totalSize())) return;
    // Starting from 1 keeps pixels equal to units when no canvas or screen size is known; a 960
    // wide canvas on a 1920 wide screen gives 0.5.
    canvasScale = {1, 1};
    if (const auto canvas = canvasRect.lock(); canvas && Engine::Screen::width() > 0 && Engine::Screen::height() > 0) {
        const Engine::Rect area = canvas->rect();
        canvasScale = {area.width / static_cast<float>(Engine::Screen::width()),
                       area.height / static_cast<float>(Engine::Screen::height())};
    }
    drag = true;
}

void ScrollStrip::OnDrag(Engine::Vector2 pointerDelta) {
    if (!drag) return;
    Move(Along(pointerDelta) * Along(canvasScale) * directionSign());
}

void ScrollStrip::OnEndDrag(Engine::Vector2 pointerDelta) {
    if (!drag) return;
    drag = false;
    if (clamping()) return;
    const float step = Engine::Time::UnscaledDeltaTime();
    // A release in a frame without time has no speed to measure.
    velocity = step > 0 ? Along(pointerDelta) * Along(canvasScale) * directionSign() / step : 0;
    // A fresh number makes any older coasting routine fail its loop test, so two routines never
    // add their movement together for long.
    inertiaRun = ++runs;
    Coroutines::GlobalCoroutine::Run(Inertia(inertiaRun));
}

void ScrollStrip::OnBeginDrag(Engine::UI::PointerEventData&) { OnBeginDrag(); }

void ScrollStrip::OnDrag(Engine::UI::PointerEventData& data) { OnDrag(data.delta); }

void ScrollStrip::OnEndDrag(Engine::UI::PointerEventData& data) { OnEndDrag(data.delta); }

Enumerator ScrollStrip::Inertia(std::uint32_t run) {
    while (run == inertiaRun && isActiveAndEnabled() && !drag) {
        const float step = Engine::Time::UnscaledDeltaTime();
        Move(velocity * step);
        if (Clamp(position) == position) {
            // Friction acts only between the ends; past them the spring alone changes the speed.
            // With friction 1 and a 0.02 second step, 500 becomes 490. Clamp01 stops a long frame
            // from turning the speed negative.
            velocity *= KMath::Clamp01(1 - friction * step);
            if (std::fabs(velocity) < 1) {
                velocity = 0;
                break;
            }
        }
        co_yield nullptr;
    }
    if (run == inertiaRun) inertiaRun = 0;
}

void ScrollStrip::CenterOn(float start, float size, float duration) {
    velocity = 0;
    const float target = Clamp(start + size / 2 - viewSize() / 2);
    if (duration > 0) {
        centeringRun = ++runs;
        Coroutines::GlobalCoroutine::Run(Centering(target, duration, centeringRun));
        return;
    }
    centeringRun = 0;
    position = target;
    Build();
}

Enumerator ScrollStrip::Centering(float target, float duration, std::uint32_t run) {
    const float from = position;
    float t = 0;
    bool reached = false;
    while (run == centeringRun && isActiveAndEnabled() && !drag) {
        // The end is tested inside the loop, so a drag, a disabled strip or a newer run leaves
        // reached false and the strip is not thrown onto the target.
        if (t >= 1) {
            reached = true;
            break;
        }
        position = Clamp(KMath::Lerp(from, target, Utilities::EasingFunctions::InOutCubic(KMath::Clamp01(t))));
        Build();
        co_yield nullptr;
        t += Engine::Time::UnscaledDeltaTime() / duration;
    }
    // The last eased step falls short of the end, so the strip is put on the target itself.
    if (reached) {
        position = Clamp(target);
        Build();
    }
    if (run == centeringRun) centeringRun = 0;
}

void ScrollStrip::Align(const std::shared_ptr<Engine::RectTransform>& body, float from, float to) const {
    if (!body) return;
    const auto own = transform();
    if (body->parent() != own) {
        body->SetParent(own, false);
        body->SetLocalPosition({});
        body->SetLocalRotation(Engine::Quaternion::identity());
        body->SetLocalScale({1, 1, 1});
    }
    // The range already includes the start padding, so only the cross padding is added below. At
    // position 100, a range of 150 to 200 lies 50 to 100 from the starting edge: left to right
    // gives x offsets 50 and 100, top to bottom gives y offsets -50 and -100.
    const float o = position * directionSign();
    const auto left = static_cast<float>(padding.left);
    const auto right = static_cast<float>(padding.right);
    const auto top = static_cast<float>(padding.top);
    const auto bottom = static_cast<float>(padding.bottom);
    switch (orientation) {
    case Orientation::LeftToRight:
        body->SetAnchorMin({0, 0});
        body->SetAnchorMax({0, 1});
        body->SetOffsetMax({o + to, -top});
        body->SetOffsetMin({o + from, bottom});
        break;
    case Orientation::RightToLeft:
        body->SetAnchorMin({1, 0});
        body->SetAnchorMax({1, 1});
        body->SetOffsetMax({o - from, -top});
        body->SetOffsetMin({o - to, bottom});
        break;
    case Orientation::BottomToTop:
        body->SetAnchorMin({0, 0});
        body->SetAnchorMax({1, 0});
        body->SetOffsetMax({-right, o + to});
        body->SetOffsetMin({left, o + from});
        break;
    case Orientation::TopToBottom:
        body->SetAnchorMin({0, 1});
        body->SetAnchorMax({1, 1});
        body->SetOffsetMax({-right, o - from});
        body->SetOffsetMin({left, o - to});
        break;
    }
}

void ScrollStrip::OnInitialize() {
    Behaviour::OnInitialize();
    if (const auto object = gameObject())
        if (const auto canvas = object->GetComponentInParent<Engine::Canvas>(true))
            canvasRect = std::dynamic_pointer_cast<Engine::RectTransform>(canvas->transform());
}

void ScrollStrip::OnEnable() {
    Behaviour::OnEnable();
    if (HasOption(options, Options::BreakPositionOnEnable)) {
        position = 0;
        velocity = 0;
    }
    // This comes after the reset so that the clamp and rebuild use the new position.
    RefreshDimensions();
}

void ScrollStrip::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    friction = fields.Float("friction", friction);
    const int way = fields.Int("orientation", static_cast<int>(orientation));
    if (way >= 0 && way <= 3) orientation = static_cast<Orientation>(way);
    // The mask keeps the two defined flags, so 6 is read as 2. An orientation outside 0 to 3 is
    // ignored and the present one stays.
    options = static_cast<Options>(fields.Int("options", static_cast<int>(options)) & 3);
    spacing = fields.Float("spacing", spacing);
    const Engine::Vector4 margins =
        fields.Vector4Value("padding", {static_cast<float>(padding.left), static_cast<float>(padding.right),
                                        static_cast<float>(padding.top), static_cast<float>(padding.bottom)});
    padding = {static_cast<int>(margins.x), static_cast<int>(margins.y), static_cast<int>(margins.z),
               static_cast<int>(margins.w)};
    position = fields.Float("position", position);
}

} // namespace Korvane::UI
