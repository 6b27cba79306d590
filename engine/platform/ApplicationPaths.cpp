/*
 * Resolves the content and data folders. Configure takes folder options from the command line and
 * stores them through the setters; the getters return a stored path, or work out the default anew
 * on each call when none is stored. Configure therefore has to run before any getter whose answer
 * should reflect the options. One mutex guards both stored paths.
 */
#include "engine/platform/ApplicationPaths.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace Engine {
namespace {

constexpr std::string_view gameFolder = "KMatchThree";

struct Folders {
    std::mutex lock;
    std::filesystem::path content;
    std::filesystem::path data;
};

Folders& State() {
    static Folders folders;
    return folders;
}

// A variable set to nothing counts as unset, so callers test just for an empty path.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

// With the error_code overload a missing or unreadable path gives false instead of throwing.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// The build tree holds folders named "content" that are not content folders (the content tools' own
// build folder among them); the one a tool or the game reads has the catalogues' "Data" folder.
bool IsContentFolder(const std::filesystem::path& path) { return IsFolder(path / "Data"); }

std::filesystem::path DefaultContentFolder() {
    // Taken as given, without the "Data" check that the folders near the executable must pass.
    if (auto folder = FromEnvironment("KMATCHTHREE_CONTENT_DIR"); !folder.empty()) return folder;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // For /opt/game/bin/app this tries /opt/game/bin/content, then /opt/game/content.
        const std::filesystem::path beside = executable.parent_path() / "content";
        if (IsContentFolder(beside)) return beside;
        const std::filesystem::path above = executable.parent_path().parent_path() / "content";
        if (IsContentFolder(above)) return above;
    }
    return KMT_BUILD_CONTENT_DIR;
}

std::filesystem::path DefaultDataFolder() {
    if (auto folder = FromEnvironment("KMATCHTHREE_DATA_DIR"); !folder.empty()) return folder;
    // A relative XDG_DATA_HOME is skipped, since its meaning would depend on the working
    // directory.
    if (auto base = FromEnvironment("XDG_DATA_HOME"); !base.empty() && base.is_absolute()) return base / gameFolder;
    if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / gameFolder;
    return std::filesystem::current_path() / gameFolder;
}

} // namespace

std::vector<std::string> ApplicationPaths::Configure(int argc, const char* const* argv) {
    std::vector<std::string> rest;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument != "--content-dir" && argument != "--data-dir") {
            rest.emplace_back(argument);
            continue;
        }
        // Must come before argv[++index] reads the folder. Options handled earlier in the loop are
        // already stored when this throws.
        if (index + 1 >= argc || std::string_view(argv[index + 1]).empty())
            throw std::invalid_argument(std::string(argument) + " needs a folder");
        // The pre-increment steps onto the folder, so the loop does not return it as an argument:
        // "--data-dir /d level1" leaves just "level1".
        if (argument == "--content-dir")
            SetContentFolder(argv[++index]);
        else
            SetDataFolder(argv[++index]);
    }
    return rest;
}

std::filesystem::path ApplicationPaths::ContentFolder() {
    Folders& folders = State();
    std::lock_guard guard(folders.lock);
    // The result is a copy made under the lock, so a setter on another thread cannot change it
    // midway.
    return folders.content.empty() ? DefaultContentFolder() : folders.content;
}

std::filesystem::path ApplicationPaths::DataFolder() {
    Folders& folders = State();
    std::lock_guard guard(folders.lock);
    return folders.data.empty() ? DefaultDataFolder() : folders.data;
}

void ApplicationPaths::SetContentFolder(std::filesystem::path folder) {
    Folders& folders = State();
    std::lock_guard guard(folders.lock);
    folders.content = std::move(folder);
}

void ApplicationPaths::SetDataFolder(std::filesystem::path folder) {
    Folders& folders = State();
    std::lock_guard guard(folders.lock);
    folders.data = std::move(folder);
}

} // namespace Engine
