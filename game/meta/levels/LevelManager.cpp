#include "game/meta/levels/LevelManager.h"

#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"
#include "game/levelscripts/space/PuzzleSpaceLink.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/progress/LevelProgressModule.h"

#include <algorithm>
#include <vector>

std::int32_t LevelManager::useWorldKind = 0;
std::int32_t LevelManager::PlayingLevel = 0;

namespace {

using KMatchThree::Core::LevelScriptOrdered;
using KMatchThree::Core::LevelWorld;

std::shared_ptr<LevelWorld> WorldNamed(std::string_view name) {
    for (const auto& world : LevelWorld::all())
        if (world && world->name == name) return world;
    return nullptr;
}

std::shared_ptr<LevelScriptOrdered> LevelOfOrder(const std::shared_ptr<LevelWorld>& world, std::int32_t order) {
    if (!world) return nullptr;
    for (const auto& level : world->levels)
        if (level && level->order == order) return level;
    return nullptr;
}

// A catalogue that spreads the base levels over worlds of its own (one per map region) has no world of the base
// name: then every world of the catalogue but the alternative set's holds the base levels.
std::vector<std::shared_ptr<LevelWorld>> BaseWorlds() {
    if (auto base = WorldNamed(LevelManager::world_base_id)) return {base};
    std::vector<std::shared_ptr<LevelWorld>> worlds;
    for (const auto& world : LevelWorld::all())
        if (world && world->name != LevelManager::world_b_id) worlds.push_back(world);
    return worlds;
}

std::shared_ptr<LevelScriptOrdered> BaseLevel(std::int32_t order) {
    for (const auto& world : BaseWorlds())
        if (auto level = LevelOfOrder(world, order)) return level;
    return nullptr;
}

} // namespace

std::shared_ptr<LevelScriptOrdered> LevelManager::GetCurrentLevel(std::int32_t levelOrder) {
    if (useWorldKind == 1)
        if (auto alternative = LevelOfOrder(WorldNamed(world_b_id), levelOrder)) return alternative;
    return BaseLevel(levelOrder);
}

std::int32_t LevelManager::MaxLevel() {
    std::int32_t highest = 0;
    for (const auto& world : BaseWorlds())
        for (const auto& level : world->levels)
            if (level) highest = std::max(highest, level->order);
    return highest;
}

std::int32_t LevelManager::lastLevelOrder() { return KMatchThree::Meta::PlayerData::levelProgress()->GetLastLevel(); }

void LevelManager::SetWoldKind() { useWorldKind = 0; }

std::string LevelManager::GetLevelType() {
    switch (useWorldKind) {
    case 1:
        return "B";
    case 2:
        return "C";
    case 3:
        return "D";
    default:
        return "A";
    }
}

void LevelManager::InstallSpaceHooks() {
    // Other hooks of the level space belong to other parts of the meta game: only this one is replaced.
    auto hooks = KMatchThree::Core::PuzzleSpaceLink::hooks();
    hooks.setPlayingLevel = [](std::int32_t order) { PlayingLevel = order; };
    KMatchThree::Core::PuzzleSpaceLink::Install(std::move(hooks));
}
