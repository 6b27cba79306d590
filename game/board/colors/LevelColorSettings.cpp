/*
 * Builds the table that turns a level's colour IDs into palette colour IDs and answers lookups and
 * random draws from it. Deserialize or CopyFieldsFrom sets the palette, Initialize then fills the
 * dictionary, and only after that do Convert and GetRandomColorID have anything to work with. The
 * three kinds of settings differ in how they choose the palette IDs, but all limit the number of
 * entries through Available.
 */
#include "game/board/colors/LevelColorSettings.h"

#include "framework/core/extensions/ExtensionsIEnumerator.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/colors/ItemColorPalette.h"

#include <algorithm>
#include <optional>
#include <string>

namespace KMatchThree::Core {
namespace {

constexpr std::int32_t levelColorCount = static_cast<std::int32_t>(ItemColorInfo::IDs.size());

// An empty ID means no palette. An ID that the catalogue doesn't find falls back to the palette
// GetItem gives without an ID, so the result can have a different ID from the one asked for.
std::shared_ptr<ItemColorPalette> ResolvePalette(const std::string& id) {
    if (id.empty()) return nullptr;
    if (auto named = LevelContent::GetItem<ItemColorPalette>(id)) return named;
    return LevelContent::GetItem<ItemColorPalette>();
}

} // namespace

std::int32_t LevelColorSettings::Convert(std::int32_t levelColorID) const {
    // With the pairs 0 to 3 and 1 to 5, level colour 1 gives 5 and level colour 2 gives -1.
    for (const auto& [level, palette] : dictionary)
        if (level == levelColorID) return palette;
    return -1;
}

std::int32_t LevelColorSettings::GetRandomColorID(Korvane::Utilities::KRandom& random) const {
    if (dictionary.empty()) return 0;
    // Count can exceed the dictionary: preset settings that list six colours over a palette of
    // four have Count 6 but four entries. The smaller number keeps the drawn index inside the
    // dictionary.
    const std::int32_t drawable = std::min(Count(), static_cast<std::int32_t>(dictionary.size()));
    if (drawable <= 0) return 0;
    return dictionary[static_cast<std::size_t>(random.Range(0, drawable - 1))].second;
}

void LevelColorSettings::Serialize(Korvane::Serialization::Writer& writer) const {
    if (colorPalette) writer.Write("palette", colorPalette->ID());
}

void LevelColorSettings::Deserialize(const Korvane::Serialization::Reader& reader) {
    colorPalette = ResolvePalette(reader.Read<std::string>("palette"));
}

std::int32_t LevelColorSettings::Available() const {
    // Without a palette this is 0, so Initialize leaves the dictionary empty. The cap at the size
    // of IDs keeps every Initialize loop inside that array.
    const auto colors = colorPalette ? static_cast<std::int32_t>(colorPalette->colors.size()) : 0;
    return std::min(colors, levelColorCount);
}

void FixedSizeColorSettings::Initialize() {
    // Overwrites the setting itself: a count of 8 with a palette of six becomes 6 and stays 6 on
    // later calls, even if a larger palette is set.
    count = std::min(count, Available());
    dictionary.clear();
    for (std::int32_t index = 0; index < count; ++index)
        dictionary.emplace_back(ItemColorInfo::IDs[static_cast<std::size_t>(index)], index);
}

void FixedSizeColorSettings::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelColorSettings::Serialize(writer);
    writer.Write("count", count);
}

void FixedSizeColorSettings::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelColorSettings::Deserialize(reader);
    reader.Read("count", count);
}

// The dictionary isn't carried over, so the copy needs its own Initialize before colours are
// looked up.
bool FixedSizeColorSettings::CopyFieldsFrom(const FixedSizeColorSettings& from) {
    // Every level start copies its script's settings; the text would write the palette's ID and the count only.
    colorPalette = ResolvePalette(from.colorPalette ? from.colorPalette->ID() : std::string());
    count = from.count;
    return true;
}

void RandomColorSettings::Initialize() {
    const std::int32_t available = Available();
    count = std::min(count, available);
    const auto generator = Korvane::Utilities::KRandom::main()->NewRandom();
    // All available colours are shuffled, not just the first count. With six available and a count
    // of 4, a shuffle of 3, 5, 0, 2, 1, 4 maps level colours 0 to 3 to 3, 5, 0 and 2, leaving 1
    // and 4 out of this run.
    const std::vector<std::int32_t> candidates(ItemColorInfo::IDs.begin(), ItemColorInfo::IDs.begin() + available);
    std::vector<std::int32_t> shuffled;
    for (const std::int32_t id : Korvane::Extensions::ExtensionsIEnumerator::Shuffle(candidates, generator))
        shuffled.push_back(id);
    dictionary.clear();
    for (std::int32_t index = 0; index < count; ++index)
        dictionary.emplace_back(ItemColorInfo::IDs[static_cast<std::size_t>(index)],
                                shuffled[static_cast<std::size_t>(index)]);
}

void PresetColorSettings::Initialize() {
    // Unlike the fixed-size settings, the list isn't cut, so Count still gives its full length.
    // The listed IDs are taken as they are, without a check against the palette's size.
    const std::int32_t used = std::min({Count(), Available(), static_cast<std::int32_t>(colorIDs.size())});
    dictionary.clear();
    for (std::int32_t index = 0; index < used; ++index)
        dictionary.emplace_back(ItemColorInfo::IDs[static_cast<std::size_t>(index)],
                                colorIDs[static_cast<std::size_t>(index)]);
}

void PresetColorSettings::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelColorSettings::Serialize(writer);
    writer.Write("IDs", colorIDs);
}

void PresetColorSettings::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelColorSettings::Deserialize(reader);
    if (reader.FindEntry("IDs")) colorIDs = reader.ReadCollection<std::int32_t>("IDs").ToVector();
}

} // namespace KMatchThree::Core
