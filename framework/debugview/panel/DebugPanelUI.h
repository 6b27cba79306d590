#pragma once

#include "engine/platform/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectReference.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/ui/scroll/IPrefabProvider.h"
#include "framework/ui/scroll/IVirtualizedScrollItem.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Korvane::UI {
class VirtualizedScroll;
}

namespace Korvane::DebugTools {

class DebugPanelEntryUI;
class DebugPanelGroupUI;
class MessageUI;
class MessageUIBuilder;

/// The on-screen view of the debug panel: a bar of collapsible group buttons, a virtualized list of
/// the listed groups' entries, a full-screen view of one message and a lock overlay. It listens to the
/// store and rebuilds at most once a frame, never under a text field being typed into.
class DebugPanelUI : public Engine::Behaviour, public UI::IPrefabProvider {
public:
    /// The view made by CreateViewUI or found in the scene.
    static std::shared_ptr<DebugPanelUI> Instance();
    /// Makes the view from the template "DebugPanel" when the scene holds none.
    static void CreateViewUI();
    /// Locks any view; nothing without one.
    static void Hide();
    /// Forgets the view in use (the scene is cleared between tests).
    static void Reset();

    /// Locked: faint and touch-through, only the unlock overlay shown. Unlocked: controls shown.
    void SetLock(bool locked);
    /// Whether the view is locked.
    bool IsLocked() const { return isLocked; }
    /// Shows the full-screen message area (true) or the list (false).
    void ExpandMessage(bool expanded);
    /// Lists every known group, or none.
    void ExpandAll(bool visible);
    /// Flips whether the group is listed.
    void OnGroupClick(const std::string& group);
    /// Sets whether a group with a button is listed; its button shows alpha 1 or 0.5.
    void SetGroupVisible(const std::string& group, bool visible);
    /// Whether the group is listed.
    bool IsGroupVisible(const std::string& group) const;
    /// Makes the button of a group; a new group starts collapsed.
    void EmitGroup(const std::string& group);
    /// Destroys every group button.
    void ClearGroups();
    /// Clears the store and the group buttons.
    void Clear();
    /// The list items of the listed groups, in store order.
    std::vector<std::shared_ptr<UI::IVirtualizedScrollItem>> GetEntries();
    /// The builder for a message kind, or none.
    std::shared_ptr<MessageUIBuilder> Get(std::type_index messageType);
    /// The list item of an entry, or none when its message has no builder.
    std::shared_ptr<UI::IVirtualizedScrollItem> Build(const std::shared_ptr<DebugPanel::Entry>& entry);
    /// A message UI of that template, pooled or new, active; none without such a template.
    std::shared_ptr<MessageUI> EmitMessageUI(const std::string& templateName);
    /// Returns the body's message UI to the pool.
    void ClearEntry(DebugPanelEntryUI& body);
    /// The group button of a group, or none.
    std::shared_ptr<DebugPanelGroupUI> GroupButton(const std::string& group) const;
    /// The body used in the full-screen area, or none.
    std::shared_ptr<DebugPanelEntryUI> FullScreenEntry() const;
    /// The entry list, or none.
    std::shared_ptr<UI::VirtualizedScroll> List() const;
    /// Whether a refresh waits for the next frame.
    bool IsDirty() const { return isDirty || isDirtyFull; }
    /// Whether the full-screen area is shown.
    bool IsExpanded() const;

    std::shared_ptr<UI::VirtualizedScrollItemBody> GetPrefab(const std::string& name) override;
    std::shared_ptr<UI::VirtualizedScrollItemBody>
    Emit(const std::shared_ptr<UI::VirtualizedScrollItemBody>& prefab) override;
    void Remove(const std::shared_ptr<UI::VirtualizedScrollItemBody>& body) override;

    /// Run when the view is destroyed.
    std::function<void()> onDestroy = [] {};

    /// Reads the paths of its parts: "canvasGroup", "controls", "groups", "lockedUI", "list",
    /// "expandedMessage", the six buttons ("lockButton", ...), "groupButtonPrefab", "entryUI",
    /// "fullScreenEntryUI" (paths), and the template names "groupButtonPrefab", "entryUI" and
    /// "messageUIprefabs" (a list).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::GameObject> Part(const Engine::ObjectReference& reference) const;
    void WireButton(const Engine::ObjectReference& reference, std::function<void()> action);
    void LogSettings();
    bool InputFieldHasFocus() const;

    std::shared_ptr<Engine::GameObject> reserveRoot;
    bool isLocked = false;
    Engine::ObjectReference canvasGroup, controls, groups, lockedUI, list, expandedMessage;
    Engine::ObjectReference lockButton, unlockButton, clearButton, showAllButton, hideAllButton, closeButton;
    Engine::ObjectReference fullScreenEntryUI;
    std::string groupButtonPrefab;
    std::string entryUI;
    std::vector<std::string> messageUIprefabs;
    bool isDirty = false;
    bool isDirtyFull = false;
    std::vector<std::shared_ptr<MessageUIBuilder>> messageBuilders;
    bool buildersMade = false;
    std::map<std::type_index, std::shared_ptr<MessageUIBuilder>> messageBuildersByType;
    std::vector<std::shared_ptr<MessageUI>> reservedMessages;
    std::map<std::string, std::shared_ptr<DebugPanelGroupUI>> groupButtons;
    std::vector<std::string> groupVisibile;
    std::vector<std::shared_ptr<UI::VirtualizedScrollItemBody>> reservedEntries;
    std::vector<Engine::Signal<>::Token> logTokens;
    std::vector<Engine::Signal<const std::shared_ptr<DebugPanel::Entry>&>::Token> entryTokens;
    std::shared_ptr<const int> listenerKey = std::make_shared<const int>(0);
};

} // namespace Korvane::DebugTools
