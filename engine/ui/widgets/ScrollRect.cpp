/*
 * Scrolls a content rectangle inside a viewport by changing its anchored position. Drag and wheel
 * handlers turn input into a movement, Offset measures how far that movement would leave the
 * content out of place, and MoveContent applies the result and raises the change signal.
 * LateUpdate runs the motion between events: it eases elastic content back, coasts after a
 * release, and during a drag measures the speed that the coast will start from. The handlers and
 * LateUpdate share the dragging flag and the speed, so a drag has to begin and end through the
 * handlers for coasting to take over.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

std::shared_ptr<RectTransform> RectOf(const std::shared_ptr<GameObject>& object) {
    return object ? std::dynamic_pointer_cast<RectTransform>(object->transform()) : nullptr;
}

// Distance to show past an edge for a given pull, with the same sign. It grows ever more slowly
// and stays below viewSize: with a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about
// 35.5.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

} // namespace

std::shared_ptr<RectTransform> ScrollRect::content() const {
    const auto object = gameObject();
    return object ? RectOf(contentObject.Resolve(*object)) : nullptr;
}

void ScrollRect::SetContent(const std::shared_ptr<RectTransform>& value) {
    contentObject.Set(value ? value->gameObject() : nullptr);
}

std::shared_ptr<RectTransform> ScrollRect::viewport() const {
    const auto object = gameObject();
    // An unset reference, or one whose object has no RectTransform, falls back to this object's
    // own rectangle.
    if (auto own = object ? RectOf(viewportObject.Resolve(*object)) : nullptr) return own;
    return std::dynamic_pointer_cast<RectTransform>(transform());
}

void ScrollRect::SetViewport(const std::shared_ptr<RectTransform>& value) {
    viewportObject.Set(value ? value->gameObject() : nullptr);
}

float ScrollRect::ScaleFactor() const {
    const auto object = gameObject();
    const auto canvas = object ? object->GetComponentInParent<Canvas>(true) : nullptr;
    return canvas ? canvas->scaleFactor() : 1;
}

bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    const auto window = viewport();
    const auto moved = content();
    if (!window || !moved) return false;
    view = window->rect();
    // Goes through world space, so the content need not be a direct child of the viewport.
    const Matrix4x4 toView = window->worldToLocalMatrix() * moved->localToWorldMatrix();
    const Rect local = moved->rect();
    // All four corners are needed because a rotated content's extremes may lie on any of them; the
    // result is the upright box around them.
    const Vector3 corners[4] = {
        toView.MultiplyPoint({local.xMin(), local.yMin(), 0}), toView.MultiplyPoint({local.xMax(), local.yMax(), 0}),
        toView.MultiplyPoint({local.xMin(), local.yMax(), 0}), toView.MultiplyPoint({local.xMax(), local.yMin(), 0})};
    contentBounds = Rect::Enclosing(corners);
    return true;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Rect view, bounds;
    // Zero means no correction is needed, which is also the answer when there is nothing to
    // measure.
    if (movement == MovementType::Unrestricted || !Bounds(view, bounds)) return {};
    // Tests the content where it would be after the move; nothing is actually moved here.
    bounds.x += delta.x;
    bounds.y += delta.y;
    float offsets[2] = {0, 0};
    const float viewMin[2] = {view.xMin(), view.yMin()}, viewMax[2] = {view.xMax(), view.yMax()};
    const float contentMin[2] = {bounds.xMin(), bounds.yMin()}, contentMax[2] = {bounds.xMax(), bounds.yMax()};
    for (int axis = 0; axis < 2; ++axis) {
        // A locked axis reports no offset, so neither clamping nor the elastic pull acts on it.
        if (!axes[axis]) continue;
        const float contentSize = contentMax[axis] - contentMin[axis];
        const float viewSize = viewMax[axis] - viewMin[axis];
        if (contentSize <= viewSize) {
            // Content smaller than the window keeps to the window's top (y) or left (x) edge.
            offsets[axis] = axis == 1 ? viewMax[axis] - contentMax[axis] : viewMin[axis] - contentMin[axis];
        } else if (contentMin[axis] > viewMin[axis]) {
            // A gap has opened at the low edge: with a view of 0 to 100 and content of 20 to 320,
            // the offset is -20.
            offsets[axis] = viewMin[axis] - contentMin[axis];
        } else if (contentMax[axis] < viewMax[axis]) {
            // A gap has opened at the high edge: content of -250 to 50 in a view of 0 to 100 gives
            // +50.
            offsets[axis] = viewMax[axis] - contentMax[axis];
        }
    }
    return {offsets[0], offsets[1]};
}

void ScrollRect::MoveContent(Vector2 delta) {
    const auto moved = content();
    if (!moved) return;
    if (!axes[0]) delta.x = 0;
    if (!axes[1]) delta.y = 0;
    // Returning here keeps listeners from being called each frame while the content rests.
    if (delta.x == 0 && delta.y == 0) return;
    moved->SetAnchoredPosition(moved->anchoredPosition() + delta);
    changed.Raise(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view, bounds;
    if (!Bounds(view, bounds)) return {};
    const auto axisValue = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        // With no scrollable range the division below would be by zero or negative, so the answer
        // is just one end or the other.
        if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
        // Content 300 wide starting at -50 in a view 100 wide starting at 0 gives 50 / 200 = 0.25.
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {axisValue(view.xMin(), view.width, bounds.xMin(), bounds.width),
            axisValue(view.yMin(), view.height, bounds.yMin(), bounds.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    Rect view, bounds;
    if (!Bounds(view, bounds)) return;
    // The inverse of normalizedPosition: 0.25 with 200 units of range puts the content's low edge
    // 50 below the view's. Content that fits has a range of 0, so its low edge meets the view's.
    const float targetX = view.xMin() - value.x * std::max(0.0f, bounds.width - view.width);
    const float targetY = view.yMin() - value.y * std::max(0.0f, bounds.height - view.height);
    MoveContent({targetX - bounds.xMin(), targetY - bounds.yMin()});
    // Without this, leftover coasting would carry the content away from the requested position.
    speed = {};
}

// Pressing on coasting content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { speed = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    const auto moved = content();
    const auto window = viewport();
    if (!moved || !window) return;
    dragging = true;
    speed = {};
    // From where the press began, so the movement within the drag threshold is not lost.
    pointerStart =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*window, data.pressPosition).value_or(Vector2{});
    // OnDrag works from this fixed start instead of adding up steps, so the elastic resistance
    // does not compound from one event to the next.
    contentStart = moved->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    const auto moved = content();
    const auto window = viewport();
    if (!dragging || !moved || !window) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*window, data.position);
    if (!local) return;
    Vector2 position = contentStart + (*local - pointerStart);
    if (!axes[0]) position.x = moved->anchoredPosition().x;
    if (!axes[1]) position.y = moved->anchoredPosition().y;
    const Vector2 step = position - moved->anchoredPosition();
    // Offset measures from the content's present place, so it gets the step still to be made, not
    // the whole drag.
    Vector2 offset = Offset(step);
    if (movement == MovementType::Clamped) position += offset;
    if (movement == MovementType::Elastic) {
        const Rect view = window->rect();
        // Equals position + offset - RubberDelta(offset): back to the edge, then out again by the
        // damped amount. Dragged 100 past an edge of a 100-wide view, the content shows about 35.5
        // past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width) - offset.x;
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height) - offset.y;
    }
    MoveContent(position - moved->anchoredPosition());
}

// The speed is left as LateUpdate last measured it, and becomes the coasting speed.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    Vector2 delta = data.scrollDelta * sensitivity;
    // A scroll that can only move one way takes the wheel on that axis.
    if (!axes[1] && axes[0]) delta = {delta.y, 0};
    // A positive wheel y lowers the content, bringing what lies above into view. The swap for
    // horizontal scrolling comes first, so its x keeps the wheel's sign.
    delta.y = -delta.y;
    if (movement == MovementType::Clamped) delta += Offset(delta);
    MoveContent(delta);
}

void ScrollRect::LateUpdate() {
    const auto moved = content();
    if (!moved) return;
    const float step = Time::UnscaledDeltaTime();
    // The drag branch divides by step, so a frame without elapsed time is skipped.
    if (step <= 0) return;
    const Vector2 offset = Offset({});
    if (!dragging) {
        Vector2 position = moved->anchoredPosition();
        float velocity[2] = {speed.x, speed.y};
        float at[2] = {position.x, position.y};
        const float off[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == MovementType::Elastic && off[axis] != 0) {
                // Past an edge the content eases back, a fixed share of the way per unit of time.
                velocity[axis] = 0;
                // The exponential makes the pull independent of frame rate: elasticity 0.1 and a
                // step of 0.02 give 1 - exp(-0.2), about 18% of the remaining way. The lower bound
                // prevents division by zero.
                const float share = 1 - std::exp(-step / std::max(elastic, 0.001f));
                // Easing alone would approach the edge without arriving, so the last hundredth of
                // a unit is taken in one go.
                at[axis] += std::fabs(off[axis]) < 0.01f ? off[axis] : off[axis] * share;
            } else if (coasting) {
                // At a rate of 0.135 and a step of 0.02 the factor is about 0.96, which compounds
                // to 0.135 over a full second.
                velocity[axis] *= std::pow(deceleration, step);
                if (std::fabs(velocity[axis]) < 1) velocity[axis] = 0;
                at[axis] += velocity[axis] * step;
            } else {
                velocity[axis] = 0;
            }
        }
        speed = {velocity[0], velocity[1]};
        Vector2 target{at[0], at[1]};
        if (movement == MovementType::Clamped) target += Offset(target - position);
        MoveContent(target - position);
    } else if (coasting) {
        const Vector2 now = moved->anchoredPosition();
        const Vector2 measured = (now - lastContentPosition) / step;
        // Blends towards the latest measurement to smooth uneven pointer input: a step of 0.02
        // moves the speed 20% of the way. The cap keeps long frames from overshooting.
        speed = Vector2::Lerp(speed, measured, std::min(1.0f, step * 10));
    }
    // Updated while idle too, so the first frame of a drag measures just that frame's movement.
    lastContentPosition = moved->anchoredPosition();
}

void ScrollRect::SetFields(const FieldValues& fields) {
    if (const std::string* path = fields.Find("content")) contentObject.SetPath(*path);
    if (const std::string* path = fields.Find("viewport")) viewportObject.SetPath(*path);
    axes[0] = fields.Bool("horizontal", axes[0]);
    axes[1] = fields.Bool("vertical", axes[1]);
    // Clamping keeps the cast inside the enum: 7 becomes 2, Clamped.
    movement = static_cast<MovementType>(std::clamp(fields.Int("movementType", static_cast<int>(movement)), 0, 2));
    elastic = fields.Float("elasticity", elastic);
    coasting = fields.Bool("inertia", coasting);
    deceleration = fields.Float("decelerationRate", deceleration);
    sensitivity = fields.Float("scrollSensitivity", sensitivity);
}

} // namespace Engine::UI
