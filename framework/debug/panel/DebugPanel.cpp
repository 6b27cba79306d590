/*
 * Stores logged values as entries keyed by name and group, and tells subscribers through signals
 * when something changes. LogValue finds or creates the entry, lets its present message absorb the
 * value, and otherwise asks EmitMessage for a new one from a priority-sorted list of prototypes.
 * The functions share one PanelState, whose map serves lookups while its lists keep creation
 * order. Listeners are tracked apart from the entries: logging does not consult them, and Clear
 * leaves them registered.
 */
#include "framework/debug/panel/DebugPanel.h"

#include "framework/core/extensions/SameOwner.h"
#include "framework/debug/enginelog/DebugPanelEngineLogHandler.h"
#include "framework/debug/panel/DebugPanelMessages.h"
#include "framework/debug/panel/TextHash.h"
#include "framework/debug/variables/DebugVariableMessage.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace Korvane::DebugTools {
namespace {

constexpr std::string_view untitled = "Untitled";

using Key = std::pair<std::string, std::string>;
using KeyView = std::pair<std::string_view, std::string_view>;

// Entries are found by their two texts, not by their combined hash alone: two pairs whose hashes
// collide would otherwise overwrite each other's entry.
struct KeyHash {
    using is_transparent = void;
    // Going through uint32 first keeps a negative hash from being sign-extended: on a 64-bit
    // platform -1 becomes 4294967295.
    std::size_t operator()(const KeyView& key) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(DebugPanel::Entry::Hash(key.first, key.second)));
    }
    std::size_t operator()(const Key& key) const { return (*this)(KeyView(key.first, key.second)); }
};

// Comparing as views lets a KeyView be looked up among stored Keys without building two strings;
// this needs is_transparent here and in KeyHash.
struct KeyEqual {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& left, const B& right) const {
        return std::string_view(left.first) == std::string_view(right.first) &&
               std::string_view(left.second) == std::string_view(right.second);
    }
};

// An entry sits in the map, in order and in its group's list, all sharing one object. Code that
// adds or removes an entry must touch all three, or lookups and listings disagree.
struct PanelState {
    std::unordered_map<Key, std::shared_ptr<DebugPanel::Entry>, KeyHash, KeyEqual> entries;
    std::vector<std::shared_ptr<DebugPanel::Entry>> order;
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<DebugPanel::Entry>>>> groups;
    std::vector<std::weak_ptr<const void>> listeners;
    std::vector<std::shared_ptr<DebugPanel::IMessage>> baseMessages;
    Engine::Signal<> onLog;
    Engine::Signal<const std::shared_ptr<DebugPanel::Entry>&> onNewEntry;
    Engine::Signal<const std::shared_ptr<DebugPanel::Entry>&> onNewMessage;
};

PanelState& State() {
    static PanelState state;
    return state;
}

std::string_view GroupName(std::string_view group) { return group.empty() ? untitled : group; }

std::vector<std::shared_ptr<DebugPanel::Entry>>* GroupList(std::string_view group) {
    for (auto& [name, list] : State().groups)
        if (name == group) return &list;
    return nullptr;
}

bool SameListener(const std::weak_ptr<const void>& known, const std::shared_ptr<const void>& listener) {
    return Korvane::Extensions::SameOwner(known, listener);
}

// The kinds in the order they are known; a stable sort by priority keeps that order among equals.
const std::vector<std::shared_ptr<DebugPanel::IMessage>>& BaseMessages() {
    auto& messages = State().baseMessages;
    if (messages.empty()) {
        messages = {std::make_shared<DebugPanel::NullMessage>(),
                    std::make_shared<DebugPanel::TextMessage>(),
                    std::make_shared<DebugPanel::ActionMessage>(),
                    std::make_shared<DebugVariableMessage>(),
                    std::make_shared<DebugPanelEngineLogHandler::Message>(),
                    std::make_shared<DebugPanel::OtherMessage>()};
        // Sorting happens once, when the list is first filled. OtherMessage has the largest int32
        // as its priority and must stay last, because it takes any present value and would hide
        // the kinds after it.
        std::stable_sort(messages.begin(), messages.end(), [](const auto& left, const auto& right) {
            return left->CastPriority() < right->CastPriority();
        });
    }
    return messages;
}

} // namespace

// The hash reads the members because the parameters are already moved from; it relies on hash
// being declared after name and group.
DebugPanel::Entry::Entry(std::string name, std::string group)
    : name(std::move(name)), group(std::move(group)), hash(Hash(this->name, this->group)) {}

// The product binds before the xor and wraps as unsigned. Text hashes 2 and 3 give 794 ^ 3 = 793,
// swapped 1191 ^ 2 = 1189, so name and group are not interchangeable.
std::int32_t DebugPanel::Entry::Hash(std::string_view name, std::string_view group) {
    const std::uint32_t combined =
        static_cast<std::uint32_t>(TextHash(name)) * 397u ^ static_cast<std::uint32_t>(TextHash(group));
    return static_cast<std::int32_t>(combined);
}

