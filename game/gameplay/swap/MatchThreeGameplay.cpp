/*
 * Runs the swap mode, from the finger to the end of the turn. Each finger has a tracker coroutine
 * that ends in either a click or a swap; both are started as routines on the field's core, because
 * they animate and wait. A swap tries a mix first, then bombs, then matches, and puts the chips
 * back if none applies. Turn checks are made when a move is requested and again inside the
 * routine, as the board may change in between. The swapping flag and the chips' position locks are
 * held for the length of one swap.
 */
#include "game/gameplay/swap/MatchThreeGameplay.h"

#include "engine/loop/Time.h"
#include "engine/platform/Debug.h"
#include "framework/core/input/TouchControl.h"
#include "framework/core/input/TouchStory.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/core/values/KRandom.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/text/NumberText.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/bake/ColorBake.h"
#include "game/board/events/StartedStep.h"
#include "game/board/field/Field.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/mixes/ChipMix.h"
#include "game/gameplay/swap/DragDirection.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace KMatchThree::Core {

using Korvane::Controls::TouchStory;
using Korvane::Utilities::EasingFunctions;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

// Keeps an eased ratio between 0 and 1, so an interpolated chip cannot leave the line between its
// two slots.
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The neighbours are weak pointers, and an expired one locks to null; other must therefore not be
// null, or a vanished neighbour would count as a match. Diagonal links are ignored.
bool HeldStraight(const Slot& slot, const std::shared_ptr<Slot>& other) {
    for (const auto& [side, near] : slot.nearSlot)
        if (Sides::IsStraight(side) && near.lock() == other) return true;
    return false;
}

} // namespace

// --- the finger's tracker ---

MatchThreeGameplay::TouchToSwap::TouchToSwap(const std::shared_ptr<MatchThreeGameplay>& owner) : gameplay(owner) {
    logic = Control();
}

void MatchThreeGameplay::TouchToSwap::OnTouch(const std::shared_ptr<TouchStory>& story) {
    // Stored before the coroutine moves on, because Control reads the current story each time it
    // resumes.
    touch = story;
    // Once Control has ended, further touches of this finger do nothing, so one press makes at
    // most one swap or click.
    if (ended) return;
    ended = !logic.MoveNext();
}

Korvane::Enumerator MatchThreeGameplay::TouchToSwap::Control() {
    std::shared_ptr<Slot> first;
    {
        const auto owner = gameplay.lock();
        if (!owner || !owner->IsAlive() || !touch) co_return;
        // The slot under the finger at the first step stays the origin for the whole touch. A
        // press that starts outside any slot ends the tracker.
        first = owner->PickSlot(touch->currentWorldPosition);
        if (!first) co_return;
    }
    while (true) {
        const auto owner = gameplay.lock();
        if (!owner) co_return;
        const auto board = owner->field();
        const auto space = board ? board->levelSpace() : nullptr;
        if (!space) co_return;
        // Measured from the slot's centre, not from where the finger went down: a press 0.3 to the
        // right of the centre needs only a little over 0.05 more to pass the 0.35 threshold.
        const Engine::Vector2 offset = space->clickables.GetPoint(touch->currentWorldPosition) - first->position();
        // The release is tested before the direction, so lifting the finger over the first slot is
        // a click even if the offset is beyond the threshold.
        if (touch->endTime && owner->PickSlot(touch->currentWorldPosition) == first) {
            owner->TouchClick(touch);
            co_return;
        }
        if (const Side side = DragDirection::SideOf(offset); side != Side::Null) {
            owner->SwapByPlayer(first, side);
            co_return;
        }
        // Waits for the next touch event; OnTouch resumes the loop.
        co_yield nullptr;
    }
}

// --- record ---

MatchThreeGameplay::MatchThreeGameplay()
    : swapBouncing(std::make_shared<ExplosionParameters>()), matchBouncing(std::make_shared<ExplosionParameters>()),
      selectBouncing(std::make_shared<ExplosionParameters>()) {}

