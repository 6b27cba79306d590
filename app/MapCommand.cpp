/*
 * Parses the map options and applies them to the running game. Parsing yields a value or none and
 * changes nothing; Record writes wins into the player's level progress, and ScrollTo acts on maps
 * that are open at that moment. Progress meant to show on the map is therefore recorded before the
 * map opens, and scrolling comes after.
 */
#include "app/MapCommand.h"

#include "engine/scene/FieldValues.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/spaces/Space.h"
#include "game/meta/map/LevelMap.h"
#include "game/meta/map/LevelMapSpace.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/progress/LevelProgressModule.h"

#include <charconv>

namespace KMatchThree {

namespace {

std::optional<std::int32_t> WholeNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<MapCommand::Progress> MapCommand::ReadProgress(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto levels = WholeNumber(text.substr(0, colon));
    // "7:2" gives 7 levels with 2 stars. "7:" fails on its empty second part and "1:2:3" on "2:3",
    // which is not a whole number.
    const auto stars = WholeNumber(text.substr(colon + 1));
    if (!levels || !stars || *levels < 0 || *stars < 0 || *stars > 3) return std::nullopt;
    return Progress{*levels, *stars};
}

std::optional<std::vector<float>> MapCommand::ReadHeights(std::string_view text) {
    std::vector<float> heights;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        // Without a comma the length is npos, which takes the rest of the text.
        const auto height = Engine::FieldValues::ParseFloat(text.substr(0, comma));
        if (!height) return std::nullopt;
        heights.push_back(*height);
        // "40,8" gives 40 and then 8. A comma at the very end leaves an empty rest and ends the
        // loop, so "40," is accepted as one height.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    if (heights.empty()) return std::nullopt;
    return heights;
}

void MapCommand::Record(const Progress& progress) {
    const auto levels = Meta::PlayerData::levelProgress();
    // Level orders count from 1, so zero levels records nothing.
    for (std::int32_t order = 1; order <= progress.levels; ++order) levels->RecordWin(order, progress.stars);
}

void MapCommand::ScrollTo(float height) {
    for (const auto& space : Korvane::Spaces::Space::all()) {
        const auto map = std::dynamic_pointer_cast<Core::LevelMapSpace>(space);
        // Other spaces, and maps whose camera operator is not there yet, are passed over; with no
        // map open the call does nothing.
        if (!map || !map->levelMap || !map->levelMap->cameraOperator) continue;
        const auto& camera = map->levelMap->cameraOperator;
        camera->position({0, height});
        // Cropping has to follow the move, since it is the position just set that must be brought
        // inside the bounds.
        camera->Crop();
    }
}

} // namespace KMatchThree
