#include "game/gameplay/bonus/CompleteBonus.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

Korvane::Enumerator CompleteBonus::Logic() { co_return; }

void CompleteBonus::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelContent::Serialize(writer);
    writer.Write("feedback", feedback);
}

void CompleteBonus::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelContent::Deserialize(reader);
    reader.Read("feedback", feedback);
}

} // namespace KMatchThree::Core
