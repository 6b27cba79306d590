#pragma once

#include "framework/debug/panel/DebugPanel.h"
#include "framework/ui/scroll/IVirtualizedScrollItem.h"

#include <memory>
#include <typeindex>

namespace Korvane::DebugTools {

class DebugPanelUI;
class DebugPanelEntryUI;
class MessageUI;

/// Turns the messages of one kind into pooled message UIs of the panel view it serves.
class MessageUIBuilder : public std::enable_shared_from_this<MessageUIBuilder> {
public:
    class EntryUI;

    virtual ~MessageUIBuilder() = default;
    /// True when the builder shows messages of that kind.
    virtual bool IsSuitableFor(std::type_index messageType) const = 0;
    /// The message UI of the entry, or none.
    virtual std::shared_ptr<MessageUI> EmitMessageUI(const DebugPanel::Entry& entry) = 0;
    /// The list item of an entry, built by this builder.
    std::shared_ptr<EntryUI> NewEntry(const std::shared_ptr<DebugPanel::Entry>& entry);

    /// The view it serves.
    std::weak_ptr<DebugPanelUI> debugPanelUI;
    /// True while the full-screen copy of a message is built.
    bool extendMode = false;
};

/// One entry of the panel's list: fills an entry body with the entry's title, more button and
/// message UI.
class MessageUIBuilder::EntryUI : public UI::IVirtualizedScrollItem, public std::enable_shared_from_this<EntryUI> {
public:
    EntryUI(std::shared_ptr<DebugPanel::Entry> entry, std::shared_ptr<MessageUIBuilder> builder)
        : entry(std::move(entry)), builder(std::move(builder)) {}
    /// Title, more button and a fresh message UI.
    void SetupBody(const std::shared_ptr<UI::VirtualizedScrollItemBody>& body) override;
    /// Empty: the view gives one body template for every item.
    std::string GetBodyPrefabName() const override { return {}; }
    /// Puts a new message UI of the entry into the body's content area.
    void EmitMessage(const std::shared_ptr<DebugPanelEntryUI>& entryBody);
    /// Opens the entry in the view's full-screen area.
    void Extend();

    const std::shared_ptr<DebugPanel::Entry> entry;
    const std::shared_ptr<MessageUIBuilder> builder;
};

/// Texts, other values and the absent value, as a text label in the group's colour.
class TextMessageUIBuilder final : public MessageUIBuilder {
public:
    bool IsSuitableFor(std::type_index messageType) const override;
    std::shared_ptr<MessageUI> EmitMessageUI(const DebugPanel::Entry& entry) override;
};

/// Actions, as a button.
class ActionMessageUIBuilder final : public MessageUIBuilder {
public:
    bool IsSuitableFor(std::type_index messageType) const override;
    std::shared_ptr<MessageUI> EmitMessageUI(const DebugPanel::Entry& entry) override;
};

/// Debug variables, through the variable builder that suits the variable's type.
class VariableMessageUIBuilder final : public MessageUIBuilder {
public:
    bool IsSuitableFor(std::type_index messageType) const override;
    std::shared_ptr<MessageUI> EmitMessageUI(const DebugPanel::Entry& entry) override;
};

/// Engine-log records: the message in the list, the message and its stack trace full screen.
class EngineLogMessageUIBuilder final : public MessageUIBuilder {
public:
    bool IsSuitableFor(std::type_index messageType) const override;
    std::shared_ptr<MessageUI> EmitMessageUI(const DebugPanel::Entry& entry) override;
};

} // namespace Korvane::DebugTools
