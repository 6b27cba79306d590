/*
 * Gives the pieces lying in slots their shared behaviour: taking hits, being destroyed, being
 * stored and copied, and joining and leaving a space. A hit enters through Hit, directly or by way
 * of OnNearHit and BombByRainbow, and either wears the piece down by a count or a layer or starts
 * DestroyingSequence, a routine spread over several passes that frees the slots and kills the
 * piece. Capabilities are asked of the piece by cast, so one body of code serves plain, layered,
 * scrolled and goal pieces. The slot module is made in OnAddToSpace, so it can still be null
 * before that.
 */
#include "game/board/slotcontent/SlotContent.h"

#include "framework/core/assets/AssetManager.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/types/KindCast.h"
#include "framework/serialization/packers/EnginePackers.h"
#include "framework/serialization/text/NumberText.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/events/StartedStep.h"
#include "game/board/field/Field.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/modifiers/ChainBloker.h"
#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/modifiers/ThroughableBocker.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Block.h"
#include "game/board/pieces/Chip.h"
#include "game/board/pieces/ChipGenerator.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/PieceView.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"

#include <cstdlib>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;

namespace {

// Null when the piece's class lacks the capability; otherwise a view of the same piece that owns
// nothing and must not outlive it.
template <class I> const I* As(const SlotContent& content) { return Korvane::KindCast<const I>(&content); }
template <class I> I* As(SlotContent& content) { return Korvane::KindCast<I>(&content); }

// As AddModule: every chip born attaches a module of one slot and drops it when it dies, so its block
// waits for the next chip instead of going back to the heap.
template <class M> std::shared_ptr<M> AttachPooled(SlotContent& piece) {
    // allocate_shared puts the module and its reference counts into one block, so a single pooled
    // block serves each module.
    auto module = std::allocate_shared<M>(Korvane::Coroutines::RoutineAllocator<M>{});
    module->gameEntity = piece.weak_from_this().lock();
    piece.modules.push_back(module);
    return module;
}

// True for slots that share an edge: (2,3) and (2,4) give 0 + 1 = 1, while a diagonal pair gives 2
// and a slot with itself 0. The 64-bit differences cannot overflow for 32-bit coordinates.
bool Orthogonal(int2 a, int2 b) {
    const auto dx = static_cast<std::int64_t>(a.X()) - b.X();
    const auto dy = static_cast<std::int64_t>(a.Y()) - b.Y();
    return std::llabs(dx) + std::llabs(dy) == 1;
}

} // namespace

// Looks first in the piece, then in a list of classes met on this thread, and only then casts.
// Call it on a fully built piece only: inside a base constructor typeid names the base, and that
// answer would stay with the piece.
const SlotContentKinds& SlotContent::ClassKinds() const {
    if (classKinds.known) return classKinds;
    // One class has one answer: a new piece of a class met before copies it instead of asking each kind again.
    thread_local std::vector<std::pair<const std::type_info*, SlotContentKinds>> classes;
    const std::type_info* type = &typeid(*this);
    // Compares type_info addresses, which is cheap. Should one class have two such objects, it
    // merely gets a second entry with the same answers.
    for (const auto& [known, kinds] : classes)
        if (known == type) return classKinds = kinds;
    SlotContentKinds kinds;
    kinds.known = true;
    kinds.chainBlocker = As<ChainBloker>(*this);
    kinds.throughable = As<ThroughableBocker>(*this);
    kinds.chipGenerator = As<ChipGenerator>(*this);
    kinds.block = As<Block>(*this);
    kinds.chip = As<Chip>(*this);
    kinds.listed = LevelSpaceLists::IsListed(*this);
    kinds.big = As<IBigSlotContent>(*this);
    kinds.colored = As<IColored>(*this);
    kinds.nearHit = As<INearHit>(*this) || As<INearHitDestroyable>(*this);
    kinds.layered = As<ILayered>(*this);
    kinds.rectModifier = As<ISlotRectModifier>(*this);
    classes.emplace_back(type, kinds);
    return classKinds = kinds;
}

// The layer handle doubles as the running flag: while it is held, another call starts nothing, so
// a single OnUnselect ends the animation.
void SlotContent::OnSelect() {
    if (selectionAnimationLayer || !lcAnimator) return;
    selectionAnimationLayer = lcAnimator->PlayOpenLoopClose("OnSelect", "Selected", "OnUnselect", 1);
}