void MatchThreeGameplay::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelGameplay::Serialize(writer);
    writer.Write("squares", squaresMatch);
    writer.Write("useClick", useTouchClick);
    writer.Write("swapDuration", swapDuration);
    writer.Write("swapOffset", swapOffset);
    writer.Write("swapBouncing", swapBouncing);
    writer.Write("matchBouncing", matchBouncing);
    writer.Write("selectBouncing", selectBouncing);
    writer.Write("combinations", combinations);
    writer.Write("mixes", mixes);
}

void MatchThreeGameplay::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelGameplay::Deserialize(reader);
    reader.Read("squares", squaresMatch);
    reader.Read("useClick", useTouchClick);
    reader.Read("swapDuration", swapDuration);
    reader.Read("swapOffset", swapOffset);
    ReadBouncing(reader, "swapBouncing", swapBouncing);
    ReadBouncing(reader, "matchBouncing", matchBouncing);
    ReadBouncing(reader, "selectBouncing", selectBouncing);
    ReadReplacing(reader, "combinations", combinations);
    ReadReplacing(reader, "mixes", mixes);
}

// A new setting has to be added here as well as in Serialize and Deserialize, or a copy keeps its
// own old value.
bool MatchThreeGameplay::CopyFieldsFrom(const MatchThreeGameplay& from) {
    const auto readDuration = Korvane::Serialization::NumberText::Reread(from.swapDuration);
    const auto readOffset = Korvane::Serialization::NumberText::Reread(from.swapOffset);
    // Both numbers are reread before anything is assigned, so a failure there leaves this object
    // untouched. A later failure does not: the nested copies below stop at the first one that
    // fails, with the plain fields already changed.
    if (!readDuration || !readOffset || !LevelGameplay::CopyFieldsFrom(from)) return false;
    squaresMatch = from.squaresMatch;
    useTouchClick = from.useTouchClick;
    swapDuration = *readDuration;
    swapOffset = *readOffset;
    using Korvane::Serialization::ISerializableExtensions::CopyNested;
    return CopyNested(from.swapBouncing, swapBouncing) && CopyNested(from.matchBouncing, matchBouncing) &&
           CopyNested(from.selectBouncing, selectBouncing) && CopyReplacing(from.combinations, combinations) &&
           CopyReplacing(from.mixes, mixes);
}

// --- life on the field ---

std::shared_ptr<ColorBake> MatchThreeGameplay::GetColorBake() { return std::make_shared<MatchThreeColorBake>(); }

void MatchThreeGameplay::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelGameplay::OnAddToSpace(target);
    if (events) {
        // The subscription holds the mode weakly, so the hub does not keep it alive.
        const std::weak_ptr<MatchThreeGameplay> self = std::static_pointer_cast<MatchThreeGameplay>(shared_from_this());
        startTaskToken = events->onStartTask.Add([self](const std::shared_ptr<LevelGameplayTask>& task) {
            if (const auto owner = self.lock()) owner->OnStartTask(task);
        });
    }
}

void MatchThreeGameplay::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    // The hub is copied first so that the subscription can be removed whatever the base does with
    // events on leaving.
    const auto hub = events;
    LevelGameplay::OnRemoveFromSpace(target);
    if (hub) hub->onStartTask.Remove(startTaskToken);
    startTaskToken = 0;
}

void MatchThreeGameplay::OnStartTask(const std::shared_ptr<LevelGameplayTask>& task) {
    // A selection does not outlive the move: when the level starts to wait for the player again,
    // nothing is selected.
    if (Korvane::KindCast<WaitTask>(task.get()) && slots) slots->ClearSelection();
}

void MatchThreeGameplay::SetupControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) {
    if (!touch) return;
    const std::weak_ptr<MatchThreeGameplay> self = std::static_pointer_cast<MatchThreeGameplay>(shared_from_this());
    // The three tokens are the only handles to these subscriptions. Call ClearControl with the
    // same control before setting up again, since a second setup overwrites them.
    touchBeginToken = touch->onTouchBegin.Add([self](const std::shared_ptr<TouchStory>& story) {
        if (const auto owner = self.lock()) owner->OnTouchBegin(story);
    });
    touchToken = touch->onTouch.Add([self](const std::shared_ptr<TouchStory>& story) {
        if (const auto owner = self.lock()) owner->OnTouch(story);
    });
    touchEndToken = touch->onTouchEnd.Add([self](const std::shared_ptr<TouchStory>& story) {
        if (const auto owner = self.lock()) owner->OnTouchEnd(story);
    });
}

