/*
 * Builds the visible part of debug panel entries. An EntryUI fills a list body with its entry,
 * then asks its builder for a message UI and places it in the body's content area. Each builder
 * takes that UI from the panel view, directly or through a variable builder, and fills it from the
 * entry's message. Extend repeats the process on the view's full-screen body, with extendMode
 * telling the builder to produce the longer form. The view is held weakly, so each step copes with
 * its absence.
 */
#include "framework/debugview/builders/MessageUIBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "framework/core/extensions/RichTextString.h"
#include "framework/debug/enginelog/DebugPanelEngineLogHandler.h"
#include "framework/debug/panel/DebugPanelMessages.h"
#include "framework/debug/variables/DebugVariableMessage.h"
#include "framework/debugview/builders/VariableUIBuilder.h"
#include "framework/debugview/panel/DebugPanelEntryUI.h"
#include "framework/debugview/panel/DebugPanelUI.h"
#include "framework/debugview/panel/MessageUI.h"
#include "framework/ui/buttons/Button.h"

namespace Korvane::DebugTools {
namespace {

// A fixed set of ASCII characters, so the result does not depend on the locale as std::isspace
// does.
bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v'; }

std::string Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Anchors at opposite corners with zero offsets make the object fill its parent at any size. An
// object without a RectTransform is left as it is.
void Stretch(const std::shared_ptr<Engine::GameObject>& object) {
    if (const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform())) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

// Gives null when no view is set or the view is gone, so callers check the result.
std::shared_ptr<DebugPanelUI> ViewOf(const MessageUIBuilder& builder) { return builder.debugPanelUI.lock(); }

bool IsHexOrWordChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
}

// Source references ("Field.cpp:120") in a stack trace, coloured cyan; scanned by hand.
std::string ColourSourceReferences(std::string_view trace) {
    std::string result;
    std::size_t index = 0;
    // Each pass consumes either a run of name characters or one other character. In "at
    // Field.cpp:120" the run "at" and the space are copied, then "Field" is followed by ".cpp:"
    // and digits, so "Field.cpp:120" is coloured as one piece.
    while (index < trace.size()) {
        std::size_t start = index;
        while (index < trace.size() && IsHexOrWordChar(trace[index])) ++index;
        const std::size_t nameEnd = index;
        bool matched = false;
        if (nameEnd > start && trace.substr(nameEnd).starts_with(".cpp:")) {
            // Five is the length of ".cpp:".
            std::size_t digits = nameEnd + 5;
            while (digits < trace.size() && trace[digits] >= '0' && trace[digits] <= '9') ++digits;
            // At least one digit is required, so "Field.cpp:x" stays plain.
            if (digits > nameEnd + 5) {
                result += Extensions::RichTextString::Colorize(std::string(trace.substr(start, digits - start)),
                                                               Engine::Color(0, 1, 1, 1));
                index = digits;
                matched = true;
            }
        }
        if (!matched) {
            // An empty run means the current character is not part of a name; without this step
            // the loop would never advance.
            if (nameEnd == start) ++index;
            result += trace.substr(start, index - start);
        }
    }
    return result;
}

} // namespace

// The item shares ownership of its builder, so the builder must itself be owned by a shared_ptr.
std::shared_ptr<MessageUIBuilder::EntryUI> MessageUIBuilder::NewEntry(const std::shared_ptr<DebugPanel::Entry>& entry) {
    return std::make_shared<EntryUI>(entry, shared_from_this());
}

void MessageUIBuilder::EntryUI::SetupBody(const std::shared_ptr<UI::VirtualizedScrollItemBody>& body) {
    const auto entryBody = std::dynamic_pointer_cast<DebugPanelEntryUI>(body);
    if (!entryBody) return;
    entryBody->Setup(*entry);
    if (const auto more = entryBody->MoreButton()) {
        const bool extendable = entry->message && entry->message->IsExtendable();
        // Set in both directions, so a body filled again for another entry does not keep the
        // earlier button state.
        more->gameObject()->SetActive(extendable);
        if (extendable) {
            // Held weakly so that the button's action does not keep the list item alive; a click
            // after the item is gone does nothing.
            const std::weak_ptr<EntryUI> self = weak_from_this();
            more->SetAction([self] {
                if (const auto item = self.lock()) item->Extend();
            });
        }
    }
    EmitMessage(entryBody);
}

void MessageUIBuilder::EntryUI::EmitMessage(const std::shared_ptr<DebugPanelEntryUI>& entryBody) {
    const auto view = ViewOf(*builder);
    // Runs before the new UI is requested, so the body is cleared even when the builder gives
    // none.
    if (view) view->ClearEntry(*entryBody);
    const auto message = builder->EmitMessageUI(*entry);
    if (!message) return;
    entryBody->messageUI = message;
    message->transform()->SetParent(entryBody->Content()->transform(), false);
    Stretch(message->gameObject());
}

