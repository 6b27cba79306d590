#include "game/board/hits/BombHit.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

namespace KMatchThree::Core {

BombHit::BombHit() : explosion(std::make_shared<ExplosionParameters>()) {}

void BombHit::Serialize(Korvane::Serialization::Writer& writer) const {
    BombHitBase::Serialize(writer);
    writer.Write("distance", distance);
    writer.Write("distanceType", distanceType);
    writer.Write("explosion", explosion);
}

void BombHit::Deserialize(const Korvane::Serialization::Reader& reader) {
    BombHitBase::Deserialize(reader);
    reader.Read("distance", distance);
    reader.Read("distanceType", distanceType);
    reader.Read("explosion", explosion);
}

void BombHit::Prepare() {
    hitGroup.clear();
    hitContext.reset();
    const auto registry = slots();
    const auto c = center();
    std::vector<std::shared_ptr<Slot>> excluded;
    if (registry && !c.IsNull()) {
        for (const auto& [coordinate, slot] : registry->all) {
            if (!slot || IsHidden(*registry, coordinate, slot)) continue;
            if (coordinate.DistanceTo(c, distanceType) > distance) continue;
            if (!Contains(excluded, slot)) hitGroup.push_back(slot);
            ExcludeOnceHitSlots(*slot, excluded);
        }
    }
    for (const auto& own : epicenterSlots()) hitGroup.push_back(own);
    hitContext = HitContext::Create(context, Distinct(hitGroup), HitReason::BombExplosion);
    hitGroup = hitContext->group;
}

Korvane::Enumerator BombHit::Logic() {
    if (const auto board = field()) {
        if (epicenter) board->Explode(epicenter->Position(), explosion);
        board->Highlight(hitGroup, epicenterSlot());
    }
    for (const auto& slot : hitGroup) scorePoints += slot->Hit(hitContext);
    co_return;
}

} // namespace KMatchThree::Core
