/*
 * Compares, names and stores a piece's colour, with the kind deciding throughout whether the ID
 * counts. Equality, text and serialization all skip the ID unless the kind is Known, so a value
 * written and read back compares equal even though a stray ID is lost.
 */
#include "game/board/colors/ItemColorInfo.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

const ItemColorInfo ItemColorInfo::Unknown{ItemColor::KnownRandom, 0};
const ItemColorInfo ItemColorInfo::None{ItemColor::None, 0};
const ItemColorInfo ItemColorInfo::Universal{ItemColor::Universal, 0};

bool ItemColorInfo::operator==(const ItemColorInfo& other) const {
    if (type != other.type) return false;
    // ByID(2) and ByID(3) differ, while two Universal colours are equal even with IDs 0 and 5.
    return type != ItemColor::Known || ID == other.ID;
}

std::string ItemColorInfo::ToString() const {
    if (type == ItemColor::Known) return Core::ToString(type) + "_" + std::to_string(ID);
    return Core::ToString(type);
}

void ItemColorInfo::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("t", type);
    if (type == ItemColor::Known) writer.Write("ID", ID);
}

void ItemColorInfo::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("t", type);
    // Reset first, so an object that held Known 3 and now reads None doesn't keep the 3.
    ID = 0;
    if (type == ItemColor::Known) reader.Read("ID", ID);
}

std::string ToString(ItemColor type) {
    switch (type) {
    case ItemColor::None:
        return "None";
    case ItemColor::KnownRandom:
        return "KnownRandom";
    case ItemColor::Known:
        return "Known";
    case ItemColor::Universal:
        return "Universal";
    }
    // Reached only by a number outside the enum, such as 7, which gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace KMatchThree::Core
