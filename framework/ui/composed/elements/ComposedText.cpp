#include "framework/ui/composed/elements/ComposedText.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "framework/core/values/KMath.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Engine::UI::Label> ComposedText::Label() {
    if (!textLabel)
        if (const auto object = gameObject()) textLabel = object->GetComponentInChildren<Engine::UI::Label>(true);
    return textLabel;
}

void ComposedText::SetText(const std::string& value) {
    stored = value;
    if (const auto object = gameObject()) object->SetActive(!stored.empty());
    if (stored.empty()) return;
    if (const auto label = Label()) label->SetText(stored);
    Size();
}

void ComposedText::Size() {
    if (height) {
        SetHeight(*height);
        return;
    }
    if (const auto element = layout()) element->SetPreferredHeight(-1);
}

void ComposedText::SetHeight(const Utilities::FloatRange& range) {
    height = range;
    const auto label = Label();
    const auto element = layout();
    if (!label || !element) return;
    float width = 0;
    if (const auto own = transform())
        if (const auto parent = std::dynamic_pointer_cast<Engine::RectTransform>(own->parent()))
            width = parent->rect().width;
    const float wanted = std::min(label->GetPreferredHeight(width), 10000.0f);
    element->SetPreferredHeight(KMath::Clamp(wanted, range.min, range.max));
}

void ComposedText::SetFlexibleHeight(float value) {
    if (const auto element = layout()) element->SetFlexibleHeight(value);
}

void ComposedText::SetAlignment(Engine::UI::TextAnchor alignment) {
    if (const auto label = Label()) {
        label->SetAlignment(alignment);
        label->SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Wrap);
    }
}

void ComposedText::Rollout() {
    height.reset();
    SetFlexibleHeight(-1);
    stored.clear();
}

} // namespace Korvane::ComposedPages