void MatchThreeGameplay::ClearControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) {
    if (!touch) return;
    touch->onTouchBegin.Remove(touchBeginToken);
    touch->onTouch.Remove(touchToken);
    touch->onTouchEnd.Remove(touchEndToken);
}

void MatchThreeGameplay::OnDebugPipeline() {
    LevelGameplay::OnDebugPipeline();
    Korvane::DebugTools::DebugPanel::Log("Swapping", "Gameplay", swapping);
}

// --- touches ---

std::shared_ptr<Chip> MatchThreeGameplay::selectedChip() const {
    if (!slots || slots->selection.empty() || !slots->selection.front()) return nullptr;
    // Only the first selected slot counts. Content that is not a chip gives null, which callers
    // treat as no selection.
    return std::dynamic_pointer_cast<Chip>(slots->selection.front()->currentContent);
}

void MatchThreeGameplay::OnTouchBegin(const std::shared_ptr<TouchStory>& touch) {
    if (!touch) return;
    // Replaces whatever tracker this finger ID had. The end of a touch does not erase the entry,
    // so a finished tracker stays until the finger's next press.
    touchToSwap[touch->fingerId] =
        std::make_shared<TouchToSwap>(std::static_pointer_cast<MatchThreeGameplay>(shared_from_this()));
}

void MatchThreeGameplay::OnTouch(const std::shared_ptr<TouchStory>& touch) {
    if (!touch) return;
    const auto found = touchToSwap.find(touch->fingerId);
    if (found != touchToSwap.end()) {
        // The local pointer keeps the tracker alive during the call, even if the map entry is
        // replaced meanwhile.
        const auto tracker = found->second;
        tracker->OnTouch(touch);
    }
}

// The release is one more step of the same tracker; this is how Control gets to see endTime and
// recognise a click.
void MatchThreeGameplay::OnTouchEnd(const std::shared_ptr<TouchStory>& touch) { OnTouch(touch); }

std::shared_ptr<Slot> MatchThreeGameplay::PickSlot(Engine::Vector2 world) const {
    const auto board = field();
    const auto space = board ? board->levelSpace() : nullptr;
    return space ? space->clickables.Cast<Slot>(world, Slot::Offset) : nullptr;
}

void MatchThreeGameplay::TouchClick(const std::shared_ptr<TouchStory>& touch) {
    if (!useTouchClick) return;
    if (const auto core = FieldCore()) core->Run(TouchClickLogic(touch));
}

Korvane::Enumerator MatchThreeGameplay::TouchClickLogic(std::shared_ptr<TouchStory> touch) {
    if (IsLevelComplete() || !IsWaitingForPlayerTurn() || !touch) co_return;
    const auto slot = PickSlot(touch->currentWorldPosition);
    // Also rejects a null slot and one without a chip, so the code below can use the slot without
    // further tests.
    if (TurnBlocker(slot)) co_return;
    if (const auto chip = selectedChip()) {
        // Read before the selection is cleared, as the list no longer offers it afterwards.
        const auto selected = slots->selection.front();
        slots->ClearSelection();
        // A second click on the selected chip is a double tap. The turn is counted by the
        // callback, so a chip that is no bomb costs no turn.
        if (chip == slot->currentContent) {
            const std::weak_ptr<MatchThreeGameplay> self =
                std::static_pointer_cast<MatchThreeGameplay>(shared_from_this());
            std::function<void()> counted = [self] {
                if (const auto owner = self.lock()) owner->OnNextTurn();
            };
            Korvane::Enumerator activation = ActivateByPlayer(BombActivationType::DoubleTap, counted, {slot});
            co_yield activation;
            co_return;
        }
        // A click on a direct neighbour swaps: with (2, 3) selected, (3, 3) is at distance 1.
        // Anything further falls through and becomes the new selection.
        if (selected->coordinate.FourSideDistanceTo(slot->coordinate) == 1) {
            SwapByPlayer(selected, slot);
            co_return;
        }
    }
    slots->Select(slot);
    Bounce(slot->position(), selectBouncing);
}

