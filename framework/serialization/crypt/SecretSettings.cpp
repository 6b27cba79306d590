/*
 * Looks up named secrets, each with a built-in fallback that the key file or the environment can
 * replace. The first Get fills a cache for the whole table under a lock, and later calls answer
 * from it until Reload empties it. Each value found is also passed to the debug tools before it is
 * returned.
 */
#include "framework/serialization/crypt/SecretSettings.h"

#include "engine/platform/ApplicationPaths.h"
#include "framework/debug/secrets/SecretTexts.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

namespace Korvane::Utilities {
namespace {

struct Secret {
    std::string_view name;
    std::string_view fallback;
};

// The values the shipped files and existing saves were encrypted with.
constexpr std::array<Secret, 7> secrets = {{
    {SecretSettings::Player, "Qe7VpLw3Hb9ZtRc"},
    {SecretSettings::GameSettings, "Wq9WxH2qXr2PvP2fXw8G"},
    {SecretSettings::Storage, "Tm9uPf9UlZ2iSv7NeG1d"},
    {SecretSettings::PropertyStorage, "PqLrTnEmWcXoZbDuFgKj"},
    {SecretSettings::DefaultKey, "Rk3pW9dQxT7nLm2ZbV8cHy4sJf6GqE1oNa5uYt0PwKg="},
    {SecretSettings::DefaultIV, "Hq6UnS4ePl1IoIm8Jo9CpF=="},
    {SecretSettings::GameServerKey, "k7e7g6m0x5v9o0w2r0r7c6w6b6f8e7h1"},
}};

// The lock guards both the flag and the map. The transparent std::less<> lets find take a
// string_view without building a string.
struct Cache {
    std::mutex lock;
    bool read = false;
    std::map<std::string, std::string, std::less<>> values;
};

// Built at the first call, so it is ready even for a caller that runs during static
// initialisation.
Cache& State() {
    static Cache cache;
    return cache;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

// A file that is missing or cannot be opened gives an empty map, because the first getline already
// fails.
std::map<std::string, std::string, std::less<>> ReadKeyFile() {
    std::map<std::string, std::string, std::less<>> values;
    std::ifstream file(Engine::ApplicationPaths::DataFolder() / "keys.txt");
    std::string line;
    while (std::getline(file, line)) {
        // A comment needs its # in the first column; lines without an equals sign are skipped as
        // well.
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // Only the first equals sign splits the line, so Base64 padding stays in the value: "Name
        // = AB==" gives "Name" and "AB==".
        std::string value = Trim(std::string_view(line).substr(equals + 1));
        // An empty value is ignored and does not blank out the fallback. Of several lines with the
        // same name, the last non-empty one wins.
        if (!value.empty()) values[Trim(std::string_view(line).substr(0, equals))] = std::move(value);
    }
    return values;
}

std::optional<std::string> FromEnvironment(std::string_view name) {
    std::string variable = "KMATCHTHREE_SECRET_";
    for (const char character : name)
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    const char* value = std::getenv(variable.c_str());
    // A variable set to nothing counts as unset. The text is copied at once, as later changes to
    // the environment may invalidate the pointer.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// The caller must hold cache.lock.
void ReadLocked(Cache& cache) {
    if (cache.read) return;
    cache.read = true;
    const auto file = ReadKeyFile();
    for (const Secret& secret : secrets) {
        // The sources are applied from weakest to strongest, each overwriting the one before:
        // fallback, key file, environment.
        std::string value(secret.fallback);
        if (auto found = file.find(secret.name); found != file.end()) value = found->second;
        if (auto environment = FromEnvironment(secret.name)) value = std::move(*environment);
        cache.values[std::string(secret.name)] = std::move(value);
    }
}

} // namespace

std::string SecretSettings::Get(std::string_view name) {
    Cache& cache = State();
    // Held until the result has been copied, so Reload cannot clear the map meanwhile. The mutex
    // is not recursive: nothing called from here may come back to Get or Reload.
    std::lock_guard guard(cache.lock);
    ReadLocked(cache);
    const auto found = cache.values.find(name);
    if (found == cache.values.end()) return std::string();
    // A secret that has been handed out may turn up in a message or a report; the debug tools hide it.
    DebugTools::SecretTexts::Add(found->second);
    return found->second;
}

// Searches the constant table, so it needs neither the lock nor a read of the file.
bool SecretSettings::IsKnown(std::string_view name) {
    for (const Secret& secret : secrets)
        if (secret.name == name) return true;
    return false;
}

// Strings already returned by Get are copies and keep their old values.
void SecretSettings::Reload() {
    Cache& cache = State();
    std::lock_guard guard(cache.lock);
    cache.read = false;
    cache.values.clear();
}

} // namespace Korvane::Utilities
