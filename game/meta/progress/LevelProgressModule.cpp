/*
 * Keeps a record for each finished level and answers questions by searching the list from the
 * front. A win goes through RecordWin, which compares it with the held record, stores it through
 * SetBestStar and marks the module dirty. SetBestStar alone does not mark it.
 */
#include "game/meta/progress/LevelProgressModule.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <algorithm>

namespace KMatchThree::Meta {

void LevelProgressModule::Level::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("levelNumber", levelNumber);
    writer.Write("starCount", starCount);
}

void LevelProgressModule::Level::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("levelNumber", levelNumber);
    reader.Read("starCount", starCount);
}

std::int32_t LevelProgressModule::GetLastLevel() const {
    std::int32_t last = 0;
    // Records are in the order of their adding, not sorted, so the whole list is looked at: levels
    // 1, 3, 2 give 3.
    for (const auto& level : levels) last = std::max(last, level->levelNumber);
    return last;
}

bool LevelProgressModule::IsCompletedLevel(std::int32_t order) const { return GetLevel(order) != nullptr; }

// The returned record is the one in the list, so a change to it changes the progress without
// marking the module dirty.
std::shared_ptr<LevelProgressModule::Level> LevelProgressModule::GetLevel(std::int32_t order) const {
    for (const auto& level : levels)
        if (level->levelNumber == order) return level;
    return nullptr;
}

std::int32_t LevelProgressModule::GetBestStar(std::int32_t order) const {
    const auto level = GetLevel(order);
    return level ? level->starCount : 0;
}

void LevelProgressModule::SetBestStar(std::int32_t order, std::int32_t starCount) {
    auto level = GetLevel(order);
    if (!level) {
        level = std::make_shared<Level>();
        level->levelNumber = order;
        levels.push_back(level);
    }
    level->starCount = starCount;
}

bool LevelProgressModule::RecordWin(std::int32_t order, std::int32_t starCount) {
    // The completion test is needed because a missing record also reads as 0 stars. A first win
    // with 0 stars is recorded; after 2 stars, another 2 is refused and 3 is recorded.
    if (IsCompletedLevel(order) && starCount <= GetBestStar(order)) return false;
    SetBestStar(order, starCount);
    SetDirty();
    return true;
}

void LevelProgressModule::Serialize(Korvane::Serialization::Writer& writer) const { writer.Write("levels", levels); }

void LevelProgressModule::Deserialize(const Korvane::Serialization::Reader& reader) {
    levels.clear();
    // Empty entries are left out because the searches use each record without a null check.
    for (const auto& level : reader.ReadCollection<std::shared_ptr<Level>>("levels"))
        if (level) levels.push_back(level);
}

} // namespace KMatchThree::Meta
