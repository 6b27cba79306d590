/*
 * Turns level IDs and class names that come from stored data into a file path or a registered
 * type. Only an ID that passes the character check is put into a path, so a slash or a dot in it
 * ends in a logged refusal.
 */
#include "game/board/levels/LevelFiles.h"

#include "engine/platform/Debug.h"
#include "framework/core/types/TypeRegistry.h"
#include "game/board/levels/LevelScriptBase.h"

#include <algorithm>

namespace KMatchThree::Core {

bool LevelFiles::IsSafeID(std::string_view id) {
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

const Korvane::TypeInfo* LevelFiles::FindScriptClass(std::string_view name) {
    if (name.empty()) return nullptr;
    const auto& registry = Korvane::TypeRegistry::Instance();
    // Full and short names are matched in the same pass, so when two classes share a short name,
    // the first in registry order wins.
    for (const Korvane::TypeInfo* info : registry.FindInheritors<LevelScriptBase>(false))
        if (info->IsInstanceReady() && (info->fullName == name || info->Name() == name)) return info;
    return nullptr;
}

std::optional<std::string> LevelFiles::LevelFile(std::string_view folder, std::string_view id) {
    if (!IsSafeID(id)) {
        Engine::Debug::LogError("The level ID \"" + std::string(id) +
                                "\" may hold only letters, digits, \"-\" and \"_\"; no level file is read for it");
        return std::nullopt;
    }
    return std::string(folder) + "/level_" + std::string(id) + ".ks";
}

} // namespace KMatchThree::Core
