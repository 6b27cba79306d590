/*
 * Edits one line of text from keyboard input and shows it in a label. The value is held as UTF-8
 * while the caret and the limit count characters, so edits decode the value, change it and encode
 * it again. Text set from code and typed text both pass through Replace, which filters them with
 * Validate, stores the outcome and updates the label. Selection drives the rest: OnSelect starts
 * the editing, OnUpdateSelected handles the keys while it lasts, and EndEdit finishes it when the
 * field is deselected or disabled.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Label.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

std::u32string Decode(const std::string& text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The lead byte's top bits give the length: 110 means two bytes, 1110 three and 11110
        // four; 0 marks a byte that can't start a character.
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
            ++at; // a stray byte is not a character
            continue;
        }
        // The mask keeps the lead byte's share of the character. For "é" (hex C3 A9), C3 gives 3;
        // shifted by 6 and joined with the 29 from A9, that makes E9.
        char32_t ch = length == 1 ? byte : byte & (0x7F >> length);
        for (int index = 1; index < length; ++index)
            ch = (ch << 6) | (static_cast<unsigned char>(text[at + index]) & 0x3F);
        decoded += ch;
        at += static_cast<std::size_t>(length);
    }
    return decoded;
}

std::string Encode(const std::u32string& text) {
    std::string encoded;
    for (const char32_t ch : text) {
        if (ch < 0x80) {
            encoded += static_cast<char>(ch);
        } else if (ch < 0x800) {
            encoded += static_cast<char>(0xC0 | (ch >> 6));
            encoded += static_cast<char>(0x80 | (ch & 0x3F));
        } else if (ch < 0x10000) {
            encoded += static_cast<char>(0xE0 | (ch >> 12));
            encoded += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            encoded += static_cast<char>(0xF0 | (ch >> 18));
            encoded += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
            encoded += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return encoded;
}

bool IsDigit(char32_t ch) { return ch >= '0' && ch <= '9'; }
bool IsAsciiLetter(char32_t ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
bool IsLetter(char32_t ch) { return IsAsciiLetter(ch) || (ch >= 0xC0 && ch != 0xD7 && ch != 0xF7); }
char32_t Upper(char32_t ch) { return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch; }
char32_t Lower(char32_t ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; }

} // namespace

// Returns the character to store, which may differ from the one passed in, or 0 to refuse it. The
// position is where it would be inserted and must not exceed the length of the text, which doesn't
// hold the new character yet.
char32_t InputField::Validate(ContentType type, const std::u32string& text, std::size_t position, char32_t ch) {
    if (ch < 0x20 || ch == 0x7F) return 0; // control characters never go into a one-line field
    const bool hasMinus = text.find(U'-') != std::u32string::npos;
    switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
        return ch;
    case ContentType::IntegerNumber:
        // A digit in front of the minus is refused, so the sign stays first: with "-5" and the
        // caret at 0, typing 3 does nothing.
        if (IsDigit(ch)) return position == 0 && hasMinus ? 0 : ch;
        return ch == '-' && position == 0 && !hasMinus ? ch : 0;
    case ContentType::DecimalNumber:
        if (IsDigit(ch)) return position == 0 && hasMinus ? 0 : ch;
        if (ch == '-') return position == 0 && !hasMinus ? ch : 0;
        // A comma is stored as a point, so the search for a point covers both: "1,5" becomes
        // "1.5", and a second separator is refused.
        if (ch == '.' || ch == ',') return text.find(U'.') == std::u32string::npos ? U'.' : 0;
        return 0;
    case ContentType::Pin:
        return IsDigit(ch) ? ch : 0;
    case ContentType::Alphanumeric:
        return IsDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
    case ContentType::Name: {
        // The start counts as following a space, which makes the first letter a capital: "mary-ann
        // lee" becomes "Mary-Ann Lee".
        const char32_t before = position > 0 ? text[position - 1] : U' ';
        if (IsLetter(ch)) return before == ' ' || before == '-' ? Upper(ch) : Lower(ch);
        if (ch == ' ') return position > 0 && before != ' ' && before != '\'' && before != '-' ? ch : 0;
        if (ch == '\'' || ch == '-')
            return position > 0 && IsLetter(before) && text.find(ch) == std::u32string::npos ? ch : 0;
        return 0;
    }
    case ContentType::EmailAddress: {
        if (IsDigit(ch) || IsAsciiLetter(ch)) return ch;
        if (ch == '@') return text.find(U'@') == std::u32string::npos && position > 0 ? ch : 0;
        static constexpr std::u32string_view allowed = U"!#$%&'*+-/=?^_`{|}~";
        if (allowed.find(ch) != std::u32string_view::npos) return ch;
        if (ch == '.') {
            // At the start the missing neighbour counts as a point, so a leading point is refused;
            // at the end it counts as a space, so "a." can be typed on the way to "a.b".
            const char32_t before = position > 0 ? text[position - 1] : U'.';
            const char32_t after = position < text.size() ? text[position] : U' ';
            return before != '.' && after != '.' ? ch : 0;
        }
        return 0;
    }
    }
    return 0;
}

void InputField::SetText(const std::string& text) { Replace(Decode(text), true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Replace(Decode(text), false); }

void InputField::Replace(std::u32string text, bool notify) {
    std::u32string accepted;
    // Each character is judged against what has been accepted so far, as if typed at the end, and
    // refused ones don't count towards the limit: "12-3" as an integer gives "123".
    for (const char32_t ch : text) {
        if (limit > 0 && static_cast<int>(accepted.size()) >= limit) break;
        if (const char32_t kept = Validate(type, accepted, accepted.size(), ch)) accepted += kept;
    }
    const std::string encoded = Encode(accepted);
    caret = std::min(caret, static_cast<int>(accepted.size()));
    // The label is updated even for an unchanged value, because the caret may have moved.
    if (encoded == value) return UpdateLabel();
    value = encoded;
    UpdateLabel();
    if (notify) changed.Raise(value);
}

void InputField::SetContentType(ContentType value) {
    // The present text is filtered again under the new type and may shrink, which raises the
    // change signal: "a1b2" as a pin becomes "12".
    type = value;
    Replace(Decode(this->value), true);
}

void InputField::SetCharacterLimit(int value) {
    // A negative limit becomes 0, which means no limit.
    limit = std::max(0, value);
    Replace(Decode(this->value), true);
}

void InputField::SetCaretPosition(int value) {
    caret = std::clamp(value, 0, static_cast<int>(Decode(this->value).size()));
    UpdateLabel();
}

std::shared_ptr<Label> InputField::textComponent() const { return ReferencedComponent<Label>(label); }

void InputField::SetTextComponent(const std::shared_ptr<Label>& value) {
    label.Set(value ? value->gameObject() : nullptr);
    UpdateLabel();
}

std::shared_ptr<Graphic> InputField::placeholder() const { return ReferencedComponent<Graphic>(placeholderObject); }

void InputField::SetPlaceholder(const std::shared_ptr<Graphic>& value) {
    placeholderObject.Set(value ? value->gameObject() : nullptr);
    UpdateLabel();
}

void InputField::Insert(const std::string& typed) {
    // Works on a copy and checks each character at the caret, so several typed at once land in
    // order. The caret has moved on by the time Replace filters the whole text again, and Replace
    // pulls it back if the result is shorter.
    std::u32string text = Decode(value);
    bool inserted = false;
    for (const char32_t ch : Decode(typed)) {
        if (limit > 0 && static_cast<int>(text.size()) >= limit) break;
        const char32_t kept = Validate(type, text, static_cast<std::size_t>(caret), ch);
        if (!kept) continue;
        text.insert(text.begin() + caret, kept);
        ++caret;
        inserted = true;
    }
    if (inserted) Replace(std::move(text), true);
}

void InputField::UpdateLabel() const {
    const std::u32string characters = Decode(value);
    if (const auto shown = placeholder()) shown->SetEnabled(characters.empty() && !focused);
    const auto target = textComponent();
    if (!target) return;
    // Without this, typed markup would change the look instead of showing as typed.
    target->SetSupportRichText(false);
    const bool masked = type == ContentType::Password || type == ContentType::Pin;
    std::u32string display = masked ? std::u32string(characters.size(), U'*') : characters;
    // The caret blinks twice a second while the field has focus.
    const bool caretOn = focused && std::fmod(Time::UnscaledTime(), 1.0f) < 0.5f;
    // A space takes the caret's place in the second half of each second: "abc" with the caret at 1
    // reads "a|bc", then "a bc".
    if (focused) display.insert(display.begin() + std::min<std::size_t>(caret, display.size()), caretOn ? U'|' : U' ');
    target->SetText(Encode(display));
}

void InputField::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (const auto events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void InputField::OnSelect(BaseEventData& data) {
    Selectable::OnSelect(data);
    if (!IsInteractable()) return;
    focused = true;
    caret = static_cast<int>(Decode(value).size());
    Input::SetTextInputActive(true);
    UpdateLabel();
}

void InputField::OnDeselect(BaseEventData& data) {
    Selectable::OnDeselect(data);
    EndEdit();
}

void InputField::EndEdit() {
    // Deselecting and disabling both lead here, and this check lets the end signal go out once per
    // edit. The flag is cleared before the signal, so a handler that disables the field doesn't
    // set off a second one.
    if (!focused) return;
    focused = false;
    Input::SetTextInputActive(false);
    UpdateLabel();
    ended.Raise(value);
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused) return;
    if (!Input::inputString().empty()) Insert(Input::inputString());
    // Read after Insert, which may have changed both the value and the caret.
    std::u32string text = Decode(value);
    const int length = static_cast<int>(text.size());
    if (Input::GetKeyDown(KeyCode::Backspace) && caret > 0) {
        text.erase(static_cast<std::size_t>(caret - 1), 1);
        // Moves before Replace, so that the label is updated with the right caret: "abc" with the
        // caret at 2 becomes "ac" with the caret at 1.
        --caret;
        Replace(std::move(text), true);
    } else if (Input::GetKeyDown(KeyCode::Delete) && caret < length) {
        text.erase(static_cast<std::size_t>(caret), 1);
        Replace(std::move(text), true);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) caret = std::max(0, caret - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) caret = std::min(static_cast<int>(Decode(value).size()), caret + 1);
    if (Input::GetKeyDown(KeyCode::Home)) caret = 0;
    if (Input::GetKeyDown(KeyCode::End)) caret = static_cast<int>(Decode(value).size());
    // Needed on calls without any key too, as the blinking depends on the time.
    UpdateLabel();
    // Comes last, so that the edits of this call are in the value before the selection is dropped.
    if (Input::GetKeyDown(KeyCode::Return))
        if (const auto events = EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

void InputField::SetFields(const FieldValues& fields) {
    Selectable::SetFields(fields);
    type = static_cast<ContentType>(std::clamp(fields.Int("contentType", static_cast<int>(type)), 0, 7));
    limit = std::max(0, fields.Int("characterLimit", limit));
    if (const std::string* path = fields.Find("textComponent")) label.SetPath(*path);
    if (const std::string* path = fields.Find("placeholder")) placeholderObject.SetPath(*path);
    // Text comes last so that it is filtered by the type and limit just read; no change signal is
    // raised.
    if (const std::string* text = fields.Find("text")) SetTextWithoutNotify(*text);
}

} // namespace Engine::UI
