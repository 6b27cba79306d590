/*
 * Stores each coordinate map as two parallel lists, one of keys and one of flags, matched by
 * index. Both variables share the same two helpers and differ only in their key names.
 */
#include "game/board/gravitation/GravitationVariables.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {
namespace {

// Keys and Values walk the same entries in the same order, which is what keeps index n of both
// lists on one entry.
void WriteMap(Korvane::Serialization::Writer& writer, const CoordinateMap& map, const char* keys, const char* values) {
    writer.Write(keys, map.Keys());
    writer.Write(values, map.Values());
}

void ReadMap(const Korvane::Serialization::Reader& reader, CoordinateMap& map, const char* keys, const char* values) {
    const auto coordinates = reader.ReadCollection<Korvane::Utilities::int2>(keys).ToVector();
    const auto flags = reader.ReadCollection<std::int32_t>(values).ToVector();
    // Assign clears the map first, so entries held before reading do not survive.
    map.Assign(coordinates, flags);
}

} // namespace

void EachSlotGravitationVariable::Serialize(Korvane::Serialization::Writer& writer) const {
    WriteMap(writer, directions, "directionKeys", "directionValues");
}

void EachSlotGravitationVariable::Deserialize(const Korvane::Serialization::Reader& reader) {
    ReadMap(reader, directions, "directionKeys", "directionValues");
}

void WallsVariable::Serialize(Korvane::Serialization::Writer& writer) const {
    WriteMap(writer, orientations, "orientationKeys", "orientationValues");
}

void WallsVariable::Deserialize(const Korvane::Serialization::Reader& reader) {
    ReadMap(reader, orientations, "orientationKeys", "orientationValues");
}

} // namespace KMatchThree::Core
