/*
 * Runs the guided swap as one coroutine: it restricts the board to a layer, borrows the board to
 * set up the guide, gives it back and waits for the player's move. What the set-up changed
 * (interaction layer, flashing contents, dimming, backdrop, hint lock) is remembered in locals of
 * Logic and undone after the wait. PuzzleRun::swapHelpEnd links the node with the hand, whose own
 * routine polls it: Logic clears it at the start and sets it at the end. The field is pushed on
 * last, once the board is back to normal.
 */
#include "game/levelscripts/guidedswap/MatchThreeSwapHelpNode.h"

#include "framework/core/assets/AssetManager.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/levelscripts/field/BoardLoan.h"
#include "game/levelscripts/field/WaitTaskNode.h"
#include "game/levelscripts/guidedswap/HelperHand.h"
#include "game/levelscripts/guidedswap/SwapHelpDimmedBody.h"
#include "game/levelscripts/tutorial/Dialogue.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace KMatchThree::Core {
namespace {

// None for a field with another play mode, which makes Logic skip the waiting and FirstMove find
// nothing.
std::shared_ptr<MatchThreeGameplay> SwapModeOf(const std::shared_ptr<Field>& field) {
    return std::dynamic_pointer_cast<MatchThreeGameplay>(WaitTaskNode::GameplayOf(field));
}

bool IsMatching(const std::shared_ptr<LevelGameplay>& gameplay) {
    return gameplay && std::dynamic_pointer_cast<MatchingTask>(gameplay->GetCurrentTask()) != nullptr;
}

// Removes every entry of this holder and leaves the others: {p, q, p} without p becomes {q}. Hints
// stay locked while another holder is listed.
void Unlock(std::vector<const void*>& lockers, const void* holder) {
    lockers.erase(std::remove(lockers.begin(), lockers.end(), holder), lockers.end());
}

} // namespace

std::shared_ptr<SlotLayerBase> MatchThreeSwapHelpNode::FindLayer(const std::shared_ptr<Level>& design,
                                                                 const std::string& ID) {
    if (!design) return nullptr;
    // Empty entries are passed over, and of two layers with the same ID the earlier one wins.
    for (const auto& layer : design->layers)
        if (layer && layer->ID == ID) return layer;
    return nullptr;
}

std::optional<MatchThreeMove> MatchThreeSwapHelpNode::FirstMove(const std::shared_ptr<Field>& field) {
    const auto mode = SwapModeOf(field);
    if (!mode) return std::nullopt;
    // Returns on the first pass, with a copy, since the list of moves lives only as long as the
    // loop; an empty list falls through to none.
    for (const auto& move : mode->FindMoves()) return move;
    return std::nullopt;
}

void MatchThreeSwapHelpNode::Dimmed(const std::shared_ptr<Field>& field, const std::shared_ptr<Level>& design,
                                    const std::shared_ptr<SlotLayerBase>& dimmedLayer) {
    const auto body = SwapHelpDimmedBody::FindOrEmit(context, field);
    if (!body) return;
    // Stays empty without a layer or design, and Rebuild still runs, so a reused body loses
    // whatever it dimmed before.
    std::vector<Korvane::Utilities::int2> dimmed;
    if (dimmedLayer && design && field->slots)
        for (const auto& [coordinate, slot] : field->slots->all)
            if (dimmedLayer->Contains(*design, coordinate)) dimmed.push_back(coordinate);
    body->Rebuild(std::move(dimmed));
}

