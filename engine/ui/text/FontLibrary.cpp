/*
 * Resolves font names to fonts, loading files on demand and keeping the results in one shared map.
 * Find looks in that map before it scans the font folders, so a registered font takes precedence
 * over a file of the same name. Names merges both sources, while NameOf knows only fonts that are
 * in the map.
 */
#include "engine/ui/text/FontLibrary.h"

#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace Engine::UI {
namespace {

struct LibraryState {
    std::map<std::string, std::shared_ptr<Font>> loaded;
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

/// Every font file by name: the system's DejaVu files, then the content's own (which win).
std::map<std::string, std::filesystem::path> Files() {
    // Built from disk on each call, so font files added while running are seen. A later folder
    // overwrites an equal name from an earlier one, which makes the folder order matter.
    std::map<std::string, std::filesystem::path> files;
    const std::filesystem::path folders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                             "/usr/share/fonts/TTF", ApplicationPaths::ContentFolder() / "Fonts"};
    for (const auto& folder : folders) {
        // With the error code a folder that does not exist yields an empty iteration instead of an
        // exception.
        std::error_code error;
        for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
            const auto& path = item.path();
            if (path.extension() != ".ttf") continue;
            const std::string stem = path.stem().string();
            // System folders contribute only names that begin with "DejaVu"; the content folder
            // contributes all its ".ttf" files.
            if (folder.string().find("/usr/share") == 0 && stem.rfind("DejaVu", 0) != 0) continue;
            files[stem] = path;
        }
    }
    return files;
}

} // namespace

std::shared_ptr<Font> FontLibrary::Find(const std::string& name) {
    auto& loaded = State().loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    const auto files = Files();
    const auto file = files.find(name);
    if (file == files.end()) {
        Debug::LogError("Unknown font: " + name);
        return nullptr;
    }
    auto font = Font::Load(file->second.string());
    // Failed loads are not stored, so the next call tries the file again.
    if (font) loaded.emplace(name, font);
    return font;
}

std::vector<std::string> FontLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Files()) names.push_back(entry.first);
    // Adds fonts registered without a file. A font loaded from a file is in both sources, hence
    // the duplicate check, and the additions at the end make the sort necessary.
    for (const auto& entry : State().loaded)
        if (std::find(names.begin(), names.end(), entry.first) == names.end()) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

// Labels that already hold the replaced font keep it, as only the map's pointer changes.
void FontLibrary::Register(const std::string& name, std::shared_ptr<Font> font) {
    State().loaded[name] = std::move(font);
}

// Compares pointers, not font contents. A font stored under several names gives the alphabetically
// first.
std::string FontLibrary::NameOf(const std::shared_ptr<Font>& font) {
    for (const auto& entry : State().loaded)
        if (entry.second == font) return entry.first;
    return {};
}

} // namespace Engine::UI
