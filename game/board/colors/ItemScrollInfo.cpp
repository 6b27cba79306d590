/*
 * Stores the scroll direction and count under the keys "sd" and "sc", which must stay the same in
 * both methods for saved values to load.
 */
#include "game/board/colors/ItemScrollInfo.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

void ItemScrollInfo::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("sd", direction);
    writer.Write("sc", count);
}

void ItemScrollInfo::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("sd", direction);
    reader.Read("sc", count);
}

} // namespace KMatchThree::Core
