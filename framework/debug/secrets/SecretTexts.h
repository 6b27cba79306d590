#pragma once

#include <string>
#include <string_view>

namespace Korvane::DebugTools {

/// The texts that must never be shown by a debug tool (keys, pass phrases, tokens). Code that reads
/// a secret marks its value here; the engine-log mirror and the reports hide every marked value.
/// Safe to use from any thread.
class SecretTexts {
public:
    /// Marks a value as secret; the empty text is ignored.
    static void Add(std::string_view secret);
    /// The text with every marked value replaced by "***".
    static std::string Hide(std::string_view text);
    /// Forgets every marked value (a fresh process, for tests).
    static void Clear();
};

} // namespace Korvane::DebugTools
