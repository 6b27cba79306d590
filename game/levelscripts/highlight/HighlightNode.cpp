/*
 * Holds script nodes for booster and highlight tutorials. The highlight node works in pairs: a
 * showing node takes control away and marks a layer or asks the popup to point at something, and a
 * later hiding node undoes it, with the state kept on the field, in the shared dimming body and in
 * the popup rather than in the node. The unlock node adds a booster to a static list. The waiting
 * node suspends until a booster event or a skip, and each node pushes the live field onward when
 * it is done.
 */
#include "game/levelscripts/highlight/HighlightNode.h"

#include "framework/core/assets/AssetManager.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/boosters/FieldBooster.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/levelscripts/field/WaitTaskNode.h"
#include "game/levelscripts/guidedswap/HelperHand.h"
#include "game/levelscripts/guidedswap/MatchThreeSwapHelpNode.h"
#include "game/levelscripts/guidedswap/SwapHelpDimmedBody.h"
#include "game/levelscripts/highlight/HighlightPopup.h"

using KMatchThree::Core::PuzzleRun;
using KMatchThree::Core::SwapHelpDimmedBody;

namespace {

std::shared_ptr<HighlightPopup> Popup() { return Korvane::Utilities::ObjectTag::Get<HighlightPopup>("HighlightPopup"); }

} // namespace

Korvane::Enumerator HighlightNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field) co_return;
    const auto gameplay = KMatchThree::Core::WaitTaskNode::GameplayOf(field);
    // When the tutorial is skipped, a showing node changes nothing and only pushes the field on,
    // so control is not taken away either.
    if (IsShow && !PuzzleRun::skipTutorial) {
        if (gameplay) gameplay->ClearControl();
        if (highlightID == "Layer") {
            if (!layerID.empty()) {
                if (withDimmedBg) SwapHelpDimmedBody::ShowTutorialBackground(true);
                const auto layer = KMatchThree::Core::MatchThreeSwapHelpNode::FindLayer(field->level, layerID);
                // Collects the slots outside the layer, the reverse of
                // MatchThreeSwapHelpNode::Dimmed, which covers the layer itself. With 81 slots and
                // a layer holding 5 of them, 76 are dimmed; if no layer has the ID, all 81 are.
                std::vector<Korvane::Utilities::int2> dimmed;
                if (field->slots && field->level)
                    for (const auto& [coordinate, slot] : field->slots->all)
                        if (!layer || !layer->Contains(*field->level, coordinate)) dimmed.push_back(coordinate);
                if (const auto body = SwapHelpDimmedBody::FindOrEmit(context, field)) body->Rebuild(std::move(dimmed));
                // Stays on the field after this node has finished, until a hiding node resets it.
                field->highlightedLayer = layer;
            }
        } else if (const auto popup = Popup()) {
            // Any ID other than "Layer" goes to the popup unchanged.
            popup->ShowHighlight(highlightID);
        }
    } else if (!IsShow) {
        field->highlightedLayer.reset();
        if (const auto body = SwapHelpDimmedBody::Find(context)) body->Kill();
        SwapHelpDimmedBody::ShowTutorialBackground(false);
        if (const auto popup = Popup()) popup->HideHighlight();
        if (gameplay) gameplay->SetupControl();
    }
    Push(outputPort, With(field));
}

void HighlightNode::Serialize(Korvane::Serialization::Writer& writer) const {
    // The base writes its keys first, and Deserialize reads in the same order under the same
    // names.
    ActionNode::Serialize(writer);
    writer.Write("highlightID", highlightID);
    writer.Write("IsShow", IsShow);
    writer.Write("layerID", layerID);
    writer.Write("withDimmedBg", withDimmedBg);
}

void HighlightNode::Deserialize(const Korvane::Serialization::Reader& reader) {
    ActionNode::Deserialize(reader);
    reader.Read("highlightID", highlightID);
    reader.Read("IsShow", IsShow);
    reader.Read("layerID", layerID);
    reader.Read("withDimmedBg", withDimmedBg);
}

Korvane::Enumerator BoosterUnlockNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field) co_return;
    // The list is static, so the entry outlives this node; running the node twice lists the ID
    // twice.
    KMatchThree::Core::LevelBooster::infiniteBoosterIDs.push_back(boosterID);
    Push(outputPort, With(field));
}

void BoosterUnlockNode::Serialize(Korvane::Serialization::Writer& writer) const {
    ActionNode::Serialize(writer);
    writer.Write("boosterID", boosterID);
}

