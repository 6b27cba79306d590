/*
 * Walks the field's slot registry once, measures how far each slot's chip stands from the centre
 * and hands those in reach a push that fades to nothing at the edge. It keeps no state of its own:
 * the effect lives on only in the chips, through AddImpuls.
 */
#include "game/board/physics/ChipExplosion.h"

#include "framework/core/contexts/LiveContext.h"
#include "game/board/chips/Chip.h"
#include "game/board/field/Field.h"
#include "game/board/physics/ExplosionParameters.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

namespace KMatchThree::Core {

void ChipExplosion::Explode(const std::shared_ptr<Field>& field, Engine::Vector2 centre,
                            const std::shared_ptr<ExplosionParameters>& parameters) {
    if (!field || !parameters || !field->fieldContext) return;
    if (field->simulation && !field->simulation->AllowEffects()) return;
    // A zero radius would divide zero by zero below and spread NaN into every icon it reaches.
    if (!(parameters->radius > 0)) return;
    const auto registry = field->fieldContext->GetArgument<Slots>();
    if (!registry) return;
    // The radius counts in multiples of Slot::Offset; the product is compared with distances
    // between chip positions.
    const float reach = parameters->radius * Slot::Offset;
    for (const auto& [coordinate, slot] : registry->all) {
        if (!slot) continue;
        const auto chip = std::dynamic_pointer_cast<Chip>(slot->GetCurrentContent());
        if (!chip) continue;
        const Engine::Vector2 away = chip->position() - centre;
        const float distance = away.magnitude();
        if (distance > reach || distance == 0) continue;
        const float falloff = (reach - distance) / reach;
        // The vector away is not normalised, so distance counts twice: with reach 3 and force 1, a
        // chip at 1 gets 1 * (2/3)^2 = 0.44 and one at 2 gets 2 * (1/3)^2 = 0.22.
        chip->AddImpuls(away * parameters->force * (falloff * falloff));
    }
}

} // namespace KMatchThree::Core
