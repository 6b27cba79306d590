/*
 * Finds the recipe for two chips by a linear walk and stores a recipe as text without its stamp,
 * since loading draws a new one.
 */
#include "game/gameplay/mixes/ChipMixRecipe.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

std::shared_ptr<ChipMixRecipe> ChipMixRecipe::Find(const std::vector<std::shared_ptr<ChipMixRecipe>>& recipes,
                                                   std::string_view a, std::string_view b) {
    // Null entries are skipped; with A+B listed before B+A, either order of IDs finds the first.
    for (const auto& recipe : recipes)
        if (recipe && recipe->Equals(a, b)) return recipe;
    return nullptr;
}

void ChipMixRecipe::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("first", first);
    writer.Write("second", second);
    writer.Write("mix", mix);
}

void ChipMixRecipe::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("first", first);
    reader.Read("second", second);
    reader.Read("mix", mix);
    stamp = NextStamp();
}

} // namespace KMatchThree::Core