void SlotContent::OnUnselect() {
    if (selectionAnimationLayer && lcAnimator) lcAnimator->Stop(selectionAnimationLayer);
    // Reset even when there is no animator to stop, since a handle left behind would block the
    // next OnSelect.
    selectionAnimationLayer.reset();
}

void SlotContent::Flashing() {
    if (flashingAnimationLayer || !lcAnimator) return;
    flashingAnimationLayer = lcAnimator->PlayOpenLoopClose("", "Flashing", "", 2);
}

void SlotContent::StopFlashing() {
    if (flashingAnimationLayer && lcAnimator) lcAnimator->Stop(flashingAnimationLayer);
    flashingAnimationLayer.reset();
}

// Gives the points earned, or 0 for a refused hit. A scroll count is worn down before layers are
// looked at, so a piece with both loses only a count. The hit that destroys the piece pays
// scoreReward alone; a hit it survives pays the goal's points plus the count or layer reward.
std::int32_t SlotContent::Hit(const std::shared_ptr<HitContext>& context) {
    if (!IsAlive()) return 0;
    hitByRainbow = false;
    noDestroyingEffect = false;
    if (context) {
        hitByRainbow = context->reason == HitReason::Rainbow;
        if (Korvane::KindCast<SimpleChip>(this)) noDestroyingEffect = context->noEffect;
    }
    auto* destroyable = As<IDestroyable>(*this);
    // A piece that cannot be destroyed can still count towards a goal, and it does so without the
    // birth and CanBeHit checks below.
    if (!destroyable) return GoalHit(context);
    const bool playerHit = context && context->reason == HitReason::Player;
    const auto mode = gameplay();
    // Shields a new piece from the match that made it: born at match 7, it refuses hits while the
    // counter is 7 and takes them at 8, as 7 >= 8 is false. The default of -1 passes at any
    // counter from 0 up. Hits by the player ignore the shield.
    const bool bornNow = mode && birthDate >= mode->matchDate();
    if (destroying || destroyed || (bornNow && !playerHit) || !CanBeHit(context)) return 0;
    // Stored only once the hit is accepted, so a refused hit cannot replace the context that a
    // running destruction hands to its listeners.
    hitContext = context;

    if (auto* scrolled = As<IScrolled>(*this)) {
        // With a count of 2, the first hit leaves 1 and the piece lives; the second leaves 0,
        // reports that 0 through OnChangeCount and then starts the destruction.
        --scrolled->scrollCount;
        scrolled->OnChangeCount(scrolled->scrollCount);
        if (scrolled->scrollCount > 0) return GoalHit(context) + scrolled->countScoreReward;
        StartDestroying();
        return destroyable->scoreReward;
    }
    auto* layered = As<ILayered>(*this);
    if (!layered) {
        StartDestroying();
        return destroyable->scoreReward;
    }
    --layered->layer;
    // Testing for zero or less means that a piece whose layer was already 0 also goes at its first
    // hit, instead of counting on below zero.
    if (layered->layer <= 0) {
        StartDestroying();
        return destroyable->scoreReward;
    }
    std::string effect = layered->layerDownEffect;
    if (!effect.empty()) {
        // The number is that of the layers left after this hit: going from 3 to 2 looks for the
        // effect's name with "_2" added, and falls back to the plain name when no such asset
        // exists.
        const std::string numbered = effect + "_" + std::to_string(layered->layer);
        if (Korvane::ContentManager::AssetManager::IsContains(numbered)) effect = numbered;
    }
    ContentEffects::EmitTinted(field(), effect, position(), colorInfo());
    layered->OnChangeLayer(layered->layer);
    PieceView::Layers(*this, layered->layer);
    return GoalHit(context) + layered->layerScoreReward;
}

// Counts a hit towards a goal and gives its points, or 0 without an active goal. Listeners are
// told after OnMakeGoal, so they see the piece with its goal step already made. The context may be
// null, as it is for near hits.
std::int32_t SlotContent::GoalHit(const std::shared_ptr<HitContext>& context) {
    auto* goal = As<IHitUpdateGoal>(*this);
    if (!goal || !goal->isActive()) return 0;
    if (!goal->hitEffect.empty()) ContentEffects::Emit(field(), goal->hitEffect, position());
    goal->OnMakeGoal();
    if (events) events->OnHitUpdateGoal.Invoke(std::static_pointer_cast<SlotContent>(shared_from_this()), context);
    return goal->hitScoreReward;
}

