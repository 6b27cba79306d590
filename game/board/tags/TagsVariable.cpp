/*
 * Writes and reads the tags text under one key, "tags"; both methods must use the same key to
 * round-trip.
 */
#include "game/board/tags/TagsVariable.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

void TagsVariable::Serialize(Korvane::Serialization::Writer& writer) const { writer.Write("tags", tags); }

void TagsVariable::Deserialize(const Korvane::Serialization::Reader& reader) { reader.Read("tags", tags); }

} // namespace KMatchThree::Core
