/*
 * Moves a tutorial hand over the board until the player reacts. The two Animate overloads each
 * start a coroutine on the field: one slides the hand between two slots, the other keeps it
 * tapping on a single slot. Both routines listen for completed moves through a TurnWatch and
 * advance an animation time by the level space's delta. When their loop ends they hand over to
 * Leave, which plays the closing clip if there is one and kills the hand.
 */
#include "game/levelscripts/guidedswap/HelperHand.h"

#include "engine/animation/WrapMode.h"
#include "engine/scene/GameObject.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/core/values/KMath.h"
#include "framework/ui/animation/animator/AnimationSampler.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/field/Field.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/analysis/MatchThreeSolution.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

// Counts the field's completed moves from the moment it is made until it goes.
class TurnWatch {
public:
    explicit TurnWatch(std::shared_ptr<LevelEvents> hub) : events(std::move(hub)) {
        // The callback holds its own reference to the flag, so it never writes into a destroyed
        // watch.
        if (events) token = events->onMoveSuccess.Add([turned = turned] { *turned = true; });
    }
    // A copy would remove the same token a second time.
    TurnWatch(const TurnWatch&) = delete;
    TurnWatch& operator=(const TurnWatch&) = delete;
    // Runs when the coroutine's frame is destroyed, so a routine dropped halfway unsubscribes too.
    ~TurnWatch() {
        if (events) events->onMoveSuccess.Remove(token);
    }
    bool Turned() const { return *turned; }

private:
    std::shared_ptr<LevelEvents> events;
    std::shared_ptr<bool> turned = std::make_shared<bool>(false);
    Korvane::Event<>::Token token{};
};

// Zero without a level space or its clock, so the hand stands still instead of failing.
float FrameDelta(const std::shared_ptr<Field>& field) {
    const auto space = field ? field->levelSpace() : nullptr;
    return space && space->time ? space->time->Delta : 0.0f;
}

} // namespace

// At t = 1.5 the ping-pong gives 0.5 and the easing 0.5, so between x = 0 and x = 10 the hand is
// at 5 on its way back; t = 2 puts it at a again.
Engine::Vector2 HelperHand::SwapPosition(Engine::Vector2 a, Engine::Vector2 b, float t) {
    using Korvane::Utilities::EasingFunctions;
    const float eased = Korvane::KMath::Clamp01(EasingFunctions::InOutCubic(Engine::WrapTime::PingPong(t, 1)));
    return {a.x + (b.x - a.x) * eased, a.y + (b.y - a.y) * eased};
}

float HelperHand::TimeSpeed() const {
    const auto sampler = Sampler();
    const float length = sampler ? sampler->Length() : 0.0f;
    // A clip of length 2 gives 3 / 2 * 0.5 = 0.75 per second; no sampler or a zero length gives
    // 1.5 and avoids dividing by zero.
    const float speed = length > 0 ? 3.0f / length : 3.0f;
    return speed * 0.5f;
}

std::shared_ptr<Korvane::AnimationSampler> HelperHand::Sampler() const {
    const auto object = gameObject();
    return object ? object->GetComponentInChildren<Korvane::AnimationSampler>(true) : nullptr;
}

std::shared_ptr<Korvane::ContentAnimator> HelperHand::Animator() const {
    const auto object = gameObject();
    return object ? object->GetComponent<Korvane::ContentAnimator>() : nullptr;
}

void HelperHand::Place(Engine::Vector2 local) {
    if (const auto own = transform()) own->SetLocalPosition({local.x, local.y, 0});
}

void HelperHand::Animate(MatchThreeMove move, const std::shared_ptr<Field>& field) {
    if (!field || !field->coroutine) return;
    Korvane::Coroutines::CoroutineExtensions::Run(SwapRoutine(move, field), field->coroutine.get());
}

void HelperHand::Animate(const std::shared_ptr<Slot>& slot, const std::shared_ptr<Field>& field) {
    // Cleared here because Rollout resets nothing: a reused hand that was ended before would
    // otherwise leave at once.
    IsEndHelp = false;
    if (!field || !field->coroutine) return;
    Korvane::Coroutines::CoroutineExtensions::Run(TapRoutine(slot, field), field->coroutine.get());
}

// Takes the move and the field by value, so the coroutine's frame keeps its own copies across the
// yields.
Korvane::Enumerator HelperHand::SwapRoutine(MatchThreeMove move, std::shared_ptr<Field> field) {
    auto slotA = field->slots ? field->slots->FindSlot(move.A) : nullptr;
    auto slotB = field->slots ? field->slots->FindSlot(move.B) : nullptr;
    if (!slotA || !slotB) co_return;
    // The hand starts from the chip that moves into the match, not from the one the match already holds.
    if (move.solution) {
        const auto& matched = move.solution->contents;
        const bool aMatched = std::any_of(matched.begin(), matched.end(), [&](const auto& content) {
            return content && slotA->currentContent == content;
        });
        if (aMatched) std::swap(slotA, slotB);
    }
    const Engine::Vector2 a = Slot::PositionOf(slotA->coordinate);
    const Engine::Vector2 b = Slot::PositionOf(slotB->coordinate);
    Place(a);
    const TurnWatch turns(field->events);
    if (const auto animator = Animator()) animator->Play("Show");
    const auto sampler = Sampler();
    const float step = TimeSpeed();
    float t = 0;
    while (!turns.Turned() && !PuzzleRun::skipTutorial && !PuzzleRun::swapHelpEnd) {
        Place(SwapPosition(a, b, t));
        // A slide there and back takes 2 units of t, so t * 0.5 runs the sampler from 0 to 1 once
        // per round trip; t = 3 gives 0.5.
        if (sampler) sampler->Time(Korvane::KMath::Repeat(t * 0.5f, 1.0f));
        co_yield nullptr;
        t += FrameDelta(field) * step;
    }
    Korvane::Enumerator leave = Leave();
    co_yield leave;
}

Korvane::Enumerator HelperHand::TapRoutine(std::shared_ptr<Slot> slot, std::shared_ptr<Field> field) {
    if (slot) Place(Slot::PositionOf(slot->coordinate));
    const TurnWatch turns(field->events);
    if (const auto animator = Animator()) animator->Play("Show");
    const auto sampler = Sampler();
    const float step = TimeSpeed();
    float t = 0;
    // PuzzleRun::swapHelpEnd is not watched here: a finished guided swap leaves it true, and the
    // tap would end at once.
    while (!turns.Turned() && !PuzzleRun::skipTutorial && !IsEndHelp) {
        if (sampler) sampler->Time(Korvane::KMath::Repeat(t * 0.5f, 1.0f));
        co_yield nullptr;
        t += FrameDelta(field) * step;
    }
    Korvane::Enumerator leave = Leave();
    co_yield leave;
}

Korvane::Enumerator HelperHand::Leave() {
    // Keeps the hand alive through the closing clip, until Kill.
    const auto self = std::static_pointer_cast<HelperHand>(shared_from_this());
    if (const auto animator = Animator(); animator && animator->HasClip("Hide")) {
        Korvane::Enumerator hide = animator->PlayAndWait("Hide");
        co_yield hide;
    }
    self->Kill();
}

} // namespace KMatchThree::Core
