/*
 * Turns the design's side flags into falling directions on the slots. The directions arrive
 * through SetupVariable and are applied when the object enters its space, so they have to be set
 * before that.
 */
#include "game/board/gravitation/Gravitation.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/values/Side.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

namespace KMatchThree::Core {

using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

void Gravitation::Apply() {
    const auto own = context();
    const auto registry = own ? own->GetArgument<Slots>() : nullptr;
    if (!registry) return;
    for (const auto& [coordinate, slot] : registry->all) {
        if (!slot) continue;
        // Stays empty for a slot without an entry, which clears its directions instead of leaving
        // earlier ones.
        std::vector<Slot::SideSlot> directions;
        if (const std::int32_t* flags = info.directions.Find(coordinate))
            for (const Side side : Sides::straight)
                if ((*flags & static_cast<std::int32_t>(side)) != 0)
                    directions.emplace_back(side, std::weak_ptr<Slot>());
        // The directions go in with empty targets, so CalculateFallingSlot has to follow
        // SetFalling.
        slot->SetFalling(std::move(directions));
        slot->CalculateFallingSlot();
    }
}

std::vector<std::type_index> Gravitation::GetVariblesTypes() const {
    auto types = LevelSlotExtension::GetVariblesTypes();
    types.emplace_back(typeid(EachSlotGravitationVariable));
    return types;
}

void Gravitation::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    LevelSlotExtension::SetupVariable(variable);
    // Other variable types pass through here too; the cast lets them leave info unchanged.
    if (const auto* directions = dynamic_cast<const EachSlotGravitationVariable*>(&variable)) info = *directions;
}

void Gravitation::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelSlotExtension::OnAddToSpace(target);
    Apply();
}

} // namespace KMatchThree::Core
