#pragma once

#include "framework/core/values/FloatRange.h"
#include "framework/core/values/IntRange.h"
#include "framework/ui/composed/elements/ComposedElementTitled.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine::UI {
class Slider;
}

namespace Korvane::ComposedPages {

/// A titled slider of a composed page: every change of its value runs onValueChanged.
class ComposedSlider : public ComposedElementTitled {
public:
    /// What a change of the value does; none does nothing.
    std::function<void(float)> onValueChanged;

    /// A range of whole numbers and the value within it.
    void SetRange(const Utilities::IntRange& range, std::int32_t current);
    /// A range of any numbers and the value within it.
    void SetRange(const Utilities::FloatRange& range, float current);
    /// The value to the nearest whole number.
    std::int32_t Int() const;
    /// The value.
    float Float() const;
    /// The slider, or none.
    std::shared_ptr<Engine::UI::Slider> slider() const;
    /// Passes each change of the slider to onValueChanged.
    void Initialize() override;
    /// No onValueChanged, empty title.
    void Rollout() override;
    /// Reads "slider", the path of the slider, and the title's path.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Reports the slider's value once, so whoever listens starts from what is shown.
    void OnEnable() override;

private:
    void Changed(float value) const;

    Engine::ObjectReference sliderPath;
    bool hooked = false;
};

} // namespace Korvane::ComposedPages