void SlotContent::StartDestroying() {
    // Remembered before the routine starts, because its waits give the piece time to change slots
    // and BreakParent later takes it off them.
    hitSlot = slotModule ? slotModule->Slot() : nullptr;
    RunOnField(DestroyingSequence());
}

Korvane::Enumerator SlotContent::DestroyingSequence() {
    auto* destroyable = As<IDestroyable>(*this);
    // The marks are set inside the routine, not by StartDestroying, so a second routine started
    // for the same piece ends here without repeating effects or events.
    if (!destroyable || destroying || destroyed) co_return;
    MarkAsDestroyed();
    destroying = true;
    // Held in the routine's frame, this share keeps the piece in existence across the yields even
    // if the slots and the space drop theirs.
    const auto self = std::static_pointer_cast<SlotContent>(shared_from_this());
    // The ticket goes back when the routine ends or is stopped: it is a local of the routine.
    std::shared_ptr<MatchingPool::Ticket> ticket;
    if (const auto pool = MatchingPool::Get(context()); pool && pool->IsOpen()) ticket = pool->Use();

    if (hitByRainbow && lcAnimator) {
        lcAnimator->StopAllImmediate();
        if (Korvane::Enumerator selected = lcAnimator->PlayClipAndWait("RB_Selected")) co_yield selected;
    }
    // No simulation counts as one that allows waiting. The answer is taken once, so the delay, the
    // clip pass and the class's own step below all follow the same mode.
    const bool fast = simulation && !simulation->AllowToWait();
    if (destroyingDelay > 0) {
        const auto clock = time();
        if (clock && !fast) {
            Korvane::Enumerator wait = clock->Wait(destroyingDelay);
            co_yield wait;
        } else {
            // Without a clock, or when waits are off, the delay shrinks to a single pass instead
            // of vanishing, so the rest still runs in a later step than the hit.
            co_yield nullptr;
        }
    }
    if (lcAnimator) lcAnimator->StopAllImmediate();
    OnStartDestroying();
    static const std::string destroyingSound = "Destroying";
    if (lcAnimator) lcAnimator->PlaySound(destroyingSound);
    // This pass lets the destroying clip start before anything is told; without waits no clip plays.
    if (!fast) co_yield nullptr;

    // Told while hitContext is still set and before this routine takes the piece off its slots, so
    // listeners can still ask where it stood and what hit it.
    if (events) events->onStartDestroying.Invoke(self, hitContext);
    // The effect needs a name, a simulation that allows effects, or none at all, and a hit that
    // did not ask for silence through noDestroyingEffect.
    if ((!simulation || simulation->AllowEffects()) && !destroyingEffect.empty() && !noDestroyingEffect)
        if (const auto made = ContentEffects::EmitWithRecords(field(), destroyingEffect, position(), colorInfo(),
                                                              DestroyingEffectRecords()))
            OnCreateDestroyingEffect(made);

    if (lcAnimator) lcAnimator->StopAllImmediate();
    // The class's own part of the destruction; an empty routine means that it has none, and the
    // sequence goes straight on.
    if (Korvane::Enumerator own = destroyable->Destroying()) {
        // A piece gone at once leaves its slot in the same pass when nothing waits for its clip.
        if (fast) own = StartedStep(std::move(own));
        // Tested again because the fast path has replaced the routine, and what is left may be
        // empty.
        if (own) co_yield own;
    }

    OnEndDestroying();
    BreakParent();
    // This local share keeps the event hub alive through both calls, even if a listener makes the
    // piece let go of its own.
    const auto hub = events;
    if (hub) {
        // Comes after BreakParent and before Kill: listeners find the slots already free while the
        // piece itself can still be read.
        hub->onSlotContentDestroyed.Invoke(self);
        hub->onSomeContentDestroyed.Invoke();
    }
    hitContext.reset();
    Kill();
    // Given back last, so the pool counts this destruction as running until the slots are free and
    // the piece is killed.
    if (ticket) ticket->Dispose();
}

// A hit that earns nothing, refused or merely unrewarded, adds no score and shows no popup.
void SlotContent::HitAndScore(const std::shared_ptr<HitContext>& context) {
    const std::int32_t points = Hit(context);
    if (points <= 0) return;
    if (const auto mode = gameplay()) mode->AddScore(points);
    ShowScoreEffect(points, colorInfo());
}

