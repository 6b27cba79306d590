#pragma once

#include "engine/platform/Signal.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

/// A value between a minimum and a maximum, set by pressing or dragging along the slider: its
/// fill rectangle grows from the start to the value and its handle sits at the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    /// Which way the value grows.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue() const { return minimum; }
    void SetMinValue(float value);
    float maxValue() const { return maximum; }
    void SetMaxValue(float value);
    /// Whether the value snaps to whole numbers.
    bool wholeNumbers() const { return whole; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return way; }
    void SetDirection(Direction value);
    /// The value, clamped into the range.
    float value() const { return current; }
    /// Sets the value, raising onValueChanged when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range (0..1).
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    /// The rectangle stretched from the start to the value, or none.
    std::shared_ptr<RectTransform> fillRect() const;
    void SetFillRect(const std::shared_ptr<RectTransform>& value);
    /// The rectangle placed at the value, or none.
    std::shared_ptr<RectTransform> handleRect() const;
    void SetHandleRect(const std::shared_ptr<RectTransform>& value);
    /// Raised with the new value after it changed.
    Signal<float>& onValueChanged() { return changed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    /// Reads "minValue", "maxValue", "wholeNumbers", "direction", "value", "fillRect" and
    /// "handleRect" (paths) and the selectable's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals() const;
    void UpdateFromPointer(const PointerEventData& data);
    int axis() const { return way == Direction::LeftToRight || way == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return way == Direction::RightToLeft || way == Direction::TopToBottom; }

    float minimum = 0;
    float maximum = 1;
    bool whole = false;
    Direction way = Direction::LeftToRight;
    float current = 0;
    ObjectReference fill;
    ObjectReference handle;
    Signal<float> changed;
};

} // namespace Engine::UI
