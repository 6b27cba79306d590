#pragma once

#include "engine/platform/Signal.h"
#include "engine/ui/widgets/Selectable.h"

#include <string>

namespace Engine::UI {

class Label;

/// A one-line text field: it takes keyboard focus when pressed, turns on the platform's text input,
/// accepts only the characters its content type allows up to its character limit, and shows a
/// blinking caret where typing goes; its placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    /// Which characters the field accepts and how it shows them.
    enum class ContentType {
        Standard = 0,
        IntegerNumber = 1,
        DecimalNumber = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
        Password = 6,
        Pin = 7
    };

    /// The text typed so far.
    const std::string& text() const { return value; }
    /// Replaces the text (filtered by the content type and limit), raising onValueChanged when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    ContentType contentType() const { return type; }
    void SetContentType(ContentType value);
    /// The most characters the text may hold; 0 for no limit.
    int characterLimit() const { return limit; }
    void SetCharacterLimit(int value);
    /// The caret's position in characters from the start.
    int caretPosition() const { return caret; }
    void SetCaretPosition(int value);
    /// Whether the field has focus and takes typing.
    bool isFocused() const { return focused; }
    /// The label that shows the text, and the graphic shown while it is empty.
    std::shared_ptr<Label> textComponent() const;
    void SetTextComponent(const std::shared_ptr<Label>& value);
    std::shared_ptr<Graphic> placeholder() const;
    void SetPlaceholder(const std::shared_ptr<Graphic>& value);
    /// Raised with the text after each change.
    Signal<std::string>& onValueChanged() { return changed; }
    /// Raised with the text when editing ends (focus lost or Return).
    Signal<std::string>& onEndEdit() { return ended; }

    /// The character to insert when typing ch at a position of the text, or 0 to refuse it.
    static char32_t Validate(ContentType type, const std::u32string& text, std::size_t position, char32_t ch);

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;
    /// Reads "text", "contentType", "characterLimit", "textComponent" and "placeholder" (paths)
    /// and the selectable's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Insert(const std::string& typed);
    void Replace(std::u32string text, bool notify);
    void UpdateLabel() const;
    void EndEdit();

    std::string value;
    ContentType type = ContentType::Standard;
    int limit = 0;
    int caret = 0;
    bool focused = false;
    ObjectReference label;
    ObjectReference placeholderObject;
    Signal<std::string> changed;
    Signal<std::string> ended;
};

} // namespace Engine::UI
