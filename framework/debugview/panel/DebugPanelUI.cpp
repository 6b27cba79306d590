/*
 * Shows the debug store's entries on screen and lets the user list or collapse them by group.
 * Store signals set dirty flags, and Update later turns these into a rebuild or a lighter refresh
 * of the scroll. A rebuild walks the entries, creates missing group buttons and asks a builder
 * chosen by message type for each listed entry's item. The scroll gets its bodies back through a
 * provider that forwards to the view, which pools entry bodies and message UIs under an inactive
 * object. Awake must run first, because it creates that object and wires the scroll and buttons.
 */
#include "framework/debugview/panel/DebugPanelUI.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/values/KMath.h"
#include "framework/debug/variables/DebugVariable.h"
#include "framework/debugview/builders/MessageUIBuilder.h"
#include "framework/debugview/panel/DebugPanelEntryUI.h"
#include "framework/debugview/panel/DebugPanelGroupUI.h"
#include "framework/debugview/panel/MessageUI.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/scroll/VirtualizedScroll.h"

#include <algorithm>

namespace Korvane::DebugTools {
namespace {

// The same name is used to log the panel's own variables and to remove them on destruction, so
// both must keep using this constant.
constexpr std::string_view settingsGroup = "DebugPanel Settings";

// Weak, so that remembering the view does not prolong its life. Instance, CreateViewUI, Awake,
// Reset and OnDestroy share this one slot.
std::weak_ptr<DebugPanelUI>& CurrentView() {
    static std::weak_ptr<DebugPanelUI> view;
    return view;
}

std::shared_ptr<DebugPanelUI> FindInScene() {
    // The asset registry's template copies wait under its inactive holder; they are not in the scene.
    const auto templates = ContentManager::AssetManager::TemplatesRoot();
    for (const auto& root : Engine::Scene::RootObjects())
        if (root && root->IsAlive() && root != templates)
            if (auto found = root->GetComponentInChildren<DebugPanelUI>(true)) return found;
    return nullptr;
}

// Sets local values, so it belongs after the object has been given its parent.
void ResetTransform(const std::shared_ptr<Engine::GameObject>& object) {
    const auto transform = object->transform();
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalRotation({});
    transform->SetLocalScale({1, 1, 1});
}

// The scroll keeps its provider alive; the view must not be kept alive by its own child.
class ViewProvider final : public UI::IPrefabProvider {
public:
    explicit ViewProvider(std::weak_ptr<DebugPanelUI> view) : view(std::move(view)) {}
    std::shared_ptr<UI::VirtualizedScrollItemBody> GetPrefab(const std::string& name) override {
        // The scroll may outlive the view for a moment; a failed lock then gives null instead of
        // reaching into a destroyed view.
        const auto owner = view.lock();
        return owner ? owner->GetPrefab(name) : nullptr;
    }
    std::shared_ptr<UI::VirtualizedScrollItemBody>
    Emit(const std::shared_ptr<UI::VirtualizedScrollItemBody>& prefab) override {
        const auto owner = view.lock();
        return owner ? owner->Emit(prefab) : nullptr;
    }
    void Remove(const std::shared_ptr<UI::VirtualizedScrollItemBody>& body) override {
        if (const auto owner = view.lock()) owner->Remove(body);
    }

private:
    std::weak_ptr<DebugPanelUI> view;
};

} // namespace

std::shared_ptr<DebugPanelUI> DebugPanelUI::Instance() {
    // A destroyed view can still be held by a shared pointer somewhere, so a successful lock is
    // not enough and IsAlive is checked as well.
    if (auto view = CurrentView().lock(); view && view->IsAlive()) return view;
    return nullptr;
}

void DebugPanelUI::CreateViewUI() {
    // Taps reach the view only through an event system; a scene without UI of its own has none.
    if (!Engine::UI::EventSystem::current())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    // From here the order is: the remembered view, then one already in the scene, then a new one
    // from the template. Repeated calls therefore do not stack up views.
    if (Instance()) return;
    if (auto found = FindInScene()) {
        CurrentView() = found;
        return;
    }
    // Without the template no view is made and Instance stays null, so callers have to check it,
    // as the opener does.
    if (!Engine::Templates::Find("DebugPanel")) return;
    const auto object = Engine::Templates::Instantiate("DebugPanel");
    if (!object) return;
    object->SetName("DebugPanelUI");
    ResetTransform(object);
    if (auto view = object->GetComponent<DebugPanelUI>()) CurrentView() = view;
}

void DebugPanelUI::Hide() {
    auto view = Instance();
    // Also reaches a view in the scene that is not the remembered one, for instance after Reset.
    // The view found is locked but not remembered.
    if (!view) view = FindInScene();
    if (view) view->SetLock(true);
}

// Drops the reference and leaves the view itself in the scene, where a later CreateViewUI can find
// it again.
void DebugPanelUI::Reset() { CurrentView().reset(); }

void DebugPanelUI::SetFields(const Engine::FieldValues& fields) {
    Engine::Behaviour::SetFields(fields);
    canvasGroup.SetPath(fields.Text("canvasGroup", "."));
    controls.SetPath(fields.Text("controls"));
    groups.SetPath(fields.Text("groups"));
    lockedUI.SetPath(fields.Text("lockedUI"));
    list.SetPath(fields.Text("list"));
    expandedMessage.SetPath(fields.Text("expandedMessage"));
    lockButton.SetPath(fields.Text("lockButton"));
    unlockButton.SetPath(fields.Text("unlockButton"));
    clearButton.SetPath(fields.Text("clearButton"));
    showAllButton.SetPath(fields.Text("showAllButton"));
    hideAllButton.SetPath(fields.Text("hideAllButton"));
    closeButton.SetPath(fields.Text("closeButton"));
    fullScreenEntryUI.SetPath(fields.Text("fullScreenEntryUI"));
    groupButtonPrefab = fields.Text("groupButtonPrefab");
    entryUI = fields.Text("entryUI");
    messageUIprefabs = fields.List("messageUIprefabs");
}

// An empty path means the part is not configured and gives null. Callers skip such a part, so a
// panel template may leave some out.
std::shared_ptr<Engine::GameObject> DebugPanelUI::Part(const Engine::ObjectReference& reference) const {
    const auto object = gameObject();
    if (!object || reference.path().empty()) return nullptr;
    return reference.Resolve(*object);
}

void DebugPanelUI::WireButton(const Engine::ObjectReference& reference, std::function<void()> action) {
    const auto object = Part(reference);
    if (const auto button = object ? object->GetComponent<Button>() : nullptr) button->SetAction(std::move(action));
}

void DebugPanelUI::Awake() {
    const auto self = std::static_pointer_cast<DebugPanelUI>(shared_from_this());
    // The first living view keeps the slot; a second one waking up does not replace it.
    if (!CurrentView().lock()) CurrentView() = self;
    reserveRoot = Engine::GameObject::CreateWithRectTransform("Reserve");
    reserveRoot->transform()->SetParent(transform(), false);
    ResetTransform(reserveRoot);
    // Whatever is parented here stays hidden even when its own active flag is true. The pools rely
    // on this.
    reserveRoot->SetActive(false);
    if (const auto scroll = List()) scroll->prefabProvider(std::make_shared<ViewProvider>(self));
    const std::weak_ptr<DebugPanelUI> weak = self;
    // Wraps an action on the view in a closure that locks a weak pointer first. The buttons are
    // parts of the view, so a strong capture would form a cycle, and a click after destruction
    // does nothing.
    const auto with = [weak](auto call) {
        return [weak, call] {
            if (const auto view = weak.lock()) call(*view);
        };
    };
    WireButton(lockButton, with([](DebugPanelUI& view) { view.SetLock(true); }));
    WireButton(unlockButton, with([](DebugPanelUI& view) { view.SetLock(false); }));
    WireButton(clearButton, with([](DebugPanelUI& view) { view.Clear(); }));
    WireButton(showAllButton, with([](DebugPanelUI& view) { view.ExpandAll(true); }));
    WireButton(hideAllButton, with([](DebugPanelUI& view) { view.ExpandAll(false); }));
    WireButton(closeButton, with([](DebugPanelUI& view) { Engine::GameObject::Destroy(view.gameObject()); }));
    // The initial state is locked, with the list shown rather than the full-screen message.
    SetLock(true);
    ExpandMessage(false);
    LogSettings();
    DebugPanel::AddListener(listenerKey);
}

void DebugPanelUI::LogSettings() {
    // The canvas's reference resolution is the engine's scaler: a smaller one draws the panel larger.
    if (const auto canvas = gameObject()->GetComponentInChildren<Engine::Canvas>(true)) {
        // The variable lives in the store, outside the view, so it must not keep the canvas alive.
        // Once the canvas is gone, reading gives 0 and writing does nothing.
        const std::weak_ptr<Engine::Canvas> scaler = canvas;
        DebugPanel::Log("UI Scale", settingsGroup,
                        std::make_shared<DebugVariableRange<float>>(
                            [scaler] {
                                const auto held = scaler.lock();
                                return held ? static_cast<float>(KMath::RoundToInt(held->referenceResolution().x, 10))
                                            : 0.0f;
                            },
                            [scaler](float value) {
                                const auto rounded = static_cast<float>(KMath::RoundToInt(value, 10));
                                // The getter reads x alone, so both axes receive the same value to
                                // keep the slider in step with the canvas.
                                if (const auto held = scaler.lock()) held->SetReferenceResolution({rounded, rounded});
                            },
                            500.0f, 1000.0f));
    }
    // The panel's own sample variables, one of each control, to try the panel with.
    auto flag = std::make_shared<bool>(false);
    auto number = std::make_shared<float>(0.0f);
    auto integer = std::make_shared<std::int32_t>(0);
    auto text = std::make_shared<std::string>("Hello");
    DebugPanel::Log("Test Bool", settingsGroup,
                    std::make_shared<DebugVariable<bool>>([flag] { return *flag; }, [flag](bool v) { *flag = v; }));
    DebugPanel::Log(
        "Test Float", settingsGroup,
        std::make_shared<DebugVariable<float>>([number] { return *number; }, [number](float v) { *number = v; }));
    DebugPanel::Log("Test Int (Slider)", settingsGroup,
                    std::make_shared<DebugVariableRange<std::int32_t>>(
                        [integer] { return *integer; }, [integer](std::int32_t v) { *integer = v; }, -10, 10));
    DebugPanel::Log("Test String", settingsGroup,
                    std::make_shared<DebugVariable<std::string>>([text] { return *text; },
                                                                 [text](std::string v) { *text = std::move(v); }));
    // The earlier callback is kept and run first, so a handler set before Awake still works. Code
    // that assigns onDestroy later must chain in the same way, or the settings group stays in the
    // store.
    const auto previous = onDestroy;
    onDestroy = [previous] {
        if (previous) previous();
        DebugPanel::RemoveGroup(settingsGroup);
    };
}

// A plain log asks for a refresh of the present items, while a new entry or message asks for a
// rebuilt list. The handlers capture a raw this, so OnDisable has to remove them before the view
// goes away.
void DebugPanelUI::OnEnable() {
    logTokens.push_back(DebugPanel::onLog().Add([this] { isDirty = true; }));
    entryTokens.push_back(DebugPanel::onNewEntry().Add([this](const auto&) { isDirtyFull = true; }));
    entryTokens.push_back(DebugPanel::onNewMessage().Add([this](const auto&) { isDirtyFull = true; }));
}

void DebugPanelUI::OnDisable() {
    for (const auto token : logTokens) DebugPanel::onLog().Remove(token);
    logTokens.clear();
    // Tokens are told apart by position: index 0 belongs to onNewEntry and index 1 to
    // onNewMessage, matching the order of the pushes in OnEnable.
    DebugPanel::onNewEntry().Remove(entryTokens.size() > 0 ? entryTokens[0] : 0);
    DebugPanel::onNewMessage().Remove(entryTokens.size() > 1 ? entryTokens[1] : 0);
    entryTokens.clear();
}

void DebugPanelUI::OnDestroy() {
    DebugPanel::RemoveListener(listenerKey);
    if (onDestroy) onDestroy();
    // Another view may hold the slot, so it is emptied only when it points to this one.
    if (CurrentView().lock().get() == this) CurrentView().reset();
}

// Being selected is not enough: the selected object must itself carry an input field, and that
// field must report focus.
bool DebugPanelUI::InputFieldHasFocus() const {
    const auto events = Engine::UI::EventSystem::current();
    const auto selected = events ? events->currentSelectedGameObject() : nullptr;
    const auto field = selected ? selected->GetComponent<Engine::UI::InputField>() : nullptr;
    return field && field->isFocused();
}

void DebugPanelUI::Update() {
    if (!isDirty && !isDirtyFull) return;
    // A field being typed into would lose its text and focus if its body were rebuilt under it.
    if (InputFieldHasFocus()) return;
    if (const auto scroll = List()) {
        // The full rebuild wins when both flags are set, since it fetches the entries anew.
        if (isDirtyFull)
            scroll->SetList(GetEntries());
        else
            scroll->Refresh();
    }
    isDirty = false;
    isDirtyFull = false;
}

// The overlay is shown exactly when the control and group bars are hidden. Parts that are missing
// are skipped, but isLocked changes regardless, so IsLocked reports the requested state.
void DebugPanelUI::SetLock(bool locked) {
    isLocked = locked;
    if (const auto overlay = Part(lockedUI)) overlay->SetActive(locked);
    if (const auto bar = Part(controls)) bar->SetActive(!locked);
    if (const auto bar = Part(groups)) bar->SetActive(!locked);
    const auto object = Part(canvasGroup);
    if (const auto group = object ? object->GetComponent<Engine::CanvasGroup>() : nullptr) {
        group->SetAlpha(locked ? 0.5f : 1.0f);
        // While locked, the group lets touches through to the game beneath; alpha alone would not
        // do that.
        group->SetBlocksRaycasts(!locked);
    }
}

// The two areas swap: one is active while the other is not. IsExpanded reads the message area's
// own active flag instead of a separate field.
void DebugPanelUI::ExpandMessage(bool expanded) {
    if (const auto area = Part(expandedMessage)) area->SetActive(expanded);
    if (const auto entries = Part(list)) entries->SetActive(!expanded);
}

bool DebugPanelUI::IsExpanded() const {
    const auto area = Part(expandedMessage);
    return area && area->activeSelf();
}

void DebugPanelUI::ExpandAll(bool visible) {
    // SetGroupVisible changes the list of visible names and not this map, so calling it inside the
    // loop is sound. Groups recorded without a button are passed over.
    for (const auto& [group, button] : groupButtons)
        if (button) SetGroupVisible(group, visible);
    isDirtyFull = true;
}

void DebugPanelUI::OnGroupClick(const std::string& group) {
    SetGroupVisible(group, !IsGroupVisible(group));
    // The list is not rebuilt here; Update does it, so several clicks in one frame share one
    // rebuild.
    isDirtyFull = true;
}

bool DebugPanelUI::IsGroupVisible(const std::string& group) const {
    return std::find(groupVisibile.begin(), groupVisibile.end(), group) != groupVisibile.end();
}

void DebugPanelUI::SetGroupVisible(const std::string& group, bool visible) {
    const auto found = groupButtons.find(group);
    // A group without a button cannot be listed, because the user would have no way to collapse it
    // again.
    if (found == groupButtons.end() || !found->second) return;
    // Alpha is set before the early return below. A new group is already not visible, so
    // EmitGroup's call with false would otherwise leave its button undimmed.
    found->second->SetAlpha(visible ? 1.0f : 0.5f);
    // Stops a name from being pushed twice, so showing a listed group again leaves one occurrence.
    if (visible == IsGroupVisible(group)) return;
    if (visible)
        groupVisibile.push_back(group);
    else
        std::erase(groupVisibile, group);
}

// Records a result for the group in either case: the button, or null when the template is missing
// or lacks the group component. GetEntries tests for the key, so a failed group is not tried again
// until ClearGroups.
void DebugPanelUI::EmitGroup(const std::string& group) {
    const auto parent = Part(groups);
    const auto object = groupButtonPrefab.empty() || !Engine::Templates::Find(groupButtonPrefab)
                            ? nullptr
                            : Engine::Templates::Instantiate(groupButtonPrefab, parent ? parent->transform() : nullptr);
    const auto button = object ? object->GetComponent<DebugPanelGroupUI>() : nullptr;
    if (!button) {
        // Removes an instance that lacks the component, so that it does not remain in the bar as a
        // dead button.
        if (object) Engine::GameObject::DestroyImmediate(object);
        groupButtons[group] = nullptr;
        return;
    }
    object->SetName(group);
    ResetTransform(object);
    object->SetActive(true);
    button->SetTitle(group);
    button->SetColor(DebugPanel::GroupToColor(group));
    const std::weak_ptr<DebugPanelUI> weak = std::static_pointer_cast<DebugPanelUI>(shared_from_this());
    // The button owns this closure and the view owns the button, so the view is captured weakly.
    // The group name is copied because the parameter is a reference.
    button->action = [weak, group] {
        if (const auto view = weak.lock()) view->OnGroupClick(group);
    };
    groupButtons[group] = button;
    // Must follow the insertion above, since SetGroupVisible looks the button up in the map and
    // returns early without it.
    SetGroupVisible(group, false);
}

std::shared_ptr<DebugPanelGroupUI> DebugPanelUI::GroupButton(const std::string& group) const {
    const auto found = groupButtons.find(group);
    return found == groupButtons.end() ? nullptr : found->second;
}

// Forgets which groups were listed too, so groups that come back later start collapsed.
void DebugPanelUI::ClearGroups() {
    for (const auto& [group, button] : groupButtons)
        if (button && button->IsAlive()) Engine::GameObject::Destroy(button->gameObject());
    groupVisibile.clear();
    groupButtons.clear();
}

void DebugPanelUI::Clear() {
    DebugPanel::Clear();
    ClearGroups();
    // The scroll still holds the old items at this point; the flag makes Update replace them.
    isDirtyFull = true;
}

std::vector<std::shared_ptr<UI::IVirtualizedScrollItem>> DebugPanelUI::GetEntries() {
    std::vector<std::shared_ptr<UI::IVirtualizedScrollItem>> items;
    for (const auto& entry : DebugPanel::GetEntries()) {
        // Buttons are created before the visibility test, so collapsed groups appear in the bar as
        // well. With entries A1, B1, A2 and only A listed, both buttons exist and the items are A1
        // and A2.
        if (!groupButtons.contains(entry->group)) EmitGroup(entry->group);
        if (!IsGroupVisible(entry->group)) continue;
        if (auto item = Build(entry)) items.push_back(std::move(item));
    }
    return items;
}

// Creates the builders once, on the first request, then answers from a cache by type. The first
// suitable builder wins, so where two accept a type, the order from the registry decides.
std::shared_ptr<MessageUIBuilder> DebugPanelUI::Get(std::type_index messageType) {
    if (!buildersMade) {
        buildersMade = true;
        auto& types = TypeRegistry::Instance();
        const std::weak_ptr<DebugPanelUI> self = std::static_pointer_cast<DebugPanelUI>(shared_from_this());
        for (const TypeInfo* type : types.FindInheritors<MessageUIBuilder>()) {
            // Types that are not ready to be instantiated are left out before Create is called.
            if (!type->IsInstanceReady()) continue;
            if (auto builder = types.Create<MessageUIBuilder>(*type)) {
                builder->debugPanelUI = self;
                messageBuilders.push_back(std::move(builder));
            }
        }
    }
    if (const auto cached = messageBuildersByType.find(messageType); cached != messageBuildersByType.end())
        return cached->second;
    std::shared_ptr<MessageUIBuilder> chosen;
    for (const auto& builder : messageBuilders)
        if (builder->IsSuitableFor(messageType)) {
            chosen = builder;
            break;
        }
    // A null result is cached too, so a message type without a builder is searched for once. A
    // builder added to the list later would not be seen for types already asked about.
    messageBuildersByType.emplace(messageType, chosen);
    return chosen;
}

std::shared_ptr<UI::IVirtualizedScrollItem> DebugPanelUI::Build(const std::shared_ptr<DebugPanel::Entry>& entry) {
    if (!entry || !entry->message) return nullptr;
    const auto& message = *entry->message;
    // Applies typeid to the message object and not to the pointer, so for a polymorphic message
    // the lookup uses its concrete type.
    const auto builder = Get(std::type_index(typeid(message)));
    return builder ? builder->NewEntry(entry) : nullptr;
}

std::shared_ptr<MessageUI> DebugPanelUI::EmitMessageUI(const std::string& templateName) {
    for (auto it = reservedMessages.begin(); it != reservedMessages.end(); ++it) {
        const auto object = (*it)->gameObject();
        // The pool holds message UIs of different templates and tells them apart by object name.
        // Renaming an instance would keep it from being reused.
        if (!object || object->name() != templateName) continue;
        auto pooled = *it;
        // Erasing invalidates the iterator, so the pointer is copied out first and the loop is
        // left straight after.
        reservedMessages.erase(it);
        object->SetActive(true);
        return pooled;
    }
    // A template must be both listed in the configured names and registered; either one missing
    // gives null.
    if (std::find(messageUIprefabs.begin(), messageUIprefabs.end(), templateName) == messageUIprefabs.end() ||
        !Engine::Templates::Find(templateName))
        return nullptr;
    const auto object = Engine::Templates::Instantiate(templateName, reserveRoot ? reserveRoot->transform() : nullptr);
    if (!object) return nullptr;
    // Sets the name that the pool search above compares, so the instance can be found again after
    // ClearEntry returns it.
    object->SetName(templateName);
    // Its parent is the inactive reserve, so the instance becomes visible once the caller moves it
    // under an active parent.
    object->SetActive(true);
    return object->GetComponent<MessageUI>();
}

void DebugPanelUI::ClearEntry(DebugPanelEntryUI& body) {
    // The body lets go of the message before it enters the pool, so that one message UI is not
    // shown by one body and handed to another. A second call on the same body finds nothing and
    // returns.
    const auto message = std::move(body.messageUI);
    body.messageUI = nullptr;
    if (!message || !message->IsAlive()) return;
    // Moving it out of the body hides it and keeps it from being destroyed together with that
    // body.
    if (reserveRoot) message->transform()->SetParent(reserveRoot->transform(), false);
    reservedMessages.push_back(message);
}

std::shared_ptr<DebugPanelEntryUI> DebugPanelUI::FullScreenEntry() const {
    const auto object = Part(fullScreenEntryUI);
    return object ? object->GetComponent<DebugPanelEntryUI>() : nullptr;
}

std::shared_ptr<UI::VirtualizedScroll> DebugPanelUI::List() const {
    const auto object = Part(list);
    return object ? object->GetComponentInChildren<UI::VirtualizedScroll>(true) : nullptr;
}

// The name is ignored because entries share one body template. This returns the template's
// prototype, while Emit supplies the instances to be filled.
std::shared_ptr<UI::VirtualizedScrollItemBody> DebugPanelUI::GetPrefab(const std::string&) {
    if (entryUI.empty() || !Engine::Templates::Find(entryUI)) return nullptr;
    const auto prototype = Engine::Templates::Prototype(entryUI);
    return prototype ? prototype->GetComponent<DebugPanelEntryUI>() : nullptr;
}

std::shared_ptr<UI::VirtualizedScrollItemBody>
DebugPanelUI::Emit(const std::shared_ptr<UI::VirtualizedScrollItemBody>&) {
    if (!reservedEntries.empty()) {
        // Takes the body that has waited longest. It leaves the pool even if it has been destroyed
        // meanwhile, and in that case a new one is made below.
        auto body = reservedEntries.front();
        reservedEntries.erase(reservedEntries.begin());
        if (body && body->IsAlive()) {
            body->gameObject()->SetActive(true);
            return body;
        }
    }
    if (entryUI.empty() || !Engine::Templates::Find(entryUI)) return nullptr;
    const auto object = Engine::Templates::Instantiate(entryUI, reserveRoot ? reserveRoot->transform() : nullptr);
    if (!object) return nullptr;
    object->SetName(entryUI);
    object->SetActive(true);
    return object->GetComponent<DebugPanelEntryUI>();
}

// Counterpart of Emit: the body keeps its active flag and is hidden by its inactive parent. Its
// message UI is not detached here; ClearEntry does that.
void DebugPanelUI::Remove(const std::shared_ptr<UI::VirtualizedScrollItemBody>& body) {
    if (!body || !body->IsAlive()) return;
    reservedEntries.push_back(body);
    if (reserveRoot) body->transform()->SetParent(reserveRoot->transform(), false);
}

} // namespace Korvane::DebugTools