void BoosterUnlockNode::Deserialize(const Korvane::Serialization::Reader& reader) {
    ActionNode::Deserialize(reader);
    reader.Read("boosterID", boosterID);
}

namespace KMatchThree::Core {

// The wait is a nested routine, so the push happens only after it has ended, whether by the event
// or by a skip.
Korvane::Enumerator WaitUseBoosterNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field) co_return;
    if (!PuzzleRun::skipTutorial) {
        Korvane::Enumerator wait = Wait(waitKind, field);
        co_yield wait;
    }
    Push(outputPort, With(field));
}

Korvane::Enumerator WaitUseBoosterNode::Wait(WaitBooster kind, std::shared_ptr<Field> field) {
    // Without events nothing could ever end the wait, so it finishes at once and Logic still
    // pushes the field.
    if (!IsAlive(field) || !field->events) co_return;
    const auto events = field->events;
    // Shared with the callbacks, which hold their own reference to the flag rather than one into
    // the coroutine's frame.
    const auto fired = std::make_shared<bool>(false);
    const auto mark = [fired] { *fired = true; };
    // Unsubscribes in its destructor, so the handlers go when the wait ends and also when the
    // coroutine is destroyed while suspended. The booleans record which tokens were really handed
    // out, since only one kind of wait subscribes; the shared pointer keeps the events alive until
    // the removal.
    struct Subscriptions {
        std::shared_ptr<LevelEvents> events;
        Korvane::Event<>::Token click{}, target{}, cancel{}, hit{};
        bool clickOn = false, targetOn = false, hitOn = false;
        ~Subscriptions() {
            if (clickOn) events->onBoosterClick.Remove(click);
            if (targetOn) {
                events->onBoosterSelectedTarget.Remove(target);
                events->onBoosterCancel.Remove(cancel);
            }
            if (hitOn) events->onBoosterHit.Remove(hit);
        }
    } subscriptions{events};
    std::shared_ptr<HelperHand> hand;
    if (kind == WaitBooster::ClickBooster) {
        subscriptions.click = events->onBoosterClick.Add(mark);
        subscriptions.clickOn = true;
        // The bar answers taps before the guide's words are out: a booster picked up by then was the tap
        // the guide asks for, and waiting for another would leave the guide up for ever.
        if (field->fieldContext)
            for (const auto& booster : field->fieldContext->GetAll<FieldBooster>())
                if (booster && booster->IsWorking()) *fired = true;
    } else if (kind == WaitBooster::SelectedTarget) {
        subscriptions.target = events->onBoosterSelectedTarget.Add(mark);
        // A cancelled booster ends the wait just like a chosen target; otherwise the script would
        // wait on for a booster the player has put back.
        subscriptions.cancel = events->onBoosterCancel.Add(mark);
        subscriptions.targetOn = true;
        // The first highlighted slot in the container's order gets the hand; with none, the wait
        // runs without a hand.
        std::shared_ptr<Slot> first;
        if (field->slots)
            for (const auto& [coordinate, slot] : field->slots->all)
                if (slot && field->IsHighlightedSlot(*slot)) {
                    first = slot;
                    break;
                }
        if (first && Korvane::ContentManager::AssetManager::IsContains(handTemplate))
            hand = Korvane::ContentManager::AssetManager::Emit<HelperHand>(handTemplate, context);
        if (hand && field->root) {
            const auto placed = hand->transform();
            // No local position is set here, because the tap routine places the hand on the slot
            // itself.
            placed->SetParent(field->root, false);
            placed->SetLocalRotation(Engine::Quaternion::identity());
            placed->SetLocalScale({1, 1, 1});
            hand->Animate(first, field);
        }
    } else {
        // Every kind other than the two above waits for the hit.
        subscriptions.hit = events->onBoosterHit.Add(mark);
        subscriptions.hitOn = true;
    }
    while (!*fired && !PuzzleRun::skipTutorial) co_yield nullptr;
    // Only raises a flag: the hand's own routine sees it on its next check, plays its closing clip
    // and kills itself, while this wait is already over.
    if (hand) hand->EndHelp();
}

void WaitUseBoosterNode::Serialize(Korvane::Serialization::Writer& writer) const {
    ActionNode::Serialize(writer);
    writer.Write("waitKind", waitKind);
}

// The key must stay the same as in Serialize for a saved wait kind to be found again.
void WaitUseBoosterNode::Deserialize(const Korvane::Serialization::Reader& reader) {
    ActionNode::Deserialize(reader);
    reader.Read("waitKind", waitKind);
}

} // namespace KMatchThree::Core
