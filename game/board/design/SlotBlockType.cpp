/*
 * Moves one coordinate and its blocking type to and from text, or straight between records; both
 * text methods must use the same key names.
 */
#include "game/board/design/SlotBlockType.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

void SlotBlockType::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("coordinate", coordinate);
    writer.Write("blockingType", blockingType);
}

bool SlotBlockType::CopyFieldsFrom(const SlotBlockType& from) {
    // Refused before any field is set, so a declined copy leaves this record as it was.
    if (from.coordinate.IsNull()) return false;
    coordinate = from.coordinate;
    blockingType = from.blockingType;
    return true;
}

void SlotBlockType::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("coordinate", coordinate);
    reader.Read("blockingType", blockingType);
}

} // namespace KMatchThree::Core
