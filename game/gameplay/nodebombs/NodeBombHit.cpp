/*
 * Turns a list of board contents into a shuffled strike list and plays the strike, either with one
 * flying effect per target or, where effects are off, all within one step. Prepare has to run
 * before Logic, because it fills the targets, the hit context and the callbacks that Logic reads.
 * Each arriving flight marks its index in a shared Arrivals record, and StrikeArrived then hands
 * targets to Reach strictly in firing order.
 */
#include "game/gameplay/nodebombs/NodeBombHit.h"

#include "engine/platform/Debug.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/extensions/ExtensionsIEnumerator.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/board/field/Field.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/mixes/BombEffects.h"

#include <algorithm>

namespace KMatchThree::Core {

NodeBombHit::NodeBombHit() : explosion(std::make_shared<ExplosionParameters>()) {}

void NodeBombHit::Prepare(const std::vector<std::shared_ptr<SlotContent>>& contents, ReachAction reach,
                          EffectSetup setup, std::shared_ptr<Korvane::Utilities::KRandom> generator) {
    onReachTarget = std::move(reach);
    nodeEffectSetup = std::move(setup);
    random = std::move(generator);
    // The epicentre's slots belong to the group and so to the hit context, but they are not struck
    // unless they are targets as well.
    hitGroup = epicenterSlots();
    std::vector<std::shared_ptr<Slot>> found;
    for (const auto& content : contents) {
        // Content that is null, has no slot module or sits in no slot is dropped. Two contents in
        // one slot give one target, so a slot is struck once.
        const auto slot = content && content->slotModule ? content->slotModule->Slot() : nullptr;
        if (slot && !Contains(found, slot)) found.push_back(slot);
    }
    targets = Korvane::Extensions::ExtensionsIEnumerator::Shuffle(found, random).ToVector();
    hitGroup.insert(hitGroup.end(), targets.begin(), targets.end());
    // A target that is also an epicentre slot stands in hitGroup twice; the context gets the list
    // without repeats.
    hitContext = HitContext::Create(context, Distinct(hitGroup), HitReason::Rainbow);
}

void NodeBombHit::Reach(const std::shared_ptr<LevelContent>& effect, const std::shared_ptr<Slot>& target) const {
    Explode(explosion, *target);
    if (onReachTarget) onReachTarget(effect, target, hitContext);
}

Korvane::Enumerator NodeBombHit::Logic() {
    const auto board = field();
    if (!board) co_return;
    const auto simulation = board->simulation;
    const Engine::Vector2 origin = epicenter ? epicenter->Position() : Engine::Vector2{};
    try {
        // A highlight that throws is only logged, so the strike still takes place.
        board->Highlight(hitContext ? hitContext->group : hitGroup, epicenterSlot());
    } catch (const std::exception&) {
        Engine::Debug::Log("");
    }
    const bool effects = !nodeEffect.empty() && (!simulation || simulation->AllowEffects());
    if (!effects) {
        // Two passes on purpose of order: every bounce is started before the first reach action
        // can change the board.
        for (const auto& target : targets) Explode(explosion, *target);
        for (const auto& target : targets)
            if (onReachTarget) onReachTarget(nullptr, target, hitContext);
        co_return;
    }
    // The arrival callbacks hold this reference, so the hit lives as long as a flight can still
    // call it.
    const auto self = std::static_pointer_cast<NodeBombHit>(shared_from_this());
    const auto pending = std::make_shared<int>(0);
    // The flights take frames; the owner may prepare the hit anew meanwhile, so the walk keeps its
    // own list. Their arrival order only shows speeds and distances: the targets are struck in firing
    // order, each once every flight before it has arrived, as a hit without flights strikes them.
    const std::vector<std::shared_ptr<Slot>> order = targets;
    const auto arrivals = std::make_shared<Arrivals>();
    arrivals->effects.resize(order.size());
    arrivals->arrived.assign(order.size(), false);
    for (std::size_t index = 0; index < order.size(); ++index) {
        auto records = nodeEffectSetup ? nodeEffectSetup() : DestroyingEffectCallbacks{};
        records.push_back(std::make_shared<CompletionRecord>([pending] { --*pending; }));
        auto arrival = std::make_shared<NodeTargetRecord>();
        arrival->target = order[index];
        arrival->onReachTarget = [self, arrivals, order, index] {
            arrivals->arrived[index] = true;
            self->StrikeArrived(*arrivals, order);
        };
        records.push_back(arrival);
        // Raised before Emit, so a completion that comes during the call finds its own count to
        // take back.
        ++*pending;
        const auto effect = BombEffects::Emit(board, nodeEffect, origin, records);
        if (effect) {
            arrivals->effects[index] = effect;
        } else {
            // No completion will ever come for an effect that was not made: it counts as arrived and
            // done, or the hit would hold the matching open for ever.
            arrivals->arrived[index] = true;
            StrikeArrived(*arrivals, order);
            --*pending;
        }
        if (const auto sounds = Korvane::Utilities::ObjectTag::Get<Korvane::ContentSound>("Sound")) sounds->Play(sound);
        // One frame passes between launches; a simulation that does not allow waiting gets all
        // launches in the same step.
        if (!simulation || simulation->AllowToWait()) co_yield nullptr;
    }
    while (*pending > 0) co_yield nullptr;
    // An effect ended before its arrival still strikes its target.
    std::fill(arrivals->arrived.begin(), arrivals->arrived.end(), true);
    StrikeArrived(*arrivals, order);
}

// Strikes the unbroken run of arrived targets from next onward. If flights 2, 0, 1 arrive in that
// order, the first call strikes nothing, the second strikes 0 and the third strikes 1 and 2.
void NodeBombHit::StrikeArrived(Arrivals& arrivals, const std::vector<std::shared_ptr<Slot>>& order) const {
    while (arrivals.next < order.size() && arrivals.arrived[arrivals.next]) {
        // Advanced before Reach, so a call that comes back here from the reach action cannot
        // strike the same target again.
        const std::size_t index = arrivals.next++;
        Reach(arrivals.effects[index].lock(), order[index]);
    }
}

void NodeBombHit::Serialize(Korvane::Serialization::Writer& writer) const {
    BombHitBase::Serialize(writer);
    writer.Write("explosion", explosion);
    writer.Write("nodeEffect", nodeEffect);
}

void NodeBombHit::Deserialize(const Korvane::Serialization::Reader& reader) {
    BombHitBase::Deserialize(reader);
    // A missing or null record keeps the explosion made by the constructor.
    if (std::shared_ptr<ExplosionParameters> read; reader.Read("explosion", read) && read) explosion = read;
    reader.Read("nodeEffect", nodeEffect);
}

} // namespace KMatchThree::Core