// --- swaps ---

void MatchThreeGameplay::SwapByPlayer(const std::shared_ptr<Slot>& slot, Side side) {
    if (!slot) return;
    // A null neighbour is turned away by the overload this calls.
    SwapByPlayer(slot, (*slot)[side]);
}

void MatchThreeGameplay::SwapByPlayer(const std::shared_ptr<Slot>& a, const std::shared_ptr<Slot>& b) {
    if (IsLevelComplete() || !IsWaitingForPlayerTurn()) return;
    if (!a || !b || !a->IsAlive() || !b->IsAlive()) return;
    if (const auto core = FieldCore()) core->Run(SwapByPlayerRoutine(a, b));
}

namespace {

bool SlotBlocks(const Slot* slot) {
    if (!slot || !slot->IsAlive() || !slot->IsInteractable() || slot->IsChained()) return true;
    const auto* chip = Korvane::KindCast<const Chip>(slot->currentContent.get());
    // A chip that a mix or a blast has already taken stays in its slot until it is gone; moving
    // it again would start a second mix of the same chip.
    return !chip || chip->destroyed || chip->destroying;
}

} // namespace

// An empty list is blocked only by the state of the level, not by any slot.
bool MatchThreeGameplay::TurnBlocker(const std::vector<std::shared_ptr<Slot>>& slotsToUse) const {
    if (!IsPlaying() || !AllowToMove()) return true;
    return std::any_of(slotsToUse.begin(), slotsToUse.end(),
                       [](const std::shared_ptr<Slot>& slot) { return SlotBlocks(slot.get()); });
}

bool MatchThreeGameplay::TurnBlocker(const std::shared_ptr<Slot>& slot) const {
    return !IsPlaying() || !AllowToMove() || SlotBlocks(slot.get());
}

bool MatchThreeGameplay::TurnBlocker(const std::shared_ptr<Slot>& a, const std::shared_ptr<Slot>& b) const {
    // Every swap asks before its first step: the two slots are read where they are.
    return !IsPlaying() || !AllowToMove() || SlotBlocks(a.get()) || SlotBlocks(b.get());
}

std::shared_ptr<ChipMixRecipe> MatchThreeGameplay::RecipeOf(const Chip& a, const Chip& b) const {
    if (mixes.empty()) return nullptr;
    // Every swap asks: the two IDs are read in place, not copied for each recipe.
    const std::string& idA = a.ContentID();
    const std::string& idB = b.ContentID();
    for (const auto& recipe : mixes) {
        if (!recipe || !recipe->Equals(idA, idB)) continue;
        if (!LevelContent::GetItem<ChipMix>(recipe->mix)) {
            Engine::Debug::LogError("The mix \"" + recipe->mix + "\" of \"" + recipe->firstChip() + "\" and \"" +
                                    recipe->secondChip() + "\" is not a chip mix of the catalogue");
            // Skipping instead of giving up lets a later recipe for the same pair apply. If none
            // does, the swap is played as an ordinary one.
            continue;
        }
        return recipe;
    }
    return nullptr;
}

void MatchThreeGameplay::Bounce(Engine::Vector2 centre, const std::shared_ptr<ExplosionParameters>& parameters) const {
    if (const auto board = field(); board && parameters) board->Explode(centre, parameters);
}

void MatchThreeGameplay::PlaySound(const std::string& name) const {
    if (lcAnimator) lcAnimator->PlaySound(name);
}