void MessageUIBuilder::EntryUI::Extend() {
    const auto view = ViewOf(*builder);
    const auto full = view ? view->FullScreenEntry() : nullptr;
    if (!full) return;
    full->Setup(*entry);
    if (const auto more = full->MoreButton()) {
        // The full-screen body comes from the view, so a strong capture in its button could keep
        // the view alive through its own content.
        const std::weak_ptr<DebugPanelUI> weak = view;
        more->SetAction([weak] {
            if (const auto owner = weak.lock()) owner->ExpandMessage(false);
        });
    }
    // The builder is shared with list entries, so the flag is raised only for this one call and
    // lowered before the area is shown.
    builder->extendMode = true;
    EmitMessage(full);
    builder->extendMode = false;
    view->ExpandMessage(true);
}

bool TextMessageUIBuilder::IsSuitableFor(std::type_index messageType) const {
    return messageType == typeid(DebugPanel::TextMessage) || messageType == typeid(DebugPanel::OtherMessage) ||
           messageType == typeid(DebugPanel::NullMessage);
}

std::shared_ptr<MessageUI> TextMessageUIBuilder::EmitMessageUI(const DebugPanel::Entry& entry) {
    const auto view = ViewOf(*this);
    const auto message = view ? view->EmitMessageUI("TextMessageUI") : nullptr;
    if (!message) return nullptr;
    const auto label = message->gameObject()->GetComponentInChildren<Engine::UI::Label>(true);
    // Without a label there is nothing to fill, and the message UI is returned as it is.
    if (!label) return message;
    label->SetColor(DebugPanel::GroupToColor(entry.group));
    std::string text;
    if (const auto* typed = dynamic_cast<const DebugPanel::TextMessage*>(entry.message.get()))
        text = typed->Value;
    else if (const auto* other = dynamic_cast<const DebugPanel::OtherMessage*>(entry.message.get()))
        text = other->text;
    else if (dynamic_cast<const DebugPanel::NullMessage*>(entry.message.get()))
        text = "null";
    // Written even when the text is empty, because a pooled message UI may still carry the text of
    // an earlier entry.
    label->SetText(text);
    return message;
}

bool ActionMessageUIBuilder::IsSuitableFor(std::type_index messageType) const {
    return messageType == typeid(DebugPanel::ActionMessage);
}

std::shared_ptr<MessageUI> ActionMessageUIBuilder::EmitMessageUI(const DebugPanel::Entry& entry) {
    const auto view = ViewOf(*this);
    const auto message = view ? view->EmitMessageUI("ActionMessageUI") : nullptr;
    if (!message) return nullptr;
    const auto button = message->gameObject()->GetComponentInChildren<Button>(true);
    const auto* action = dynamic_cast<const DebugPanel::ActionMessage*>(entry.message.get());
    // The click runs the logged action directly, with no wrapper around it.
    if (button && action) button->SetAction(action->Value);
    return message;
}

bool VariableMessageUIBuilder::IsSuitableFor(std::type_index messageType) const {
    return messageType == typeid(DebugVariableMessage);
}

std::shared_ptr<MessageUI> VariableMessageUIBuilder::EmitMessageUI(const DebugPanel::Entry& entry) {
    const auto view = ViewOf(*this);
    const auto* message = dynamic_cast<const DebugVariableMessage*>(entry.message.get());
    if (!view || !message || !message->variable) return nullptr;
    // The choice follows the type of the value, not of the message: a DebugVariable<bool> asks for
    // the builder for bool. When no builder suits, the entry gets no message UI.
    const auto builder = VariableUIBuilder::Get(message->variable->GetVariableType());
    return builder ? builder->CastAndEmitMessage(*view, entry) : nullptr;
}

bool EngineLogMessageUIBuilder::IsSuitableFor(std::type_index messageType) const {
    return messageType == typeid(DebugPanelEngineLogHandler::Message);
}

std::shared_ptr<MessageUI> EngineLogMessageUIBuilder::EmitMessageUI(const DebugPanel::Entry& entry) {
    const auto view = ViewOf(*this);
    // Uses the same "TextMessageUI" as the plain text builder; only the filling differs.
    const auto message = view ? view->EmitMessageUI("TextMessageUI") : nullptr;
    if (!message) return nullptr;
    const auto label = message->gameObject()->GetComponentInChildren<Engine::UI::Label>(true);
    if (!label) return message;
    // Full screen starts from white because the text brings its own colours for the title and
    // source references; the list uses the group's colour.
    label->SetColor(extendMode ? Engine::Color::white() : DebugPanel::GroupToColor(entry.group));
    std::string text;
    const auto* record = dynamic_cast<const DebugPanelEngineLogHandler::Message*>(entry.message.get());
    if (record && record->value) {
        if (!extendMode) {
            text = record->value->message;
        } else {
            // A message "Boom" becomes a bold yellow title, then a blank line, then the stack
            // trace with its source references in cyan.
            text = Extensions::RichTextString::Colorize(Extensions::RichTextString::Bold(record->value->message),
                                                        Engine::Color(1, 0.92156863f, 0.015686275f, 1)) +
                   "\n\n" + ColourSourceReferences(record->value->stackTrace);
        }
    }
    // With an empty stack trace this also removes the line breaks left after the title.
    label->SetText(Trim(text));
    return message;
}

} // namespace Korvane::DebugTools
