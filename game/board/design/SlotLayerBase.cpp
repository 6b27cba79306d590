/*
 * Selects which slot records of a level belong to a named layer, and reads, writes and copies such
 * layers. A chosen-slots layer first holds plain coordinates; Initialize trades them for the
 * level's own records, and from then on membership is tested by record identity or by a record's
 * current coordinate. The all-slots layer stores nothing and tests against the level's size
 * instead. GetSlots works for both, through the virtual Contains.
 */
#include "game/board/design/SlotLayerBase.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/levels/Level.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;

void SlotLayerBase::Initialize(const Level&) {}

Korvane::Extensions::Sequence<std::shared_ptr<SlotInfo>>
SlotLayerBase::GetSlots(std::shared_ptr<const Level> level) const {
    using Records = Korvane::Extensions::Sequence<std::shared_ptr<SlotInfo>>;
    // The layer must be owned by a shared_ptr: otherwise the lock gives null and the sequence is
    // empty.
    const std::shared_ptr<const SlotLayerBase> self = weak_from_this().lock();
    // Each walk asks for a fresh producer with its own index, so a sequence can be walked again
    // from the start.
    return Records([self, level] {
        return Records::Producer(
            [self, level, index = std::size_t(0)]() mutable -> std::optional<std::shared_ptr<SlotInfo>> {
                if (!self || !level) return std::nullopt;
                while (index < level->slots.size()) {
                    const auto& record = level->slots[index++];
                    if (record && self->Contains(*level, *record)) return record;
                }
                return std::nullopt;
            });
    });
}

void SlotLayerBase::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("ID", ID);
    if (isDefault) writer.Write("default", true);
}

void SlotLayerBase::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("ID", ID);
    reader.Read("default", isDefault);
}

void SlotLayerBase::CopyBaseFieldsFrom(const SlotLayerBase& from) {
    ID = from.ID;
    isDefault = from.isDefault;
}

void SlotLayer::Initialize(const Level& level) {
    // Needs the coordinates of a preceding read or copy. They are cleared at the end, so a second
    // call without a new read leaves the layer empty.
    slots.clear();
    for (const auto& record : level.slots)
        if (record && std::find(coordinates.begin(), coordinates.end(), record->coordinate) != coordinates.end())
            slots.push_back(record);
    coordinates.clear();
    bound = true;
}

bool SlotLayer::Contains(const Level&, const SlotInfo& record) const {
    return std::any_of(slots.begin(), slots.end(), [&](const auto& each) { return each.get() == &record; });
}

bool SlotLayer::Contains(const Level&, int2 coordinate) const {
    return std::any_of(slots.begin(), slots.end(),
                       [&](const auto& each) { return each && each->coordinate == coordinate; });
}

std::vector<int2> SlotLayer::WrittenCoordinates() const {
    // An unbound layer keeps what it read, so writing it loses nothing.
    if (!bound && slots.empty()) return coordinates;
    std::vector<int2> ofRecords;
    for (const auto& record : slots)
        if (record) ofRecords.push_back(record->coordinate);
    return ofRecords;
}

void SlotLayer::Serialize(Korvane::Serialization::Writer& writer) const {
    SlotLayerBase::Serialize(writer);
    writer.Write("coordinates", WrittenCoordinates());
}

void SlotLayer::Deserialize(const Korvane::Serialization::Reader& reader) {
    SlotLayerBase::Deserialize(reader);
    coordinates.clear();
    for (const int2 coordinate : reader.ReadCollection<int2>("coordinates")) coordinates.push_back(coordinate);
    bound = false;
}

bool SlotLayer::CopyFieldsFrom(const SlotLayer& from) {
    auto written = from.WrittenCoordinates();
    // One null coordinate refuses the whole copy, before any field of this layer has changed.
    if (std::any_of(written.begin(), written.end(), [](int2 each) { return each.IsNull(); })) return false;
    CopyBaseFieldsFrom(from);
    coordinates = std::move(written);
    return true;
}

bool AllSlotsLayer::Contains(const Level& level, const SlotInfo& record) const {
    return Contains(level, record.coordinate);
}

bool AllSlotsLayer::Contains(const Level& level, int2 coordinate) const {
    if (coordinate.IsNull()) return false;
    // The upper bounds are exclusive: with width 9 and height 9, (8, 8) is inside and (9, 0) is
    // not.
    return coordinate.X() >= 0 && coordinate.X() < level.width() && coordinate.Y() >= 0 &&
           coordinate.Y() < level.height();
}

} // namespace KMatchThree::Core