// Takes the slots by value because the coroutine runs on after its caller has returned. Only a
// mix, a set-off bomb or a match counts as a turn.
Korvane::Enumerator MatchThreeGameplay::SwapByPlayerRoutine(std::shared_ptr<Slot> a, std::shared_ptr<Slot> b) {
    if (swapping || a == b || TurnBlocker(a, b)) co_return;
    if (a->coordinate.FourSideDistanceTo(b->coordinate) != 1) co_return;
    // Neighbouring coordinates are not enough: each slot must also list the other as a straight
    // neighbour.
    if (!HeldStraight(*a, b) || !HeldStraight(*b, a)) co_return;

    // Neither cast gives null, since TurnBlocker has refused slots without a chip. The pointers
    // keep both chips alive to the end of the routine, even if they are destroyed on the way.
    const auto chipA = Korvane::KindPointerCast<Chip>(a->currentContent);
    const auto chipB = Korvane::KindPointerCast<Chip>(b->currentContent);
    // Set before the first wait, so a second swap started meanwhile leaves at the top. An exit
    // added below this point must also clear the flag and both position locks.
    swapping = true;
    bool success = false;
    chipA->lockPosition = true;
    chipB->lockPosition = true;
    const Engine::Vector2 posA = a->position();
    const Engine::Vector2 posB = b->position();
    float progress = 0;
    const auto recipe = RecipeOf(*chipA, *chipB);
    PlaySound("SwapBegin");

    if (recipe) {
        Korvane::Enumerator mix = MixStart(a, b, chipA, chipB, recipe);
        co_yield mix;
        success = true;
    } else {
        // The arc is perpendicular to the swap: slots in one column bow along x, others along y.
        // The chips bow to opposite sides, so halfway, where the sine is 1, each is swapOffset off
        // the line and they pass without overlapping paths.
        const Engine::Vector2 arc =
            a->coordinate.X() == b->coordinate.X() ? Engine::Vector2(1, 0) : Engine::Vector2(0, 1);
        Bounce(posA, swapBouncing);
        while (AnimatesMoves() && progress < swapDuration) {
            const float e = EasingFunctions::InOutQuad(progress / swapDuration);
            const float c = Clamp01(e);
            const float lift = std::sin(e * std::numbers::pi_v<float>) * swapOffset;
            chipA->position(posA + (posB - posA) * c + arc * lift);
            chipB->position(posB + (posA - posB) * c - arc * lift);
            progress += Engine::Time::DeltaTime();
            co_yield nullptr;
        }
        // Sets the exact end positions, as the loop stops between frames or, without animation,
        // does not run at all.
        chipA->position(posB);
        chipB->position(posA);
        a->AddContent(chipB);
        b->AddContent(chipA);

        // Shared between this routine and the callback; it stays false if no bomb accepts the
        // swap.
        const auto activated = std::make_shared<bool>(false);
        std::function<void()> onActivated = [activated] { *activated = true; };
        Korvane::Enumerator activation = ActivateByPlayer(BombActivationType::Swap, onActivated, {a, b});
        // Without a bomb to set off the activation ends at once, and the turn need not wait a pass for it.
        if (WaitsForNothing()) activation = StartedStep(std::move(activation));
        if (activation) co_yield activation;
        if (*activated) {
            success = true;
        } else {
            const auto atA = MatchAnaliz(a);
            const auto atB = MatchAnaliz(b);
            // A missing result counts as 0, and one side is enough: 3 at a and none at b gives 3,
            // so the swap stands.
            const std::int32_t found = (atA ? atA->count() : 0) + (atB ? atB->count() : 0);
            if (found > 0) {
                success = true;
            } else {
                PlaySound("SwapFailed");
                Bounce(posA, swapBouncing);
                // Plays the move backwards with the arc reversed, so the chips return on the other
                // side. Progress may start past the end: steps of 0.06 over a duration of 0.2 stop
                // at 0.24. Without animation it is still 0 and the loop is skipped.
                while (progress > 0) {
                    const float e = EasingFunctions::InOutQuad(progress / swapDuration);
                    const float c = Clamp01(e);
                    const float lift = std::sin(e * std::numbers::pi_v<float>) * swapOffset;
                    chipA->position(posA + (posB - posA) * c - arc * lift);
                    chipB->position(posB + (posA - posB) * c + arc * lift);
                    progress -= Engine::Time::DeltaTime();
                    co_yield nullptr;
                }
                chipA->position(posA);
                chipB->position(posB);
                b->AddContent(chipB);
                a->AddContent(chipA);
            }
        }
    }

    if (success) {
        // Raised before OnNextTurn, so whatever the new turn starts already finds reactions
        // enabled.
        PuzzleRun::enableReaction = true;
        OnNextTurn();
        lastSwaped = {chipA, chipB};
    }
    chipA->lockPosition = false;
    chipB->lockPosition = false;
    swapping = false;
}

