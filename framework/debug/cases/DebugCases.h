#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvane::DebugTools {

/// Numbered milestone traces, one case per key, printed to the engine log or the debug panel.
/// Main thread only. Operations on a key without a case throw std::out_of_range and change nothing.
class DebugCases {
public:
    /// Opens the key's case, or empties it, with the milestone "Start"; the first call also offers
    /// the two panel buttons that print every case.
    static void NewCase(std::string_view key);
    /// Appends a milestone; gives the number of milestones afterwards.
    static std::int32_t Milestone(std::string_view key, std::string_view value);
    /// Keeps only the first `milestone` milestones, then appends the value (milestone must not be negative).
    static void Milestone(std::string_view key, std::string_view value, std::int32_t milestone);
    /// Drops the key's case; nothing happens when there is none.
    static void RemoveCase(std::string_view key);
    /// The case as numbered lines "1. Start", "2. ..." joined by "\n"; the case stays.
    static std::string Release(std::string_view key);
    /// Writes the case to the engine log as a plain message.
    static void Log(std::string_view key);
    /// Shows the case in the debug panel: "case #<hash of the key>" in the group "DebugCases".
    static void PanelLog(std::string_view key);
    /// Offers the panel buttons "Log All Cases" and "PanelLog All Cases" (group "Untitled").
    static void Initialize();
    /// Forgets every case and the first-use state (a fresh process, for tests).
    static void Clear();
};

} // namespace Korvane::DebugTools