void SlotContent::BombByRainbow(const std::shared_ptr<HitContext>& context) { RunOnField(HitAfterAnimations(context)); }

// The context is taken by value on purpose: the routine outlives the call that made it, and a
// reference parameter would dangle after the first yield.
Korvane::Enumerator SlotContent::HitAfterAnimations(std::shared_ptr<HitContext> context) {
    while (lcAnimator && lcAnimator->IsPlaying()) co_yield nullptr;
    Hit(context);
}

void SlotContent::BreakParent() {
    // There is no module before the piece has entered a space, and so no slot to leave.
    if (!slotModule) return;
    // Every dying piece leaves its slots twice, on its way out and on leaving the field, and a chip
    // entering its first slot has none to leave; a piece of one slot leaves it without a list of
    // them, and takes a share of itself only when there is a slot to leave.
    if (Korvane::KindCast<const SingleSlotModule>(slotModule.get())) {
        const auto held = slotModule->Slot();
        if (held && held->IsAlive()) held->RemoveContent(std::static_pointer_cast<SlotContent>(shared_from_this()));
        return;
    }
    // Taken before the loop, so the piece cannot die halfway through when one of the slots gives
    // up the last other share.
    const auto self = std::static_pointer_cast<SlotContent>(shared_from_this());
    for (const auto& slot : slotModule->Slots())
        if (slot) slot->RemoveContent(self);
}

// Removes a piece without the destroying sequence, so none of that sequence's events, effects or
// points come from here. Setting destroyed first makes Hit refuse a destroyable piece and makes
// DestroyingSequence end at once.
void SlotContent::HideAndKill() {
    destroyed = true;
    // The hint's and the selection's loops stand in front of the hide clip and never end by themselves:
    // a piece taken away while one ran would wait behind it for ever, never hidden and never killed.
    StopFlashing();
    OnUnselect();
    BreakParent();
    LevelContent::HideAndKill();
}

// The piece's position minus that of its module: with the centre at (3, 4) and the piece at (3.5,
// 4) it gives (0.5, 0). The setter adds the same centre back, so the two are inverses while the
// module stays put.
Engine::Vector2 SlotContent::localPosition() const {
    const Engine::Vector2 centre = slotModule ? slotModule->Position() : Engine::Vector2{};
    const Engine::Vector2 own = position();
    return {own.x - centre.x, own.y - centre.y};
}

void SlotContent::localPosition(Engine::Vector2 value) {
    const Engine::Vector2 centre = slotModule ? slotModule->Position() : Engine::Vector2{};
    position({centre.x + value.x, centre.y + value.y});
}

// The keys depend on the class's capabilities. A new field has to be added here, in Deserialize
// and in CopyFieldsFrom alike, or a clone made by copying will differ from one made through the
// text.
void SlotContent::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelContent::Serialize(writer);
    writer.Write("shortName", shortName);
    writer.Write("useGoalAni", useGoalAni);
    writer.Write("miniIcon", miniIcon);
    if (const auto* destroyable = As<IDestroyable>(*this)) {
        writer.Write("destroyingEffect", destroyingEffect);
        writer.Write("scoreReward", destroyable->scoreReward);
        writer.Write("destroyingDelay", destroyingDelay);
        // Nested on purpose to match the reading side: the layer keys exist only for pieces that
        // are both destroyable and layered.
        if (const auto* layered = As<ILayered>(*this)) {
            writer.Write("layer", layered->layer);
            writer.Write("layersCount", layered->layersCount);
            writer.Write("layerScoreReward", layered->layerScoreReward);
            writer.Write("layerDownEffect", layered->layerDownEffect);
        }
    }
    if (const auto* scrolled = As<IScrolled>(*this)) writer.Write("countScoreReward", scrolled->countScoreReward);
    // Only the body tint is stored here, and only for pieces without the coloured capability; the
    // colour kept in colorInfo is not among these keys.
    if (!As<IColored>(*this)) writer.Write("color", color);
    if (As<ILineBreaker>(*this)) writer.Write("breakLines", breakLines);
    if (const auto* goal = As<IHitUpdateGoal>(*this)) {
        writer.Write("hitScoreReward", goal->hitScoreReward);
        writer.Write("hitEffect", goal->hitEffect);
        writer.Write("makeGoalEffect", goal->makeGoalEffect);
    }
}