std::string DebugPanel::Entry::Text() const { return message ? message->ToString() : std::string(); }

void DebugPanel::LogValue(std::string_view name, std::string_view group, const DebugValue& value) {
    if (name.empty()) throw std::invalid_argument("name");
    const auto entry = GetEntry(name, group);
    // After text "a", text "b" is absorbed by the same message object and onNewMessage stays
    // quiet; the number 5 is refused, so a new message replaces the old one before the signal goes
    // out.
    if (!entry->message || !entry->message->Update(value)) {
        entry->message = EmitMessage(value);
        State().onNewMessage.Raise(entry);
    }
    State().onLog.Raise();
}

bool DebugPanel::IsActive() {
    auto& listeners = State().listeners;
    // Only weak references are held, so a view destroyed without unregistering drops out here.
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    return !listeners.empty();
}

void DebugPanel::AddListener(const std::shared_ptr<const void>& listener) {
    if (!listener) return;
    auto& listeners = State().listeners;
    for (const auto& known : listeners)
        if (SameListener(known, listener)) return;
    listeners.push_back(listener);
}

void DebugPanel::RemoveListener(const std::shared_ptr<const void>& listener) {
    std::erase_if(State().listeners, [&](const auto& known) { return SameListener(known, listener); });
}

std::shared_ptr<DebugPanel::Entry> DebugPanel::GetEntry(std::string_view name, std::string_view group) {
    group = GroupName(group);
    if (auto known = Find(name, group)) return known;
    PanelState& state = State();
    auto entry = std::make_shared<Entry>(std::string(name), std::string(group));
    state.entries.emplace(Key(entry->name, entry->group), entry);
    state.order.push_back(entry);
    if (auto* list = GroupList(group))
        list->push_back(entry);
    else
        state.groups.emplace_back(std::string(group), std::vector{entry});
    // Raised last, so a handler already finds the entry in the map and lists, though its message
    // is still null.
    state.onNewEntry.Raise(entry);
    return entry;
}

std::shared_ptr<DebugPanel::Entry> DebugPanel::Find(std::string_view name, std::string_view group) {
    const auto& entries = State().entries;
    const auto found = entries.find(KeyView(name, GroupName(group)));
    return found == entries.end() ? nullptr : found->second;
}

void DebugPanel::RemoveEntry(std::string_view name, std::string_view group) {
    group = GroupName(group);
    PanelState& state = State();
    const auto found = state.entries.find(KeyView(name, group));
    if (found == state.entries.end()) return;
    // This copy keeps the entry alive past the map erase, for the list removals below and for a
    // caller whose name or group views point into it.
    const auto entry = found->second;
    state.entries.erase(found);
    std::erase(state.order, entry);
    if (auto* list = GroupList(group)) std::erase(*list, entry);
}

void DebugPanel::RemoveGroup(std::string_view group) {
    PanelState& state = State();
    const auto found =
        std::find_if(state.groups.begin(), state.groups.end(), [&](const auto& known) { return known.first == group; });
    if (found == state.groups.end()) return;
    // Taken out before the group is erased, since the loop still needs the entries' names to find
    // their map keys.
    const auto list = std::move(found->second);
    state.groups.erase(found);
    for (const auto& entry : list) {
        state.entries.erase(Key(entry->name, entry->group));
        std::erase(state.order, entry);
    }
}

// Returns a copy, so a caller can create or remove entries while walking it.
std::vector<std::shared_ptr<DebugPanel::Entry>> DebugPanel::GetEntries() { return State().order; }

std::vector<std::shared_ptr<DebugPanel::Entry>> DebugPanel::GetEntries(std::string_view group) {
    const auto* list = GroupList(group);
    return list ? *list : std::vector<std::shared_ptr<Entry>>{};
}

void DebugPanel::Clear() {
    PanelState& state = State();
    state.entries.clear();
    state.order.clear();
    state.groups.clear();
}

std::shared_ptr<DebugPanel::IMessage> DebugPanel::EmitMessage(const DebugValue& raw) {
    for (const auto& prototype : BaseMessages())
        if (auto message = prototype->TryToEmitFor(raw)) return message;
    return nullptr;
}

// Names match exactly, case included; a group such as "Assert" gets defaultColor.
Engine::Color DebugPanel::GroupToColor(std::string_view group) {
    if (group == "Error" || group == "Exception") return errorColor;
    if (group == "System") return systemColor;
    if (group == "Warning") return warningColor;
    if (group == "Log") return logColor;
    if (group == untitled) return untitledColor;
    return defaultColor;
}

Engine::Signal<>& DebugPanel::onLog() { return State().onLog; }
Engine::Signal<const std::shared_ptr<DebugPanel::Entry>&>& DebugPanel::onNewEntry() { return State().onNewEntry; }
Engine::Signal<const std::shared_ptr<DebugPanel::Entry>&>& DebugPanel::onNewMessage() { return State().onNewMessage; }

} // namespace Korvane::DebugTools
