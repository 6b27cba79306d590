/*
 * Keeps the panel's entries and active flag in one process-wide state, and each access to it is
 * made under that state's lock. Both forms of Log end in Store, which updates the entry of the
 * same group and name or appends a new one, so the vector keeps first-logged order. Readers get
 * copies, so an entry can be used, or its action run, after the lock is released.
 */
#include "framework/debug/DebugPanel.h"

#include <stdexcept>

namespace Korvane::DebugTools {
namespace {

struct PanelState {
    std::mutex lock;
    std::vector<DebugPanel::Entry> entries;
    bool active = false;
};

PanelState& State() {
    static PanelState state;
    return state;
}

// Store and Find both go through this, so an empty group and "Untitled" address the same entry.
std::string GroupName(std::string_view group) { return group.empty() ? "Untitled" : std::string(group); }

} // namespace

void DebugPanel::Log(std::string_view name, std::string_view group, std::function<void()> action) {
    Store(name, group, {}, std::move(action));
}

void DebugPanel::Store(std::string_view name, std::string_view group, std::string value, std::function<void()> action) {
    if (name.empty()) throw std::invalid_argument("name");
    PanelState& state = State();
    const std::string groupName = GroupName(group);
    std::lock_guard guard(state.lock);
    for (Entry& entry : state.entries) {
        if (entry.group == groupName && entry.name == name) {
            // Value and action are replaced together: logging a value over an action entry drops
            // the action, and the other way round.
            entry.value = std::move(value);
            entry.action = std::move(action);
            return;
        }
    }
    state.entries.push_back({groupName, std::string(name), std::move(value), std::move(action)});
}

std::optional<DebugPanel::Entry> DebugPanel::Find(std::string_view name, std::string_view group) {
    PanelState& state = State();
    const std::string groupName = GroupName(group);
    std::lock_guard guard(state.lock);
    for (const Entry& entry : state.entries)
        if (entry.group == groupName && entry.name == name) return entry;
    return std::nullopt;
}

std::vector<DebugPanel::Entry> DebugPanel::Entries() {
    PanelState& state = State();
    std::lock_guard guard(state.lock);
    return state.entries;
}

void DebugPanel::Clear() {
    PanelState& state = State();
    std::lock_guard guard(state.lock);
    state.entries.clear();
    state.active = false;
}

bool DebugPanel::IsActive() {
    PanelState& state = State();
    std::lock_guard guard(state.lock);
    return state.active;
}

void DebugPanel::SetActive(bool value) {
    PanelState& state = State();
    std::lock_guard guard(state.lock);
    state.active = value;
}

} // namespace Korvane::DebugTools
