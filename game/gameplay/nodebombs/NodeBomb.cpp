/*
 * Picks the pieces a node bomb strikes and runs its mixes with other chips. The registry scan
 * gives the candidates and the virtual filter narrows them by a colour that is drawn from the
 * board only when none is set yet. PrepareMixWith has to run before MixLogic, which branches on
 * the partner chip stored there and strikes from the epicentre set there. Choices that change the
 * board draw from the bomb's own generator, while flight speeds and durations draw from a separate
 * stream.
 */
#include "game/gameplay/nodebombs/NodeBomb.h"

#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/KRandomExtensions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/chips/SimpleChip.h"
#include "game/board/field/Field.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/mixes/BombEffects.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

// Null counts as not coloured, so callers may pass the content of an empty slot unchecked.
bool IsColored(const std::shared_ptr<SlotContent>& content) {
    return content && dynamic_cast<const IColored*>(content.get()) != nullptr;
}

bool HasMatchableColor(const std::shared_ptr<SlotContent>& content) {
    return IsColored(content) && content->colorInfo().IsMatchableColor();
}

// Looks both ways: "HorizontalLineBomb" gives "VerticalLineBomb" and the reverse. An ID in no pair
// gives an empty view. The views point into the static table, so they stay valid after the call.
std::string_view SiblingOf(std::string_view id) {
    for (const auto& [horizontal, vertical] : NodeBomb::lineSiblings) {
        if (id == horizontal) return vertical;
        if (id == vertical) return horizontal;
    }
    return {};
}

} // namespace

// --- targets ---

std::vector<std::shared_ptr<SlotContent>> NodeBomb::Candidates() const {
    std::vector<std::shared_ptr<SlotContent>> found;
    const auto owner = context();
    const auto registry = owner ? owner->GetArgument<Slots>() : nullptr;
    const auto mode = gameplay();
    if (!registry) return found;
    // Without a mode the date is 0, so the birth test below lets through only pieces with a
    // negative birth date.
    const std::int32_t date = mode ? mode->matchDate() : 0;
    for (const auto& [coordinate, slot] : registry->all) {
        if (!slot || !slot->IsInteractable()) continue;
        const auto content = slot->currentContent;
        if (!content || content.get() == this || !std::dynamic_pointer_cast<Chip>(content)) continue;
        // The bound is strict: at match date 5 a piece born at 4 is a candidate and one born at 5
        // is not.
        if (!dynamic_cast<const IDestroyable*>(content.get()) || content->birthDate >= date) continue;
        // A piece on its way out stays in its slot for the rest of the turn in the fast simulation and
        // only for its destroying delay in the general one: it is no target in either.
        if (content->destroying || content->destroyed) continue;
        found.push_back(content);
    }
    return found;
}

// With no candidates the filter is never called, so no colour is drawn and the bomb's generator
// does not move.
std::vector<std::shared_ptr<SlotContent>> NodeBomb::GetNodeTargets() {
    auto found = Candidates();
    std::erase_if(found, [this](const auto& content) { return !TargetFilter(content); });
    return found;
}

// Draws a piece and takes its colour, so a colour enters the pool once for each piece that wears
// it. The pool is wider than Candidates: it asks for a visible slot, not an interactable one, and
// ignores birth date and destroyability, so the drawn colour may have no target at all.
void NodeBomb::ChooseTargetColor() {
    std::vector<std::shared_ptr<SlotContent>> coloured;
    const auto owner = context();
    if (const auto registry = owner ? owner->GetArgument<Slots>() : nullptr)
        for (const auto& [coordinate, slot] : registry->all)
            if (slot && slot->visible() && HasMatchableColor(slot->currentContent) &&
                !slot->currentContent->destroying && !slot->currentContent->destroyed)
                coloured.push_back(slot->currentContent);
    // When nothing is picked the colour stays None, and the next filter call tries again.
    if (const auto picked = Korvane::Utilities::KRandomExtensions::GetRandom(coloured, random()))
        targetColor = picked->colorInfo();
}

bool NodeBomb::TargetFilter(const std::shared_ptr<SlotContent>& content) {
    // A colour already set, by an earlier draw or by PrepareMixWith, is kept, so all targets of
    // one strike share it.
    if (targetColor.type == ItemColor::None) ChooseTargetColor();
    return IsColored(content) && content->colorInfo().IsMatchWith(targetColor);
}

