/*
 * Shows a text and sizes its element to it. SetText stores the string, switches the object on or
 * off, writes the label and ends in Size, which measures again when a height range is kept. The
 * same Measure serves both the height pushed into the layout element and preferredHeight, which
 * works it out afresh on each call.
 */
#include "framework/ui/composed/elements/ComposedText.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"

#include <algorithm>

namespace Korvane::ComposedPages {

std::shared_ptr<Engine::UI::Label> ComposedText::label() const { return Part<Engine::UI::Label>(textLabel); }

void ComposedText::SetText(const std::string& value) {
    stored = value;
    if (const auto object = gameObject()) object->SetActive(!stored.empty());
    if (stored.empty()) return;
    if (const auto shown = label()) shown->SetText(stored);
    Size();
}

void ComposedText::Size() {
    if (height) {
        // The range is unchanged here; the call is made to measure the new text.
        SetHeight(*height);
        return;
    }
    if (const auto element = layout()) element->SetPreferredHeight(-1);
}

float ComposedText::Measure(const Utilities::FloatRange& range) const {
    const auto shown = label();
    if (!shown) return range.min;
    // Stays 0 when the parent has no RectTransform, and the label is then measured at width 0.
    float width = 0;
    if (const auto own = transform())
        if (const auto parent = std::dynamic_pointer_cast<Engine::RectTransform>(own->parent()))
            width = parent->rect().width;
    // Measured a little narrower than drawn: wrapping at the screen's pixel density may need a line
    // more than wrapping at full size, and a line too few would be cut off.
    const float wanted = std::min(shown->GetPreferredHeight(width * 0.96f), 10000.0f);
    // With a range of 100 to 400, a wanted 520 gives 400 and 30 gives 100. The inner max keeps the
    // bounds in order, as std::clamp requires: for 100 to 40 the result is 100.
    return std::clamp(wanted, range.min, std::max(range.min, range.max));
}

void ComposedText::SetHeight(const Utilities::FloatRange& range) {
    height = range;
    if (const auto element = layout()) element->SetPreferredHeight(Measure(range));
}

// Without a range or a text the answer is -1, the same value Size and Rollout write for no
// preferred height.
float ComposedText::preferredHeight() const { return height && !stored.empty() ? Measure(*height) : -1; }

void ComposedText::SetFlexibleHeight(float value) {
    if (const auto element = layout()) element->SetFlexibleHeight(value);
}

void ComposedText::SetAlignment(Engine::UI::TextAnchor alignment) {
    if (const auto shown = label()) {
        shown->SetAlignment(alignment);
        shown->SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Wrap);
    }
}

void ComposedText::Rollout() {
    ComposedElement::Rollout();
    height.reset();
    SetFlexibleHeight(-1);
    if (const auto element = layout()) element->SetPreferredHeight(-1);
    stored.clear();
}

void ComposedText::SetFields(const Engine::FieldValues& fields) {
    ComposedElement::SetFields(fields);
    ReadPath(fields, "textLabel", textLabel);
}

} // namespace Korvane::ComposedPages
