/*
 * Strikes every slot within a set distance of the epicentre. The owner calls Initialize, then
 * Prepare to choose the slots, then runs Logic, which strikes them and sums the points.
 */
#include "game/board/hits/BombHit.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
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

bool BombHit::CopyFieldsFrom(const BombHit& from) {
    distance = from.distance;
    distanceType = from.distanceType;
    // The result speaks for the nested push record alone; distance and type have been taken even
    // when it is false.
    return Korvane::Serialization::ISerializableExtensions::CopyNested(from.explosion, explosion);
}

void BombHit::Prepare() {
    const auto c = center();
    hitContext = BlastContext([this, c](Korvane::Utilities::int2 coordinate, const Slot&) {
        // With the default distance 1 and type Eight this accepts the centre and its eight
        // neighbours.
        return coordinate.DistanceTo(c, distanceType) <= distance;
    });
    // Without Prepare the group stays empty, so Logic strikes nothing and adds no points.
    hitGroup = hitContext->group;
}

Korvane::Enumerator BombHit::Logic() {
    // A missing field skips only the push and the highlight; the strikes below still happen.
    if (const auto board = field()) {
        if (epicenter) board->Explode(epicenter->Position(), explosion);
        board->Highlight(hitGroup, epicenterSlot());
    }
    for (const auto& slot : hitGroup) scorePoints += slot->Hit(hitContext);
    co_return;
}

} // namespace KMatchThree::Core