// Never reads targetColor, so no draw happens here and a mix partner's colour has no effect on the
// choice.
bool ColorNodeBomb::TargetFilter(const std::shared_ptr<SlotContent>& content) {
    return IsColored(content) && content->colorInfo().IsMatchWith(colorInfo());
}

void NodeBomb::OnReachedTheTarget(const std::shared_ptr<LevelContent>&, const std::shared_ptr<Slot>& target,
                                  const std::shared_ptr<HitContext>& context) {
    if (target) target->HitAndScore(context);
}

// --- node effects ---

Korvane::Utilities::KRandom& NodeBomb::FlightRandom() {
    if (!flightRandom) {
        // Made on first use and kept, so successive flights continue one stream. A bomb without a
        // generator gets one built from a constant.
        const auto& own = random();
        flightRandom = own ? own->NewRandom(std::string("Flights")) : std::make_shared<Korvane::Utilities::KRandom>(1);
    }
    return *flightRandom;
}

DestroyingEffectCallbacks NodeBomb::NodeEffectSetup() {
    auto flight = std::make_shared<LinearFlightRecord>();
    const float speed = FlightRandom().Range(6.0f, 9.0f);
    // Equal bounds and no acceleration hold the flight at the one speed drawn above.
    flight->speedMin = speed;
    flight->speedMax = speed;
    flight->acceleration = 0;
    return {flight};
}

DestroyingEffectCallbacks ColorNodeBomb::NodeEffectSetup() {
    auto flight = std::make_shared<CurveFlightRecord>();
    flight->duration = FlightRandom().Range(0.2f, 0.3f);
    return {flight, std::make_shared<RepaintRecord>(colorInfo())};
}

// --- mixes ---

void NodeBomb::PrepareMixWith(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) {
    secondMixChip = second;
    // An uncoloured partner leaves the colour as it was; if that is None, the first filter call
    // draws one.
    if (HasMatchableColor(second)) targetColor = second->colorInfo();
    const Engine::Vector2 offset = centre ? centre->localPosition() : Engine::Vector2{};
    // The squared length is compared, so an offset under 0.00001 counts as resting in place and
    // the centre chip's slot is the epicentre. An offset of (0.5, 0) gives 0.25, and the second
    // chip's slot is taken instead.
    const auto& source = offset.x * offset.x + offset.y * offset.y < 1e-10f ? centre : second;
    const auto slot = source && source->slotModule ? source->slotModule->Slot() : nullptr;
    // With no slot found, the bomb's own slot module serves as the epicentre.
    hit->Initialize(slot ? slot->GetTempModule() : slotModule, context());
}

Korvane::Enumerator NodeBomb::MixLogic() {
    Korvane::Enumerator acting = Acting();
    co_yield acting;
    // Asked before the power-up branch because a node bomb is a BombChipBase too and would match
    // there.
    if (std::dynamic_pointer_cast<NodeBombBase>(secondMixChip)) {
        // The unfiltered candidates go in, so pieces of every colour are struck.
        Korvane::Enumerator strike = Strike(Candidates(), OwnReach());
        co_yield strike;
    } else if (const auto powerUp = std::dynamic_pointer_cast<BombChipBase>(secondMixChip)) {
        Korvane::Enumerator turning = TurnChipsIntoPowerUps(powerUp);
        co_yield turning;
    } else if (HasMatchableColor(secondMixChip)) {
        targetColor = secondMixChip->colorInfo();
        Korvane::Enumerator strike = Strike(GetNodeTargets(), OwnReach());
        co_yield strike;
    } else {
        Korvane::Enumerator explosion = BombChipBase::Destroying();
        co_yield explosion;
    }
    // Skipped when the bomb is already marked as destroying.
    if (!destroying) HideAndKill();
}

