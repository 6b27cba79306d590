/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle
 * rectangle. Pointer input becomes a fraction of the track, then a value, and passes through Set,
 * which clamps it, refreshes the visuals and raises the change signal. Loading fields and enabling
 * instead clamp the stored value directly, without raising the signal.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/events/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

std::shared_ptr<RectTransform> RectOf(const std::shared_ptr<GameObject>& object) {
    return object ? std::dynamic_pointer_cast<RectTransform>(object->transform()) : nullptr;
}

// Lets the callers below treat horizontal and vertical sliders alike; axis 0 is x, and anything
// else is y.
void SetOnAxis(Vector2& vector, int axis, float value) { (axis == 0 ? vector.x : vector.y) = value; }

} // namespace

void Slider::SetMinValue(float value) {
    minimum = value;
    // Pulls the value into the new range, notifying listeners if that changes it.
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maximum = value;
    Set(current, true);
    // Needed even though Set redraws, because Set returns early for an unchanged value: 5 stays 5
    // when the maximum goes from 10 to 20, yet the fill must shrink from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    whole = value;
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    way = value;
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // The bounds are sorted first because std::clamp requires low <= high, and minimum may be the
    // larger one.
    float clamped = std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum));
    if (whole) clamped = std::round(clamped);
    return clamped;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    // Compares after clamping, so pushing further against an end raises nothing.
    if (clamped == current) return;
    current = clamped;
    // Stored and drawn before the signal, so listeners see the slider already at its new value.
    UpdateVisuals();
    if (notify) changed.Raise(current);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 7.5 gives
    // -2.5 / -10 = 0.25.
    if (maximum == minimum) return 0;
    return std::clamp((current - minimum) / (maximum - minimum), 0.0f, 1.0f);
}

// Whole numbers may move the result off the requested fraction: 0.37 of 0 to 10 is 3.7, which is
// stored as 4.
void Slider::SetNormalizedValue(float value) { SetValue(minimum + (maximum - minimum) * value); }

std::shared_ptr<RectTransform> Slider::fillRect() const { return RectOf(Referenced(fill)); }
std::shared_ptr<RectTransform> Slider::handleRect() const { return RectOf(Referenced(handle)); }

void Slider::SetFillRect(const std::shared_ptr<RectTransform>& value) {
    fill.Set(value ? value->gameObject() : nullptr);
    UpdateVisuals();
}

void Slider::SetHandleRect(const std::shared_ptr<RectTransform>& value) {
    handle.Set(value ? value->gameObject() : nullptr);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    current = Clamped(current);
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    const float amount = normalizedValue();
    const int along = axis();
    if (const auto rect = fillRect()) {
        // Both anchors are read first so that the cross axis keeps its layout.
        Vector2 low = rect->anchorMin(), high = rect->anchorMax();
        // The fill grows from the end where the value is lowest: an amount of 0.25 spans 0 to
        // 0.25, or 0.75 to 1 when reversed.
        SetOnAxis(low, along, reversed() ? 1 - amount : 0);
        SetOnAxis(high, along, reversed() ? 1 : amount);
        rect->SetAnchorMin(low);
        rect->SetAnchorMax(high);
    }
    if (const auto rect = handleRect()) {
        Vector2 low = rect->anchorMin(), high = rect->anchorMax();
        const float at = reversed() ? 1 - amount : amount;
        // Both anchors meet at one point, so the handle moves along the track without being
        // stretched by it.
        SetOnAxis(low, along, at);
        SetOnAxis(high, along, at);
        rect->SetAnchorMin(low);
        rect->SetAnchorMax(high);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& data) {
    // The room the handle or fill moves in: their parent, or the slider itself.
    std::shared_ptr<RectTransform> area;
    // Anchors are fractions of the parent, so the pointer must be measured in that same rectangle
    // for the handle to land under it.
    if (const auto rect = handleRect()) area = std::dynamic_pointer_cast<RectTransform>(rect->parent());
    if (!area)
        if (const auto rect = fillRect()) area = std::dynamic_pointer_cast<RectTransform>(rect->parent());
    if (!area) area = std::dynamic_pointer_cast<RectTransform>(transform());
    if (!area) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position);
    if (!local) return;
    const Rect rect = area->rect();
    const float start = axis() == 0 ? rect.xMin() : rect.yMin();
    const float length = axis() == 0 ? rect.width : rect.height;
    if (length <= 0) return;
    // On a track starting at -100 with length 200, a pointer at 50 gives 150 / 200 = 0.75; one
    // beyond either end gives 0 or 1.
    float amount = std::clamp(((axis() == 0 ? local->x : local->y) - start) / length, 0.0f, 1.0f);
    if (reversed()) amount = 1 - amount;
    SetNormalizedValue(amount);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base call comes first so the pressed tint is set before the value moves.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    // Checked on each event, since the slider may be switched off in the middle of a drag.
    if (IsInteractable()) UpdateFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // A slider follows the finger at once, without waiting for the drag threshold.
    data.useDragThreshold = false;
}

void Slider::SetFields(const FieldValues& fields) {
    Selectable::SetFields(fields);
    minimum = fields.Float("minValue", minimum);
    maximum = fields.Float("maxValue", maximum);
    whole = fields.Bool("wholeNumbers", whole);
    way = static_cast<Direction>(std::clamp(fields.Int("direction", static_cast<int>(way)), 0, 3));
    // Must follow the range and whole-number fields, which Clamped uses: a value of 50 with a
    // maximum of 100 would otherwise be cut to the old maximum.
    current = Clamped(fields.Float("value", current));
    if (const std::string* path = fields.Find("fillRect")) fill.SetPath(*path);
    if (const std::string* path = fields.Find("handleRect")) handle.SetPath(*path);
}

} // namespace Engine::UI
