/*
 * Starts a chip mix from a recipe: it clones the catalogue's mix, sets it up around the centre
 * chip and enters it into the field. Each check that can fail comes before the first change to the
 * gameplay, so a null result leaves the match counter and the hint as they were.
 */
#include "game/gameplay/tap/ChipMixStart.h"

#include "engine/platform/Debug.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Chip.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/mixes/ChipMix.h"
#include "game/gameplay/mixes/ChipMixRecipe.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

namespace KMatchThree::Core {

std::shared_ptr<LevelContent> ChipMixStart::Start(LevelGameplay& gameplay, const ChipMixRecipe& recipe,
                                                  const std::shared_ptr<Chip>& centre,
                                                  const std::shared_ptr<Chip>& second) {
    const auto prototype = LevelContent::GetItem<ChipMix>(recipe.mix);
    if (!prototype) {
        Engine::Debug::LogError("The mix \"" + recipe.mix + "\" of \"" + recipe.firstChip() + "\" and \"" +
                                recipe.secondChip() + "\" is not a chip mix of the catalogue");
        return nullptr;
    }
    auto mix = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
    if (!mix || !centre) return nullptr;
    if (gameplay.random()) mix->random(gameplay.random()->NewRandom());
    mix->position(centre->position());
    // A centre chip that no module holds gives a mix without a slot; its position still comes from
    // the chip.
    mix->slot = centre->slotModule ? centre->slotModule->Slot() : nullptr;
    mix->SetChips(centre, second);
    gameplay.matchDate(gameplay.matchDate() + 1);
    gameplay.HideHint();
    // The mix enters the field last, when its generator, position, slot and chips are set. Without
    // a field it is still returned.
    if (const auto board = gameplay.field()) board->AddContent(mix);
    return mix;
}

} // namespace KMatchThree::Core
