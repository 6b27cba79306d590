/*
 * Saves and loads a mix recipe as three content IDs under fixed keys; the IDs are not checked
 * against the catalogue here, and writing and reading must use the same keys.
 */
#include "game/gameplay/swap/ChipMixRecipe.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

void ChipMixRecipe::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("first", first);
    writer.Write("second", second);
    writer.Write("mix", mix);
}

void ChipMixRecipe::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("first", first);
    reader.Read("second", second);
    reader.Read("mix", mix);
}

} // namespace KMatchThree::Core
