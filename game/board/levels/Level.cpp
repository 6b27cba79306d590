/*
 * Keeps a board design within its size bounds and carries it to text, from text, or straight from
 * another design. Writing filters slot and blocking records through the area, reading replaces the
 * lists whose keys are present, and copying follows the same rules on cloned parts. Reading and
 * copying both end by initializing the layers with the finished design, so that step has to stay
 * last.
 */
#include "game/board/levels/Level.h"

#include "engine/platform/Debug.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/AreaMarks.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/design/SlotBlockType.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/records/ContentInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace KMatchThree::Core {
namespace {

using Korvane::Utilities::int2;

// The records inside the area, the first one of each coordinate.
template <class Record>
std::vector<std::shared_ptr<Record>> Distinct(const std::vector<std::shared_ptr<Record>>& records,
                                              const Korvane::Utilities::area& area) {
    Korvane::Utilities::AreaMarks taken(area);
    std::vector<std::shared_ptr<Record>> kept;
    kept.reserve(records.size());
    for (const auto& record : records) {
        // On a 6x6 board, records at (1, 1), (1, 1) and (7, 0) leave just the first: the second
        // finds its coordinate taken and the third lies outside.
        if (!record || record->coordinate.IsNull() || !area.Contains(record->coordinate)) continue;
        if (taken.Take(record->coordinate)) kept.push_back(record);
    }
    return kept;
}

// The clones of a list's parts, each field by field where its class can be; kind casts, as a design's thousands of
// records ask the runtime's cast the same few classes.
template <class Part> std::vector<std::shared_ptr<Part>> Clones(const std::vector<std::shared_ptr<Part>>& parts) {
    std::vector<std::shared_ptr<Part>> clones;
    clones.reserve(parts.size());
    // The parts are dereferenced, so the list must hold no null. CopyFieldsFrom sees to that with
    // HasEmptyPlace or Distinct. A clone that fails the cast is left out, which makes the result
    // shorter.
    for (const auto& part : parts)
        if (auto clone =
                Korvane::KindPointerCast<Part>(Korvane::Serialization::ISerializableExtensions::CloneObject(*part)))
            clones.push_back(std::move(clone));
    return clones;
}

template <class Part> bool HasEmptyPlace(const std::vector<std::shared_ptr<Part>>& parts) {
    return std::find(parts.begin(), parts.end(), nullptr) != parts.end();
}

} // namespace

std::int32_t Level::ClampSide(std::int32_t value, const char* side) {
    // Both bounds are allowed: 12 passes unchanged, 15 becomes 12 and 0 becomes 1.
    if (value >= minSize && value <= maxSize) return value;
    const std::int32_t clamped = value < minSize ? minSize : maxSize;
    Engine::Debug::LogWarning("The board " + std::string(side) + " " + std::to_string(value) + " is outside " +
                              std::to_string(minSize) + ".." + std::to_string(maxSize) + "; it becomes " +
                              std::to_string(clamped));
    return clamped;
}

// Changing a side leaves the slot records alone. Those now outside stay in memory and are filtered
// out on writing, so widening the board again before a save brings them back.
void Level::width(std::int32_t value) { size = int2(ClampSide(value, "width"), height()); }

void Level::height(std::int32_t value) { size = int2(width(), ClampSide(value, "height")); }

Korvane::Utilities::area Level::Area() const { return Korvane::Utilities::area(int2(0, 0), size); }

std::shared_ptr<SlotLayerBase> Level::DefaultLayer() const {
    for (const auto& layer : layers)
        if (layer && layer->isDefault) return layer;
    return nullptr;
}

std::shared_ptr<SlotInfo> Level::FindSlot(int2 coordinate) const {
    for (const auto& record : slots)
        if (record && record->coordinate == coordinate) return record;
    return nullptr;
}

void Level::Serialize(Korvane::Serialization::Writer& writer) const {
    const auto area = Area();
    writer.Write("size", size);
    writer.Write("gamePlay", gamePlay);
    writer.Write("physic", physic);
    writer.Write("seed", randomSeed);
    writer.Write("nullSlotBlockingType", nullSlotBlockingType);
    writer.Write("layers", layers);
    // Filtered copies are written; the design's own lists keep their duplicates and outside
    // records.
    writer.Write("slots", Distinct(slots, area));
    writer.Write("slotBlockingTypes", Distinct(slotBlockingTypes, area));
    writer.Write("extensions", extensions);
}

void Level::Deserialize(const Korvane::Serialization::Reader& reader) {
    int2 read = size;
    // A missing or null size keeps the current one. A read size of (20, 8) becomes (12, 8) with
    // one warning.
    if (reader.Read("size", read) && !read.IsNull())
        size = int2(ClampSide(read.X(), "width"), ClampSide(read.Y(), "height"));
    reader.Read("gamePlay", gamePlay);
    reader.Read("physic", physic);
    reader.Read("seed", randomSeed);
    reader.Read("nullSlotBlockingType", nullSlotBlockingType);
    // A missing key keeps the layers already held, while a key with an empty list clears them. The
    // three lists below follow the same rule.
    if (reader.FindEntry("layers")) {
        layers.clear();
        for (auto& layer : reader.ReadCollection<std::shared_ptr<SlotLayerBase>>("layers"))
            if (layer) layers.push_back(std::move(layer));
    }
    if (reader.FindEntry("slots")) {
        slots.clear();
        // Null records are dropped, but outside and duplicate coordinates are kept, so
        // LevelFileCheck can still report them.
        for (auto& record : reader.ReadCollection<std::shared_ptr<SlotInfo>>("slots"))
            if (record) slots.push_back(std::move(record));
    }
    if (reader.FindEntry("slotBlockingTypes")) {
        slotBlockingTypes.clear();
        for (auto& record : reader.ReadCollection<std::shared_ptr<SlotBlockType>>("slotBlockingTypes"))
            if (record) slotBlockingTypes.push_back(std::move(record));
    }
    if (reader.FindEntry("extensions")) {
        extensions.clear();
        for (auto& record : reader.ReadCollection<std::shared_ptr<ContentInfo>>("extensions"))
            if (record) extensions.push_back(std::move(record));
    }
    // Runs after the slots and the size are in place, since a layer is handed the whole design
    // here.
    for (const auto& layer : layers) layer->Initialize(*this);
}

bool Level::CopyFieldsFrom(const Level& from) {
    // What reading makes of an empty place in a list is left to the text.
    if (from.size.IsNull() || HasEmptyPlace(from.layers) || HasEmptyPlace(from.extensions)) return false;
    size = int2(ClampSide(from.size.X(), "width"), ClampSide(from.size.Y(), "height"));
    gamePlay = from.gamePlay;
    physic = from.physic;
    randomSeed = from.randomSeed;
    nullSlotBlockingType = from.nullSlotBlockingType;
    layers = Clones(from.layers);
    // Filtered by the source's own area, not the clamped one, just as its text would be. A source
    // 14 wide keeps a record at (13, 0) although this design becomes 12 wide.
    slots = Clones(Distinct(from.slots, from.Area()));
    slotBlockingTypes = Clones(Distinct(from.slotBlockingTypes, from.Area()));
    extensions = Clones(from.extensions);
    // The clones are initialized with this design, not with the source they came from.
    for (const auto& layer : layers) layer->Initialize(*this);
    return true;
}

} // namespace KMatchThree::Core
