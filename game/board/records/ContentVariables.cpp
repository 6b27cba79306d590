/*
 * Turns each variable of a content record into its text keys and back, and keeps a stored
 * coordinate in step with edits of the field. The variables of one record share one block, so
 * their keys must differ: the colour and the scroll variable both use "info" and would read the
 * same entry. RecordCopies.cpp repeats the rules of five of these classes field by field, so a
 * changed key or condition here must change there too.
 */
#include "game/board/records/ContentVariables.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

void ColoredVariable::Serialize(Korvane::Serialization::Writer& writer) const { writer.Write("info", info); }

void ColoredVariable::Deserialize(const Korvane::Serialization::Reader& reader) {
    // A reused variable would otherwise keep its earlier colour when the block has no "info".
    info = ItemColorInfo::Unknown;
    reader.Read("info", info);
}

void LayeredVariable::Serialize(Korvane::Serialization::Writer& writer) const { writer.Write("layers", layers); }

void LayeredVariable::Deserialize(const Korvane::Serialization::Reader& reader) { reader.Read("layers", layers); }

void CountVariable::Serialize(Korvane::Serialization::Writer& writer) const { writer.Write("count", count); }

void CountVariable::Deserialize(const Korvane::Serialization::Reader& reader) { reader.Read("count", count); }

void ContentIDVariable::Serialize(Korvane::Serialization::Writer& writer) const { writer.Write("id", id); }

void ContentIDVariable::Deserialize(const Korvane::Serialization::Reader& reader) { reader.Read("id", id); }

void CollectionSizeVariable::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("colall", colall);
    // A count of 25 with colall set is not written, so a new variable reads back with its default
    // of 10.
    if (!colall) writer.Write("colcount", colcount);
}

void CollectionSizeVariable::Deserialize(const Korvane::Serialization::Reader& reader) {
    // Read first, since it decides whether the count is looked for at all.
    reader.Read("colall", colall);
    if (!colall) reader.Read("colcount", colcount);
}

void CoordinateVariable::Serialize(Korvane::Serialization::Writer& writer) const { writer.Write("value", value); }

void CoordinateVariable::Deserialize(const Korvane::Serialization::Reader& reader) { reader.Read("value", value); }

// Calls chain: (2,3) moved to (4,3) also follows a later move from (4,3), so swapping two slots by
// two calls would bring it back.
void CoordinateVariable::MoveSlot(Korvane::Utilities::int2 from, Korvane::Utilities::int2 to) {
    if (value == from) value = to;
}

void CoordinateVariable::RemoveSlot(Korvane::Utilities::int2 coordinate) {
    if (value == coordinate) value = Korvane::Utilities::int2::Null;
}

void ScrolledVariable::Serialize(Korvane::Serialization::Writer& writer) const { writer.Write("info", info); }

void ScrolledVariable::Deserialize(const Korvane::Serialization::Reader& reader) {
    // Drops the direction and count of an earlier read.
    info = ItemScrollInfo();
    reader.Read("info", info);
}

void GeneratorIndexVariable::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("index", index);
    writer.Write("random", random);
}

void GeneratorIndexVariable::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("index", index);
    reader.Read("random", random);
}

} // namespace KMatchThree::Core
