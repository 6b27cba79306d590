/*
 * Keeps one process-wide list of granted keys, which GetAccess searches and extends, keys exposes
 * and Reset empties.
 */
#include "framework/core/guards/OnceAccess.h"

#include <algorithm>

namespace Korvane::Utilities {
namespace {

std::vector<std::string>& Keys() {
    // Built on first use, so static initialisers elsewhere can already ask for keys.
    static std::vector<std::string> granted;
    return granted;
}

} // namespace

bool OnceAccess::GetAccess(std::string_view key) {
    std::vector<std::string>& granted = Keys();
    if (std::find(granted.begin(), granted.end(), key) != granted.end()) return false;
    granted.emplace_back(key);
    return true;
}

const std::vector<std::string>& OnceAccess::keys() { return Keys(); }

void OnceAccess::Reset() { Keys().clear(); }

} // namespace Korvane::Utilities