// Asks for the same capabilities in the same nesting as Serialize, so it looks only for keys that
// the piece's own class writes.
void SlotContent::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelContent::Deserialize(reader);
    reader.Read("shortName", shortName);
    reader.Read("useGoalAni", useGoalAni);
    reader.Read("miniIcon", miniIcon);
    if (auto* destroyable = As<IDestroyable>(*this)) {
        destroyingEffect = reader.Read<std::string>("destroyingEffect");
        destroyable->scoreReward = reader.Read<std::int32_t>("scoreReward");
        reader.Read("destroyingDelay", destroyingDelay);
        if (auto* layered = As<ILayered>(*this)) {
            layered->layer = reader.Read<std::int32_t>("layer");
            layered->layersCount = reader.Read<std::int32_t>("layersCount");
            layered->layerScoreReward = reader.Read<std::int32_t>("layerScoreReward");
            layered->layerDownEffect = reader.Read<std::string>("layerDownEffect");
        }
    }
    if (auto* scrolled = As<IScrolled>(*this))
        scrolled->countScoreReward = reader.Read<std::int32_t>("countScoreReward");
    if (!As<IColored>(*this)) reader.Read("color", color);
    if (As<ILineBreaker>(*this)) reader.Read("breakLines", breakLines);
    if (auto* goal = As<IHitUpdateGoal>(*this)) {
        goal->hitScoreReward = reader.Read<std::int32_t>("hitScoreReward");
        goal->hitEffect = reader.Read<std::string>("hitEffect");
        goal->makeGoalEffect = reader.Read<std::string>("makeGoalEffect");
    }
}

// Both pieces must be of one class: the casts on this piece are used unchecked because the
// source's succeeded. After false the piece may be half filled, since the names are copied before
// the delay is tried, so the caller must not use it as a finished clone.
bool SlotContent::CopyFieldsFrom(const SlotContent& from) {
    if (!LevelContent::CopyFieldsFrom(from)) return false;
    if (!As<IColored>(from)) {
        // A component the text cannot write sends the clone through the text, which meets its error there.
        const auto written = Korvane::Serialization::EngineColorPacker::Reread(from.color);
        if (!written) return false;
        color = *written;
    }
    shortName = from.shortName;
    useGoalAni = from.useGoalAni;
    miniIcon = from.miniIcon;
    if (const auto* source = As<IDestroyable>(from)) {
        auto* destroyable = As<IDestroyable>(*this);
        destroyingEffect = from.destroyingEffect;
        destroyable->scoreReward = source->scoreReward;
        // The delay goes through the number's text form, so the copy carries the same rounding as
        // a piece read from text. Whole numbers and strings are copied directly.
        const auto delay = Korvane::Serialization::NumberText::Reread(from.destroyingDelay);
        if (!delay) return false;
        destroyingDelay = *delay;
        if (const auto* layers = As<ILayered>(from)) {
            auto* layered = As<ILayered>(*this);
            layered->layer = layers->layer;
            layered->layersCount = layers->layersCount;
            layered->layerScoreReward = layers->layerScoreReward;
            layered->layerDownEffect = layers->layerDownEffect;
        }
    }
    if (const auto* scrolled = As<IScrolled>(from)) As<IScrolled>(*this)->countScoreReward = scrolled->countScoreReward;
    if (As<ILineBreaker>(from)) breakLines = from.breakLines;
    if (const auto* goal = As<IHitUpdateGoal>(from)) {
        auto* target = As<IHitUpdateGoal>(*this);
        target->hitScoreReward = goal->hitScoreReward;
        target->hitEffect = goal->hitEffect;
        target->makeGoalEffect = goal->makeGoalEffect;
    }
    return true;
}

// Lists what SetupVariable can apply to this piece; the two must stay in step when a capability
// gains a variable.
std::vector<std::type_index> SlotContent::GetVariblesTypes() const {
    auto types = LevelContent::GetVariblesTypes();
    if (As<IColored>(*this)) types.emplace_back(typeid(ColoredVariable));
    if (As<ILayered>(*this)) types.emplace_back(typeid(LayeredVariable));
    return types;
}

