/*
 * Keeps one lock state for the whole process, built on first use, which the calls here change and
 * GetAccess reads.
 */
#include "framework/ui/buttons/InputLock.h"

#include <algorithm>

namespace Korvane::UI {
namespace {

struct LockState {
    std::vector<std::string> keys;
    bool full = false;
};

LockState& State() {
    static LockState state;
    return state;
}

} // namespace

// The first key added to an open gate shuts out every other key, since a non-empty list is what
// restricts access.
void InputLock::AddPassKey(const std::string& key) {
    auto& keys = State().keys;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

void InputLock::LockEverything() {
    State().keys.clear();
    State().full = true;
}

void InputLock::Unlock() {
    State().keys.clear();
    State().full = false;
}

bool InputLock::GetAccess(std::string_view key) {
    const LockState& state = State();
    // Tested before the list, because LockEverything empties the keys and an empty list alone
    // would let everything pass.
    if (state.full) return false;
    return state.keys.empty() || std::find(state.keys.begin(), state.keys.end(), key) != state.keys.end();
}

const std::vector<std::string>& InputLock::keys() { return State().keys; }

bool InputLock::full() { return State().full; }

} // namespace Korvane::UI
