/*
 * Moves ladybirds over the board: the reaction gathers those standing in a slot, leaves out the
 * ones that were displaced, and lists the neighbouring chips that can be eaten. It then runs the
 * Move routines in parallel on that one shared list, from which a walker removes the slot it
 * picks. lastCoord links one turn to the next: Move writes it after a step, and the reaction
 * compares it with the current slot. Collecting is the separate way out, a turn and a wavering
 * flight.
 */
#include "game/board/ladybird/Ladybird.h"

#include "engine/loop/Time.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/core/values/KMath.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/reactions/Reactions.h"
#include "game/board/slots/Slot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KMatchThree::Core {

using Korvane::KMath;
using Korvane::Utilities::EasingFunctions;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

constexpr std::int32_t movePriority = 10;

// X is compared before Y, so a diagonal pair gives Right or Left, and two equal coordinates give
// Bottom. Move passes straight neighbours.
Side SideOf(int2 from, int2 to) {
    if (to.X() > from.X()) return Side::Right;
    if (to.X() < from.X()) return Side::Left;
    return to.Y() > from.Y() ? Side::Top : Side::Bottom;
}

float AngleOf(Side side) { return static_cast<float>(Sides::ToAngle(side)); }

// Dereferences the list, so targets must not be null; Move tests that before it calls this.
bool Listed(const Ladybird::Targets& targets, const std::shared_ptr<Slot>& slot) {
    return std::find(targets->begin(), targets->end(), slot) != targets->end();
}

} // namespace

float Ladybird::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference -340 repeats to 20, so t = 0.5 gives 360. From 0 to 270 the
    // 270 becomes -90, so t = 0.5 gives -45. The result is not wrapped back into 0..360, and an
    // exact half turn goes the positive way.
    float delta = KMath::Repeat(b - a, 360.0f);
    if (delta > 180) delta -= 360;
    return a + delta * t;
}

void Ladybird::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    Ingredient::OnAddToSpace(target);
    reaction = Reactions::Emit<LadybirdMoveReaction>(field());
    // Both ends of Range are included, as in Move's pick, so 0..3 covers the four straight sides.
    if (random()) side = Sides::straight[static_cast<std::size_t>(random()->Range(0, 3, "InitialSide"))];
    direction(AngleOf(side));
}

void Ladybird::OnChangeSlot() {
    Ingredient::OnChangeSlot();
    // Filled once and left alone on later slot changes. A fall therefore leaves the old coordinate
    // here, which is how the reaction notices it.
    if (!lastCoord && slotModule && slotModule->Slot()) lastCoord = slotModule->Center();
}

void Ladybird::Push() {
    if (const auto board = field(); board && moveExplosion) board->Explode(position(), moveExplosion);
}

Korvane::Enumerator Ladybird::Move(Targets targets) {
    const auto self = std::static_pointer_cast<Ladybird>(shared_from_this());
    const auto from = self->slotModule ? self->slotModule->Slot() : nullptr;
    if (!from || !targets) co_return;
    std::vector<std::shared_ptr<Slot>> candidates;
    // The list was made for the whole group, so a neighbour counts here if it is still listed and
    // still alive.
    for (const auto straight : Sides::straight)
        if (const auto near = (*from)[straight]; near && near->IsAlive() && Listed(targets, near))
            candidates.push_back(near);
    // Another ladybird may have taken the last neighbour: with one chip between two walkers, the
    // first to pick gets it and the second stands still.
    if (candidates.empty()) co_return;
    const auto target = candidates[static_cast<std::size_t>(
        self->random()->Range(0, static_cast<std::int32_t>(candidates.size()) - 1))];
    // Nothing is yielded between the pick and this removal, so no other Move on the same list can
    // pick the slot in between.
    targets->erase(std::find(targets->begin(), targets->end(), target));
    self->Push();
    const auto walking = self->lcAnimator ? self->lcAnimator->PlayOpenLoopClose("", "Move", "", movePriority) : nullptr;

    const float start = AngleOf(self->side);
    self->side = SideOf(from->coordinate, target->coordinate);
    const float end = AngleOf(self->side);
    for (float t = 0;;) {
        // t is the finished share of the turn. With frames of 0.2 s it goes 0.67, then 1.33, which
        // leaves the loop before a direction is set; the exact end angle is therefore set after
        // the loop.
        t += Engine::Time::DeltaTime() / turnTime;
        if (t >= 1) break;
        self->direction(LerpAngle(start, end, EasingFunctions::InCubic(t)));
        co_yield nullptr;
    }
    self->direction(end);
    // The content is looked up after the turn, not at the pick, and is removed before the walk so
    // that the slot can take the ladybird.
    if (const auto eaten = target->GetCurrentContent()) eaten->HideAndKill();

    const Engine::Vector2 origin = from->position();
    const Engine::Vector2 goal = target->position();
    for (float t = 0;;) {
        t += Engine::Time::DeltaTime() / walkTime;
        if (t >= 1) break;
        self->position(Engine::Vector2::Lerp(origin, goal, KMath::Clamp01(EasingFunctions::OutCubic(t))));
        co_yield nullptr;
    }
    self->position(goal);
    target->AddContent(self);
    // Without this the next reaction would take the ladybird's own step for a fall and skip its
    // turn.
    self->lastCoord = target->coordinate;
    // The animator is tested again because frames have passed since the clip was started.
    if (walking && self->lcAnimator) {
        Korvane::Enumerator stopping = self->lcAnimator->StopAndWait(walking);
        co_yield stopping;
    }
    if (self->lcAnimator) self->lcAnimator->PlayClip("Awake");
}

