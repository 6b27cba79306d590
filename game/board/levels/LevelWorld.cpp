/*
 * Builds the shared list of worlds from the level catalogue. LoadCatalogue reads the text, parses
 * it and hands the result to Group, which sorts the scripts into worlds; all() then gives out the
 * list and GetLevel looks inside one world.
 */
#include "game/board/levels/LevelWorld.h"

#include "engine/platform/Debug.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/levels/LevelScriptOrdered.h"

#include <optional>

namespace KMatchThree::Core {

std::vector<std::shared_ptr<LevelWorld>>& LevelWorld::all() {
    static std::vector<std::shared_ptr<LevelWorld>> worlds;
    return worlds;
}

std::shared_ptr<LevelScriptOrdered> LevelWorld::GetLevel(std::int32_t number) const {
    if (number < 1 || number > static_cast<std::int32_t>(levels.size())) return nullptr;
    return levels[static_cast<std::size_t>(number - 1)];
}

std::vector<std::shared_ptr<LevelWorld>> LevelWorld::Group(const LevelScriptOrderedPreviews& catalogue) {
    std::vector<std::shared_ptr<LevelWorld>> worlds;
    for (const auto& script : catalogue.scripts) {
        if (!script) continue;
        std::shared_ptr<LevelWorld> world;
        // At most one world can match, since a new one is made below only when no world has the
        // name yet.
        for (const auto& each : worlds)
            if (each->name == script->worldName) world = each;
        if (!world) world = worlds.emplace_back(std::make_shared<LevelWorld>(script->worldName));
        world->levels.push_back(script);
    }
    return worlds;
}

Korvane::Enumerator LevelWorld::LoadCatalogue() {
    std::optional<std::string> text;
    Korvane::Enumerator reading = Korvane::Serialization::TextData::LoadTextProcess(
        std::string(LevelScriptOrderedPreviews::path),
        [&text](std::optional<std::string> read) { text = std::move(read); },
        Korvane::Serialization::TextCatalog::StreamingAssets);
    // The callback fills text while this routine is suspended; text lives in the coroutine frame,
    // so the captured reference stays valid across the wait.
    co_yield reading;
    LevelScriptOrderedPreviews catalogue;
    if (text && !text->empty()) Korvane::Serialization::Serializator::FromTextData(catalogue, *text);
    // Assigns into the shared list, so a reference from all() stays valid while references to its
    // elements do not.
    all() = Group(catalogue);
}

} // namespace KMatchThree::Core
