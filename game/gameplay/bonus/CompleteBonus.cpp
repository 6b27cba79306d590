/*
 * Supplies the defaults a concrete bonus builds on: a pass that ends at once, a count of usable
 * moves, and a feedback text stored after the level-content keys.
 */
#include "game/gameplay/bonus/CompleteBonus.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/goals/LevelLimitation.h"

#include <algorithm>

namespace KMatchThree::Core {

Korvane::Enumerator CompleteBonus::Logic() { co_return; }

std::int32_t CompleteBonus::GetBonusUnits(std::int32_t max) const {
    const auto target = space();
    const auto spaceContext = target ? target->context() : nullptr;
    // Starting at 0 covers a bonus with no space, context or limitation; limitations that give 3
    // and 5 yield 5, not 8.
    std::int32_t units = 0;
    if (spaceContext)
        for (const auto& limitation : spaceContext->GetAll<LevelLimitation>())
            units = std::max(units, limitation->GetUnits(max));
    return units;
}

void CompleteBonus::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelContent::Serialize(writer);
    writer.Write("feedback", feedback);
}

void CompleteBonus::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelContent::Deserialize(reader);
    reader.Read("feedback", feedback);
}

} // namespace KMatchThree::Core
