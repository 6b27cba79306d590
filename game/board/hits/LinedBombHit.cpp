/*
 * Plans a sweep of parallel lines out of an epicentre, then strikes it in distance steps. Prepare
 * moves all lines outwards together and gathers the slots, one record per line and a single hit
 * context; Logic drains the gathered slots, and the effect callback shares the line records. Logic
 * empties hitGroup as it goes, so each run needs its own Prepare beforehand.
 */
#include "game/board/hits/LinedBombHit.h"

#include "framework/serialization/text/NumberText.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

// The side turned a quarter turn counter-clockwise: the direction in which offsets lie.
int2 Across(Side side) { return Sides::ToInt2(Sides::Rotate(side, 2)); }

} // namespace

LinedBombHit::LineInfo::LineInfo(Side lineSide, std::int32_t lineOffset, float speed)
    : side(lineSide), offset(Across(lineSide) * lineOffset), hitSpeed(speed) {}

// The side has to be compared too: at offset 0 the vector is zero for every direction.
bool LinedBombHit::LineInfo::Equal(Side lineSide, std::int32_t lineOffset) const {
    return side == lineSide && offset == Across(lineSide) * lineOffset;
}

LinedBombHit::LinedBombHit() : explosion(std::make_shared<ExplosionParameters>()) {}

void LinedBombHit::Serialize(Korvane::Serialization::Writer& writer) const {
    BombHitBase::Serialize(writer);
    writer.Write("side", side);
    writer.Write("offset", waveOffset);
    writer.Write("explosion", explosion);
    writer.Write("hitSpeed", hitSpeed);
}

void LinedBombHit::Deserialize(const Korvane::Serialization::Reader& reader) {
    BombHitBase::Deserialize(reader);
    reader.Read("side", side);
    reader.Read("offset", waveOffset);
    reader.Read("explosion", explosion);
    reader.Read("hitSpeed", hitSpeed);
}

// The speed takes the detour through NumberText so that the copy holds the float its written text
// would give back. A speed that cannot be reread fails before any field is touched, while a
// failing explosion copy leaves the other fields already set.
bool LinedBombHit::CopyFieldsFrom(const LinedBombHit& from) {
    const auto speed = Korvane::Serialization::NumberText::Reread(from.hitSpeed);
    if (!speed) return false;
    side = from.side;
    waveOffset = from.waveOffset;
    hitSpeed = *speed;
    return Korvane::Serialization::ISerializableExtensions::CopyNested(from.explosion, explosion);
}

bool LinedBombHit::IsLineBreaker(const std::shared_ptr<Slot>& slot) {
    if (!slot || !slot->currentContent) return false;
    // A breaker on its way out stops no line: the fast simulation still sees it in its slot when the
    // sweep is laid out, the general one, a destroying delay later, no longer.
    const auto& content = slot->currentContent;
    return dynamic_cast<const ILineBreaker*>(content.get()) && content->BreakTheLine() && !content->destroying;
}

