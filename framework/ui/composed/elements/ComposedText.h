#pragma once

#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/TextAnchor.h"
#include "framework/core/values/FloatRange.h"
#include "framework/ui/composed/ComposedElement.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine::UI {
class Label;
}

namespace Korvane::ComposedPages {

/// A text of a composed page, sized to its text within an optional height range; an empty text is
/// inactive and takes no part in the layout.
class ComposedText : public ComposedElement, public Engine::UI::ILayoutElement {
public:
    /// The stored text.
    const std::string& text() const { return stored; }
    /// Stores the text; a non-empty one is written and sizes the element. The object is active
    /// exactly when the text is not empty.
    void SetText(const std::string& value);
    /// Keeps the preferred height at the label's height for the text at the width of the element's
    /// parent, within the range.
    void SetHeight(const Utilities::FloatRange& range);
    /// The flexible height of the element.
    void SetFlexibleHeight(float value);
    /// The label's alignment, with the word wrapping that dialogs use.
    void SetAlignment(Engine::UI::TextAnchor alignment);
    /// True when the text is not empty.
    bool IsVisible() const override { return !stored.empty(); }
    /// No height range, flexible height -1, empty text.
    void Rollout() override;
    /// Reads "textLabel", the path of the label.
    void SetFields(const Engine::FieldValues& fields) override;
    /// With a height range, the label's height for the text at the parent's width as the layout pass
    /// finds it, within the range: a page is built while its host is hidden and not laid out yet.
    float preferredHeight() const override;
    /// Above the layout element, whose height was measured when the page was built.
    int layoutPriority() const override { return 2; }
    /// The label that shows the text, or none.
    std::shared_ptr<Engine::UI::Label> label() const;

private:
    void Size();
    float Measure(const Utilities::FloatRange& range) const;

    Engine::ObjectReference textLabel;
    std::string stored;
    std::optional<Utilities::FloatRange> height;
};

} // namespace Korvane::ComposedPages
