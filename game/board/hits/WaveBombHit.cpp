/*
 * Strikes the pieces around an epicentre in rings that grow outwards. Prepare selects them through
 * the base's BlastContext and keeps a working list, which Logic then empties ring by ring, with
 * one hit context shared by all strikes. Prepare has to come first, and again before another run.
 */
#include "game/board/hits/WaveBombHit.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

namespace KMatchThree::Core {

namespace {

// Only pieces a hit still changes are worth a place in the wave.
bool WorthStriking(const SlotContent& content) {
    // A goal piece passes even while it is being destroyed; any other piece must be destroyable
    // and not yet on its way out.
    if (dynamic_cast<const IHitUpdateGoal*>(&content)) return true;
    return dynamic_cast<const IDestroyable*>(&content) && !content.destroying;
}

} // namespace

WaveBombHit::WaveBombHit() : explosion(std::make_shared<ExplosionParameters>()) {}

void WaveBombHit::Serialize(Korvane::Serialization::Writer& writer) const {
    BombHitBase::Serialize(writer);
    writer.Write("allSlotHit", allSlotHit);
    writer.Write("distance", distance);
    writer.Write("distanceType", distanceType);
    writer.Write("explosion", explosion);
    writer.Write("hitSpeed", hitSpeed);
}

void WaveBombHit::Deserialize(const Korvane::Serialization::Reader& reader) {
    BombHitBase::Deserialize(reader);
    reader.Read("allSlotHit", allSlotHit);
    reader.Read("distance", distance);
    reader.Read("distanceType", distanceType);
    reader.Read("explosion", explosion);
    reader.Read("hitSpeed", hitSpeed);
}

void WaveBombHit::Prepare() {
    const auto c = center();
    hitContext = BlastContext([this, c](Korvane::Utilities::int2 coordinate, const Slot& slot) {
        // allSlotHit lifts only the distance limit, not the demand for a piece worth striking.
        // With distance 2, a slot at 2 is in and one at 3 is out.
        if (!allSlotHit && coordinate.DistanceTo(c, distanceType) > distance) return false;
        return slot.currentContent && WorthStriking(*slot.currentContent);
    });
    // A copy, so Logic can use it up while the context keeps the whole group for the highlight and
    // the hits.
    hitGroup = hitContext->group;
}

Korvane::Enumerator WaveBombHit::Logic() {
    const auto c = center();
    if (const auto board = field(); board && hitContext) board->Highlight(hitContext->group, epicenterSlot());
    for (std::int32_t ring = 0; !hitGroup.empty(); ++ring) {
        std::vector<std::shared_ptr<Slot>> struck;
        std::erase_if(hitGroup, [&](const std::shared_ptr<Slot>& slot) {
            // Without a centre every slot goes in the first ring, so the walk always ends.
            if (!c.IsNull() && slot->coordinate.DistanceTo(c, distanceType) != ring) return false;
            struck.push_back(slot);
            return true;
        });
        // Striking waits until the ring has left hitGroup, so nothing a hit sets off runs in the
        // middle of the removal.
        for (const auto& slot : struck) {
            Explode(explosion, *slot);
            slot->HitAndScore(hitContext);
        }
        // Empty rings pause too: with pieces only at 1 and 4, rings 2 and 3 still take their time.
        if (Korvane::Enumerator wait = WaitStep(hitSpeed)) co_yield wait;
    }
}

} // namespace KMatchThree::Core
