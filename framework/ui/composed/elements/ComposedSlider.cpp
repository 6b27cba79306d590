/*
 * Drives a slider part with either whole or fractional values and passes its changes to
 * onValueChanged. One listener is hooked per element and goes through Changed, which OnEnable also
 * uses to report the present value.
 */
#include "framework/ui/composed/elements/ComposedSlider.h"

#include "engine/ui/widgets/Slider.h"

#include <cmath>

namespace Korvane::ComposedPages {

std::shared_ptr<Engine::UI::Slider> ComposedSlider::slider() const { return Part<Engine::UI::Slider>(sliderPath); }

void ComposedSlider::SetRange(const Utilities::IntRange& range, std::int32_t current) {
    const auto target = slider();
    if (!target) return;
    target->SetWholeNumbers(true);
    // The limits go in before the value, so the slider already has the new range when current
    // arrives. Float holds whole numbers exactly only up to 16777216; 16777217 would become
    // 16777216.
    target->SetMinValue(static_cast<float>(range.min));
    target->SetMaxValue(static_cast<float>(range.max));
    target->SetValue(static_cast<float>(current));
}

void ComposedSlider::SetRange(const Utilities::FloatRange& range, float current) {
    const auto target = slider();
    if (!target) return;
    // Rollout leaves the mode and limits alone, so a slider last used with an integer range must
    // be switched back here.
    target->SetWholeNumbers(false);
    target->SetMinValue(range.min);
    target->SetMaxValue(range.max);
    target->SetValue(current);
}

// Rounds to the nearest integer, halves away from zero: 2.9999 gives 3, where a plain cast would
// give 2.
std::int32_t ComposedSlider::Int() const { return static_cast<std::int32_t>(std::lround(Float())); }

float ComposedSlider::Float() const {
    const auto target = slider();
    return target ? target->value() : 0.0f;
}

void ComposedSlider::Changed(float value) const {
    if (onValueChanged) onValueChanged(value);
}

void ComposedSlider::Initialize() {
    ComposedElementTitled::Initialize();
    if (hooked) return;
    const auto target = slider();
    if (!target) return;
    hooked = true;
    const std::weak_ptr<ComposedSlider> self = std::static_pointer_cast<ComposedSlider>(shared_from_this());
    target->onValueChanged().Add([self](float value) {
        if (const auto element = self.lock()) element->Changed(value);
    });
}

void ComposedSlider::OnEnable() {
    ComposedElementTitled::OnEnable();
    // The callback can therefore run without any movement of the slider, and again with an
    // unchanged value.
    if (const auto target = slider()) Changed(target->value());
}

void ComposedSlider::Rollout() {
    ComposedElementTitled::Rollout();
    onValueChanged = nullptr;
}

void ComposedSlider::SetFields(const Engine::FieldValues& fields) {
    ComposedElementTitled::SetFields(fields);
    ReadPath(fields, "slider", sliderPath);
}

} // namespace Korvane::ComposedPages
