#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Utilities {

/// Named once-only guards of set-up code. Main thread only.
class OnceAccess {
public:
    /// True the first time a key is asked (the key is then recorded), false every later time.
    /// Keys are exact, case-sensitive strings.
    static bool GetAccess(std::string_view key);
    /// The keys granted so far, in grant order.
    static const std::vector<std::string>& keys();
    /// Forgets every key (a fresh process, for tests).
    static void Reset();
};

} // namespace Korvane::Utilities
