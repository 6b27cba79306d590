/*
 * Holds a process-wide list of marked texts and masks them in any text passed to Hide. Add keeps
 * the list free of duplicates and sorted by length, an order Hide relies on, and one mutex guards
 * each access.
 */
#include "framework/debug/secrets/SecretTexts.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Korvane::DebugTools {
namespace {

struct SecretState {
    std::mutex lock;
    std::vector<std::string> secrets;
};

SecretState& State() {
    static SecretState state;
    return state;
}

} // namespace

void SecretTexts::Add(std::string_view secret) {
    // An empty secret would match at every position and keep the loop in Hide from ending.
    if (secret.empty()) return;
    SecretState& state = State();
    std::lock_guard guard(state.lock);
    if (std::find(state.secrets.begin(), state.secrets.end(), secret) != state.secrets.end()) return;
    state.secrets.emplace_back(secret);
    // Longer secrets first, so a secret that contains another is hidden whole.
    std::stable_sort(state.secrets.begin(), state.secrets.end(),
                     [](const std::string& left, const std::string& right) { return left.size() > right.size(); });
}

std::string SecretTexts::Hide(std::string_view text) {
    std::string hidden(text);
    SecretState& state = State();
    std::lock_guard guard(state.lock);
    for (const std::string& secret : state.secrets) {
        // The search resumes after the three inserted characters; otherwise a secret of "*" would
        // match its own mask forever.
        for (std::size_t at = hidden.find(secret); at != std::string::npos; at = hidden.find(secret, at + 3))
            hidden.replace(at, secret.size(), "***");
    }
    return hidden;
}

void SecretTexts::Clear() {
    SecretState& state = State();
    std::lock_guard guard(state.lock);
    state.secrets.clear();
}

} // namespace Korvane::DebugTools