Korvane::Enumerator MatchThreeGameplay::MixStart(std::shared_ptr<Slot> a, std::shared_ptr<Slot> b,
                                                 std::shared_ptr<Chip> chipA, std::shared_ptr<Chip> chipB,
                                                 std::shared_ptr<ChipMixRecipe> recipe) {
    const Engine::Vector2 posA = a->position();
    const Engine::Vector2 posB = b->position();
    Bounce(posA, swapBouncing);
    for (float progress = 0; AnimatesMoves() && progress < swapDuration; progress += Engine::Time::DeltaTime()) {
        // Only the moved chip travels; the other stays, and the mix appears at its place.
        chipA->position(posA + (posB - posA) * Clamp01(EasingFunctions::InOutQuad(progress / swapDuration)));
        co_yield nullptr;
    }
    // A clone is used, so the catalogue's prototype stays unchanged for the next mix.
    auto mix = Korvane::Serialization::ISerializableExtensions::Clone(LevelContent::GetItem<ChipMix>(recipe->mix));
    if (!mix) co_return;
    if (random()) mix->random(random()->NewRandom());
    mix->position(chipB->position());
    mix->slot = chipB->slotModule ? chipB->slotModule->Slot() : b;
    // The order matters: the chip that stayed is the centre, the moved one is the second. Slot,
    // position and chips are all set before the mix joins the board.
    mix->SetChips(chipB, chipA);
    matchDate(matchDate() + 1);
    HideHint();
    if (const auto board = field()) board->AddContent(mix);
    for (const auto& slot : {a, b})
        slot->HitModifierAndScore(HitContext::Create(context(), slot, HitReason::BombExplosion));
}

// Sets off those bombs in the given slots that accept this kind of activation. The callback runs
// only if at least one was hit; a blocked turn or a lack of bombs ends the routine without it.
Korvane::Enumerator MatchThreeGameplay::ActivateByPlayer(BombActivationType type, std::function<void()> onSuccess,
                                                         std::vector<std::shared_ptr<Slot>> slotsToUse) {
    if (TurnBlocker(slotsToUse)) co_return;
    std::vector<std::shared_ptr<SlotContent>> bombs;
    std::vector<std::shared_ptr<Slot>> group;
    for (const auto& slot : slotsToUse) {
        const auto content = slot->currentContent;
        const auto* bomb = Korvane::KindCast<const BombChipBase>(content.get());
        if (!bomb || !bomb->ActivatesBy(type)) continue;
        bombs.push_back(content);
        // Gathers the slots the bombs cover, each one once, so a bomb spanning several slots
        // contributes them all to the common hit.
        for (const auto& held :
             content->slotModule ? content->slotModule->Slots() : std::vector<std::shared_ptr<Slot>>{slot})
            if (std::find(group.begin(), group.end(), held) == group.end()) group.push_back(held);
    }
    if (bombs.empty()) co_return;
    NextTask<MatchingTask>();
    const auto pool = MatchingPool::Get(context());
    // The wait may take several passes, during which the list of shared pointers keeps the bombs
    // alive.
    Korvane::Enumerator open = pool->WaitOpen();
    co_yield open;
    {
        const auto ticket = pool->Use();
        const auto hit = HitContext::Create(context(), group, HitReason::Player);
        try {
            for (const auto& bomb : bombs) bomb->HitAndScore(hit);
        } catch (...) {
            // The ticket is given back on failure too, or the pool would go on counting it as in
            // use.
            ticket->Dispose();
            throw;
        }
        ticket->Dispose();
    }
    if (onSuccess) onSuccess();
}

} // namespace KMatchThree::Core
