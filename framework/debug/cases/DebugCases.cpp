/*
 * Keeps a list of milestone texts per key in a process-wide map and turns it into numbered text on
 * demand. NewCase has to come first for a key, since adding to a case or printing it goes through
 * CaseOf, which throws for a key it does not find. Release builds the text that both Log and
 * PanelLog send on. The state has no lock.
 */
#include "framework/debug/cases/DebugCases.h"

#include "engine/platform/Debug.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/debug/panel/TextHash.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace Korvane::DebugTools {
namespace {

struct CaseState {
    std::map<std::string, std::vector<std::string>, std::less<>> cases;
    bool initialized = false;
};

CaseState& State() {
    static CaseState state;
    return state;
}

// The reference points into a map node, so it stays valid while other cases are added or removed,
// until this one is erased.
std::vector<std::string>& CaseOf(std::string_view key) {
    auto& cases = State().cases;
    const auto found = cases.find(key);
    if (found == cases.end()) throw std::out_of_range("There is no debug case \"" + std::string(key) + "\"");
    return found->second;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : State().cases) keys.push_back(entry.first);
    return keys;
}

} // namespace

void DebugCases::NewCase(std::string_view key) {
    CaseState& state = State();
    // Initialize does not test the flag itself, so this check is what keeps later cases from
    // offering the buttons again.
    if (!state.initialized) Initialize();
    auto& milestones = state.cases[std::string(key)];
    milestones.clear();
    milestones.emplace_back("Start");
}

std::int32_t DebugCases::Milestone(std::string_view key, std::string_view value) {
    auto& milestones = CaseOf(key);
    milestones.emplace_back(value);
    return static_cast<std::int32_t>(milestones.size());
}

void DebugCases::Milestone(std::string_view key, std::string_view value, std::int32_t milestone) {
    // Checked before the key is looked up, so a negative count is reported even when the case does
    // not exist.
    if (milestone < 0) throw std::invalid_argument("milestone");
    auto& milestones = CaseOf(key);
    // Only ever shrinks the list. With 3 milestones, a count of 1 leaves "Start" and the value
    // becomes number 2; a count of 5 removes nothing and the value becomes number 4. A count of 0
    // drops "Start" as well.
    if (milestones.size() >= static_cast<std::size_t>(milestone))
        milestones.resize(static_cast<std::size_t>(milestone));
    milestones.emplace_back(value);
}

void DebugCases::RemoveCase(std::string_view key) {
    auto& cases = State().cases;
    if (const auto found = cases.find(key); found != cases.end()) cases.erase(found);
}

std::string DebugCases::Release(std::string_view key) {
    const auto& milestones = CaseOf(key);
    std::string text;
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        if (index > 0) text += '\n';
        text += std::to_string(index + 1) + ". " + milestones[index];
    }
    return text;
}

void DebugCases::Log(std::string_view key) { Engine::Debug::Log(Release(key)); }

void DebugCases::PanelLog(std::string_view key) {
    DebugPanel::Log("case #" + std::to_string(TextHash(key)), "DebugCases", Release(key));
}

void DebugCases::Initialize() {
    State().initialized = true;
    // The buttons walk a copy of the keys: a case printed to the log may open or drop cases.
    DebugPanel::Log("Log All Cases", DebugValue::Action([] {
                        for (const std::string& key : Keys()) Log(key);
                    }));
    DebugPanel::Log("PanelLog All Cases", DebugValue::Action([] {
                        for (const std::string& key : Keys()) PanelLog(key);
                    }));
}

void DebugCases::Clear() {
    CaseState& state = State();
    state.cases.clear();
    // Makes the next NewCase offer the panel buttons again.
    state.initialized = false;
}

} // namespace Korvane::DebugTools