// Only stores strikeSelf: the epicentre's slots join the group and the context either way, and
// Logic drops them from the strike later.
void LinedBombHit::Prepare(bool strikeSelf) {
    hitSelf = strikeSelf;
    hitGroup.clear();
    // A new list rather than a cleared one, so a callback handed out earlier keeps the records it
    // was given.
    lineInfos = std::make_shared<std::vector<LineInfo>>();
    hitContext.reset();
    const int2 c = center();
    for (const auto& own : epicenterSlots()) hitGroup.push_back(own);
    const auto registry = slots();
    const auto board = field();

    std::vector<Line> lines;
    for (const Side direction : Sides::all) {
        if ((side & direction) == Side::Null) continue;
        // A waveOffset of 1 gives the offsets -1, 0 and 1, so two chosen directions make six
        // lines; a negative waveOffset makes none.
        for (std::int32_t offset = -waveOffset; offset <= waveOffset; ++offset) lines.push_back({direction, offset});
    }
    if (registry && !c.IsNull()) {
        const auto bounds = board && board->level ? board->Area() : registry->fieldArea;
        std::vector<std::shared_ptr<Slot>> excluded;
        // Every line advances one slot per d, so a once-hit piece is taken through the slot met at
        // the smallest d. Starting at 1 keeps the middle line off the centre, and the loop ends
        // because each line sooner or later leaves the bounds.
        for (std::int32_t d = 1; !lines.empty(); ++d) {
            for (auto line = lines.begin(); line != lines.end();) {
                // At d = 3, a line of offset 1 looks at the slot three steps along its direction
                // and one step beside it.
                const int2 key = c + Sides::ToInt2(line->direction) * d + Across(line->direction) * line->offset;
                const auto slot = registry->FindSlot(key);
                // A missing or excluded slot is only passed over; the line itself goes on behind
                // it.
                if (slot && !Contains(excluded, slot)) {
                    hitGroup.push_back(slot);
                    ExcludeOnceHitSlots(*slot, excluded);
                    auto info = std::find_if(lineInfos->begin(), lineInfos->end(), [&](const LineInfo& record) {
                        return record.Equal(line->direction, line->offset);
                    });
                    if (info == lineInfos->end())
                        info = lineInfos->insert(lineInfos->end(), LineInfo(line->direction, line->offset, hitSpeed));
                    // Gaps count towards the size: slots found at 1 and 3 with none at 2 give 3.
                    info->size = std::max(info->size, d);
                }
                // Tested after the slot was added, so a breaker is struck itself before it ends
                // its line. An excluded slot still stops the line if it holds a breaker.
                if (!bounds.Contains(key) || IsLineBreaker(slot))
                    line = lines.erase(line);
                else
                    ++line;
            }
        }
    }
    // Lines can cross each other or run over the epicentre's own slots, and a repeated slot would
    // be struck twice.
    hitGroup = Distinct(hitGroup);
    hitContext = HitContext::Create(context, hitGroup, HitReason::BombExplosion);
    // The hit owns the context, so the link back is weak; a strong one would keep both alive in a
    // cycle. It is empty unless a shared pointer owns the hit.
    hitContext->driver = weak_from_this();
}

Korvane::Enumerator LinedBombHit::Logic() {
    const int2 c = center();
    const auto board = field();
    if (board && hitContext) board->Highlight(hitContext->group, epicenterSlot());
    // Comes after the highlight, which therefore covers the epicentre's slots even when they are
    // not struck.
    if (!hitSelf) std::erase_if(hitGroup, [this](const std::shared_ptr<Slot>& slot) { return IsEpicenterSlot(slot); });
    const auto pool = MatchingPool::Get(context);
    // The wait for an open pool comes before the ticket is taken, so this hit holds none while it
    // waits.
    if (pool && !pool->IsOpen()) {
        Korvane::Enumerator open = pool->WaitOpen();
        if (open) co_yield open;
    }
    // A local of the routine: it goes back when the routine ends, is stopped or fails.
    const std::shared_ptr<MatchingPool::Ticket> ticket = pool ? pool->Use() : nullptr;
    // Steps follow the distance from the centre, not the d of Prepare: a slot one along and two
    // beside was found at d = 1 but is struck at step 2.
    for (std::int32_t step = 0; !hitGroup.empty(); ++step) {
        std::vector<std::shared_ptr<Slot>> struck;
        std::erase_if(hitGroup, [&](const std::shared_ptr<Slot>& slot) {
            // Without a centre every slot goes in the first step, so the walk always ends.
            if (!c.IsNull() && slot->coordinate.DistanceTo(c, int2::DistanceType::Eight) != step) return false;
            struck.push_back(slot);
            return true;
        });
        for (const auto& slot : struck) {
            Explode(explosion, *slot);
            slot->HitAndScore(hitContext);
        }
        // A step that struck nothing waits as well, such as step 0 when the epicentre is left out,
        // which keeps the sweep's pace even.
        if (Korvane::Enumerator wait = WaitStep(hitSpeed)) co_yield wait;
    }
    if (ticket) ticket->Dispose();
}

// Ask for it after Prepare, which replaces the list; a callback taken earlier does not see the new
// lines.
DestroyingEffectCallbacks LinedBombHit::GetDestroyingEffectCallbacks() const {
    auto callback = std::make_shared<LinesCallback>();
    callback->lines = lineInfos;
    return {callback};
}

} // namespace KMatchThree::Core