Korvane::Enumerator MatchThreeSwapHelpNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field) co_return;
    // Left true by the previous guided swap; without this reset both the wait below and the hand's
    // loop would end immediately.
    PuzzleRun::swapHelpEnd = false;
    // A skipped tutorial passes straight through, before anything on the board is touched.
    if (PuzzleRun::skipTutorial) {
        PuzzleRun::swapHelpEnd = true;
        Push(outputPort, With(field));
        co_return;
    }
    const auto design = field->level;
    const auto interaction = FindLayer(design, layerID);
    // Remembers whether a backdrop was really found and shown, so the end hides it only in that
    // case.
    bool backdropShown = false;
    if (!dimmedLayerID.empty()) {
        backdropShown = SwapHelpDimmedBody::ShowTutorialBackground(true);
        Dimmed(field, design, FindLayer(design, dimmedLayerID));
    }
    field->interactionLayer = interaction;
    // Counted while the layer is set; the count decides below between a free choice of swap and
    // one exact guided move.
    const std::int32_t layerSlots = field->interactionLayerCount();
    const auto mode = SwapModeOf(field);
    // The node's address identifies its own entry among the hint lockers.
    const void* holder = this;
    bool hintLocked = false;
    // Weak references, because the match may remove these contents while the node still waits.
    std::vector<std::weak_ptr<SlotContent>> flashed;
    if (interaction && mode) {
        mode->HideHint();
        mode->PauseHint();
        const auto guided = FirstMove(field);
        // With no move to guide there is nothing to wait for, and control falls through to the
        // clean-up.
        if (guided) {
            BoardLoan loan(mode);
            Korvane::Enumerator access = loan.WaitAccess();
            co_yield access;
            // More than two slots may allow several swaps, so hints are only locked and neither
            // flashing nor a hand singles one out. With two slots or fewer, the move is searched
            // again, because the board may have changed during WaitAccess, and is shown only if
            // both ends are still the same.
            if (layerSlots > 2) {
                mode->hintLockers.push_back(holder);
                hintLocked = true;
            } else if (const auto now = FirstMove(field); now && now->A == guided->A && now->B == guided->B) {
                mode->hintLockers.push_back(holder);
                hintLocked = true;
                if (now->solution)
                    for (const auto& content : now->solution->contents)
                        if (content) {
                            content->Flashing();
                            flashed.push_back(content);
                        }
                if (!handName.empty() && Korvane::ContentManager::AssetManager::IsContains(handName)) {
                    const auto hand = Korvane::ContentManager::AssetManager::Emit<HelperHand>(handName, context);
                    if (hand && field->root) {
                        const auto placed = hand->transform();
                        // Attached to the field's root before animating, since the hand's routine
                        // writes local positions taken from slot coordinates.
                        placed->SetParent(field->root, false);
                        placed->SetLocalPosition({});
                        placed->SetLocalRotation(Engine::Quaternion::identity());
                        placed->SetLocalScale({1, 1, 1});
                        hand->Animate(*now, field);
                    }
                }
            } else {
                // The board changed while the node waited for it: the layer may hold no swap any more,
                // and a board that takes no swap would never end the level.
                field->interactionLayer.reset();
            }
            // Read before the loan is returned, so a move counted right afterwards still shows as
            // a difference. With 4 turns here, the wait lasts until the count has changed, say to
            // 5, and a matching task is running.
            const std::int32_t turnsBefore = mode->turns;
            loan.Return();
            // The level's own start runs a matching of the board too; only one after a counted move is the
            // player's swap.
            while (!(IsMatching(mode) && mode->turns != turnsBefore) && !PuzzleRun::skipTutorial &&
                   !PuzzleRun::swapHelpEnd)
                co_yield nullptr;
        }
    }
    if (const auto space = field->levelSpace(); space && space->context())
        for (const auto& dialogue : space->context()->GetAll<Korvane::Dialogues::Dialogue>()) dialogue->HideBySwap();
    // Lifts the restriction on every way out of the wait, a skip included.
    field->interactionLayer.reset();
    // A skip (or a swap that left some of them standing) must not leave the guide's pieces flashing.
    for (const auto& weak : flashed)
        if (const auto content = weak.lock()) content->StopFlashing();
    // Uses Find, not FindOrEmit, so no body is created just to be killed. The body is shared
    // through the context, so a dimming left by a highlight goes too.
    if (const auto body = SwapHelpDimmedBody::Find(context)) body->Kill();
    if (backdropShown) SwapHelpDimmedBody::ShowTutorialBackground(false);
    if (mode) {
        if (hintLocked) Unlock(mode->hintLockers, holder);
        mode->ResumeHint();
    }
    // Also the signal for a hand that is still sliding: its loop sees the flag and leaves.
    PuzzleRun::swapHelpEnd = true;
    Push(outputPort, With(field));
}

void MatchThreeSwapHelpNode::Serialize(Korvane::Serialization::Writer& writer) const {
    ActionNode::Serialize(writer);
    writer.Write("handName", handName);
    writer.Write("layerID", layerID);
    writer.Write("dimmedLayerID", dimmedLayerID);
}

// Reads the same keys that Serialize writes, after the base's; a renamed key must change in both.
void MatchThreeSwapHelpNode::Deserialize(const Korvane::Serialization::Reader& reader) {
    ActionNode::Deserialize(reader);
    reader.Read("handName", handName);
    reader.Read("layerID", layerID);
    reader.Read("dimmedLayerID", dimmedLayerID);
}

} // namespace KMatchThree::Core
