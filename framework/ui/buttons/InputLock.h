#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvane::UI {

/// The global gate of the buttons, keyed by their context tags. Open (no keys, not full): everything
/// passes; pass-key (some keys): only those keys pass; closed (full): nothing passes, whatever keys
/// are added, until Unlock. Main thread only.
class InputLock {
public:
    /// Lets the key pass (added once).
    static void AddPassKey(const std::string& key);
    /// Closes the gate for every key.
    static void LockEverything();
    /// Opens the gate for every key.
    static void Unlock();
    /// Whether the key may pass now.
    static bool GetAccess(std::string_view key);
    /// The pass keys.
    static const std::vector<std::string>& keys();
    /// Whether the gate is closed.
    static bool full();
};

} // namespace Korvane::UI