Korvane::Enumerator Ladybird::Collecting() {
    const auto self = std::static_pointer_cast<Ladybird>(shared_from_this());
    auto walking = self->lcAnimator ? self->lcAnimator->PlayOpenLoopClose("", "Move", "", movePriority) : nullptr;
    const float start = AngleOf(self->side);
    const float away = self->random()->Range(30.0f, 60.0f);
    // The heading lies 30 to 60 degrees to one side of 90: with away at 40 and a sign of -1 it is
    // 50.
    const float end = 90 + away * static_cast<float>(self->random()->Sign());
    for (float t = 0;;) {
        t += Engine::Time::DeltaTime() / turnTime;
        if (t >= 1) break;
        self->direction(LerpAngle(start, end, EasingFunctions::InCubic(t)));
        co_yield nullptr;
    }
    self->direction(end);
    self->Push();
    self->BreakParent();
    if (walking && self->lcAnimator) {
        Korvane::Enumerator stopping = self->lcAnimator->StopAndWait(walking);
        co_yield stopping;
    }
    auto flying = self->lcAnimator ? self->lcAnimator->PlayOpenLoopClose("", "Fly", "", movePriority) : nullptr;
    for (float flown = 0; flown < flightTime;) {
        const float frame = Engine::Time::DeltaTime();
        flown += frame;
        // The heading swings up to 30 degrees either way around end, one full swing taking about
        // 0.79 s (2 pi / 8). At 3 units a second, the 4 s flight covers a path of about 12 units.
        const float heading = end + 30 * std::sin(8 * flown);
        const float radians = heading * std::numbers::pi_v<float> / 180;
        self->direction(heading);
        self->position(self->position() + Engine::Vector2{std::cos(radians), std::sin(radians)} * (3 * frame));
        co_yield nullptr;
    }
    if (flying && self->lcAnimator) {
        Korvane::Enumerator stopping = self->lcAnimator->StopAndWait(flying);
        co_yield stopping;
    }
}

void Ladybird::Serialize(Korvane::Serialization::Writer& writer) const {
    Ingredient::Serialize(writer);
    writer.Write("moveExplosion", moveExplosion);
}

void Ladybird::Deserialize(const Korvane::Serialization::Reader& reader) {
    Ingredient::Deserialize(reader);
    reader.Read("moveExplosion", moveExplosion);
    // A null push is replaced by default parameters after reading.
    if (!moveExplosion) moveExplosion = std::make_shared<ExplosionParameters>();
}

Korvane::Enumerator Ladybird::LadybirdMoveReaction::React() {
    const auto self = std::static_pointer_cast<LadybirdMoveReaction>(shared_from_this());
    const auto own = self->context();
    std::vector<std::shared_ptr<Ladybird>> walkers;
    if (own)
        for (const auto& ladybird : own->GetAll<Ladybird>())
            if (ladybird->slotModule && ladybird->slotModule->Slot()) walkers.push_back(ladybird);
    // With no ladybird left in a slot the reaction ends itself for good, instead of running idle
    // after later moves.
    if (walkers.empty()) {
        self->Kill();
        co_return;
    }
    std::vector<std::shared_ptr<Ladybird>> stepping;
    for (const auto& ladybird : walkers) {
        const int2 at = ladybird->slotModule->Center();
        // Example: the last step ended at (2, 5) and the ladybird now stands at (2, 3). The new
        // place is stored and this turn is skipped; if it stays there, it walks on the next one.
        if (ladybird->lastCoord && *ladybird->lastCoord != at) {
            // It was moved since its last step (it fell): it stands still this turn.
            ladybird->lastCoord = at;
            continue;
        }
        stepping.push_back(ladybird);
    }
    // When the whole group was displaced, the run ends without asking for gravity.
    if (stepping.empty()) co_return;

    auto targets = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
    for (const auto& ladybird : stepping) {
        const auto slot = ladybird->slotModule->Slot();
        for (const auto straight : Sides::straight) {
            const auto near = (*slot)[straight];
            // A chip between two ladybirds is listed once, so removing it in Move takes it away
            // from both.
            if (!near || !near->IsAlive() || Listed(targets, near)) continue;
            const auto chip = std::dynamic_pointer_cast<Chip>(near->GetCurrentContent());
            if (chip && dynamic_cast<IDestroyable*>(chip.get())) targets->push_back(near);
        }
    }
    // Slots that hold a ladybird drop out, so one walker does not eat another.
    targets->erase(std::remove_if(targets->begin(), targets->end(),
                                  [](const auto& slot) {
                                      return std::dynamic_pointer_cast<Ladybird>(slot->GetCurrentContent()) != nullptr;
                                  }),
                   targets->end());
    std::vector<Korvane::Enumerator> steps;
    for (const auto& ladybird : stepping) steps.push_back(ladybird->Move(targets));
    Korvane::Enumerator together = Korvane::Coroutines::CoroutineExtensions::Parallel(std::move(steps));
    co_yield together;
    // Yielded after the parallel steps have finished, because the walkers leave empty slots behind
    // them.
    Korvane::Enumerator result = ReactorResultValue::Of(Reactor::Result::CompleteToGravity);
    co_yield result;
}

} // namespace KMatchThree::Core