void SlotContent::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    LevelContent::SetupVariable(variable);
    if (const auto* colored = Korvane::KindCast<const ColoredVariable>(&variable)) {
        // Goes through the setter, not the field, so that NoteMatchEdit also runs for the change
        // of colour.
        SetColorInfo(colored->info);
    } else if (const auto* layers = Korvane::KindCast<const LayeredVariable>(&variable)) {
        // Sets the layers left and does not touch layersCount; a piece without layers ignores the
        // variable.
        if (auto* layered = As<ILayered>(*this)) layered->layer = layers->layers;
    }
}

// Without a simulation bodies are allowed. A piece left without one still plays by the same rules,
// as PieceView skips pieces that have no body.
std::shared_ptr<Korvane::Spaces::SpaceObject> SlotContent::EmitBody() {
    if (simulation && !simulation->AllowBodies()) return nullptr;
    return LevelContent::EmitBody();
}

// The order matters: the module must exist before near hits are listened to, since OnNearHit reads
// the slots from it, and the random colour must be settled before the final Refresh shows it.
void SlotContent::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelContent::OnAddToSpace(target);
    const SlotContentKinds& kinds = ClassKinds();
    // Pieces of several slots get the multiple module through the ordinary route; the pooled
    // single module also marks the piece for the short path in BreakParent.
    if (kinds.big)
        slotModule = AddModule<MultipleSlotModule>();
    else
        slotModule = AttachPooled<SingleSlotModule>(*this);
    if (kinds.colored && colorInfo().type == ItemColor::KnownRandom) {
        const auto own = context();
        const auto settings = own ? own->GetArgument<LevelColorSettings>(true) : nullptr;
        // Without level colour settings or a random source the piece simply keeps its KnownRandom
        // colour info.
        if (settings && random()) SetColorInfo(ItemColorInfo::ByID(settings->GetRandomColorID(*random())));
    }
    if (kinds.nearHit && events) {
        // The listener holds the piece weakly. A strong share inside the hub would keep the piece
        // alive for as long as the hub kept the listener.
        std::weak_ptr<SlotContent> weak = std::static_pointer_cast<SlotContent>(shared_from_this());
        nearHitToken = events->onHit.Add([weak](std::shared_ptr<HitContext> context) {
            if (const auto piece = weak.lock()) piece->OnNearHit(context);
        });
        // This flag, not the token's value, tells OnRemoveFromSpace whether there is a listener to
        // drop.
        listensToNearHits = true;
    }
    PieceView::Refresh(*this);
}

// Slots and listener are given up before the base class's removal, while the piece still has its
// event hub. Clearing the flag makes a repeated call harmless to the hub.
void SlotContent::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    BreakParent();
    if (listensToNearHits && events) events->onHit.Remove(nearHitToken);
    listensToNearHits = false;
    LevelContent::OnRemoveFromSpace(target);
}

// Looks for a matched slot that shares an edge with one of the piece's own slots and passes every
// filter, then hits once and stops. A big piece touching three matched slots therefore still loses
// one layer, not three.
void SlotContent::OnNearHit(const std::shared_ptr<HitContext>& context) {
    if (!context || !visible() || context->reason != HitReason::Matching || !slotModule) return;
    const bool hitAlone = As<IHitAlone>(*this) != nullptr;
    // The colour rule needs both capabilities; a piece that has no colour of its own is hit by
    // neighbours of any colour.
    const bool ownColorOnly = As<INearColorHitDestroyable>(*this) && As<IColored>(*this);
    const auto own = slotModule->Slots();
    for (const auto& matched : context->group) {
        if (!matched || matched->IsChained()) continue;
        // A matched slot that the piece itself covers is not a neighbour, so it is left out even
        // if another of the piece's slots lies beside it.
        if (slotModule->Has(matched)) continue;
        for (const auto& mine : own) {
            if (!mine || !Orthogonal(mine->coordinate, matched->coordinate)) continue;
            // A chain on the piece's own slot shields it, and so does a see-through top layer,
            // unless the piece has the IHitAlone capability.
            if (mine->IsChained() || (mine->HasThroughableTopLayer() && !hitAlone)) continue;
            if (!Korvane::KindPointerCast<Chip>(matched->GetCurrentContent())) continue;
            if (ownColorOnly && matched->GetCurrentColor().ID != colorInfo().ID) continue;
            // The matching context is not passed on: Hit sees a null one, so the hit is neither a
            // rainbow's nor the player's, and a piece born in the current match stays shielded.
            HitAndScore(nullptr);
            return;
        }
    }
}

} // namespace KMatchThree::Core