Korvane::Enumerator NodeBomb::TurnChipsIntoPowerUps(std::shared_ptr<BombChipBase> powerUp) {
    // Each target draws one of these records: two for a line bomb whose sibling prototype is
    // found, one otherwise.
    std::vector<std::shared_ptr<ContentInfo>> records{std::make_shared<ContentInfo>(powerUp)};
    if (const auto sibling = SiblingOf(powerUp->ID()); !sibling.empty())
        if (auto prototype = LevelContent::GetItem<BombChipBase>(sibling))
            records.push_back(std::make_shared<ContentInfo>(std::move(prototype)));
    // Shared between the reach action, which fills both lists as flights land, and this coroutine.
    // Both grow together, so an index names a bomb and the hit that made it.
    const auto made = std::make_shared<std::vector<std::shared_ptr<BombChipBase>>>();
    const auto struck = std::make_shared<std::vector<std::shared_ptr<HitContext>>>();
    const std::weak_ptr<NodeBomb> self = std::static_pointer_cast<NodeBomb>(shared_from_this());
    NodeBombHit::ReachAction reach = [self, records, made, struck](const std::shared_ptr<LevelContent>&,
                                                                   const std::shared_ptr<Slot>& target,
                                                                   const std::shared_ptr<HitContext>& context) {
        const auto bomb = self.lock();
        if (!bomb || !target) return;
        std::shared_ptr<BombChipBase> clone;
        // A chained slot gets no clone and takes an ordinary hit below.
        if (!target->IsChained()) {
            const auto record = Korvane::Utilities::KRandomExtensions::GetRandom(records, bomb->random());
            clone = std::dynamic_pointer_cast<BombChipBase>(
                Korvane::Serialization::ISerializableExtensions::Clone(record->Reference));
            // The colour is read while the old chip still holds the slot, since the clone inherits
            // it.
            if (const ItemColorInfo colour = target->GetCurrentColor(); clone && colour.IsKnown()) {
                ColoredVariable variable;
                variable.info = colour;
                clone->SetupVariable(variable);
            }
        }
        // Only a SimpleChip is replaced; any other piece is hit instead, and the clone is dropped.
        const auto chip = std::dynamic_pointer_cast<SimpleChip>(target->currentContent);
        const auto board = bomb->field();
        if (clone && chip && board) {
            // The old chip leaves before the clone enters the same slot.
            chip->HideAndKill();
            board->AddContent(clone);
            target->AddContent(clone);
            clone->localPosition(Engine::Vector2{});
            made->push_back(clone);
            struck->push_back(context);
        } else {
            target->HitAndScore(context);
        }
    };
    auto targets = GetNodeTargets();
    // The partner may pass the colour filter itself, and must not be turned or struck as a target.
    std::erase(targets, std::static_pointer_cast<SlotContent>(secondMixChip));
    Korvane::Enumerator strike = Strike(std::move(targets), std::move(reach));
    co_yield strike;
    // Every target is turned before any power-up goes off: one going off at once would strike targets
    // still waiting for their turn, and which those are would follow the flights. They go off together,
    // in firing order, once the last one's clip has played and the turn's other hits have landed: each
    // after its own clip would let the sweeps of the early ones reach the late ones first, and the
    // clips would let the other hits reach them first, which happens only where clips play.
    const auto board = field();
    while (std::any_of(made->begin(), made->end(),
                       [](const auto& bomb) {
                           return bomb && bomb->IsAlive() && bomb->lcAnimator && bomb->lcAnimator->IsPlaying();
                       }) ||
           (board && AnotherHitLands(*board, this)))
        co_yield nullptr;
    // Life is checked again at each step, as a bomb set off earlier in the loop may have ended a
    // later one.
    for (std::size_t index = 0; index < made->size(); ++index)
        if ((*made)[index] && (*made)[index]->IsAlive()) (*made)[index]->BombByRainbow((*struck)[index]);
    // Holds the mix open until every made bomb is gone, so MixLogic removes this bomb only
    // afterwards. It polls every 0.1 s, or at each resume when there is no clock.
    while (true) {
        std::erase_if(*made, [](const auto& bomb) { return !bomb || !bomb->IsAlive(); });
        if (made->empty()) break;
        if (const auto clock = time()) {
            Korvane::Enumerator pause = clock->Wait(0.1f);
            co_yield pause;
        } else {
            co_yield nullptr;
        }
    }
}

// --- record ---

void NodeBomb::Serialize(Korvane::Serialization::Writer& writer) const {
    // The base keys come first; the target colour and the mix partner are not written here.
    NodeBombBase::Serialize(writer);
    writer.Write("MixPriority", mixPriority);
}

void NodeBomb::Deserialize(const Korvane::Serialization::Reader& reader) {
    NodeBombBase::Deserialize(reader);
    reader.Read("MixPriority", mixPriority);
}

} // namespace KMatchThree::Core
