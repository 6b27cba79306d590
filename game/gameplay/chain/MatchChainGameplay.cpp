/*
 * Runs a turn in which a finger draws a path over neighbouring slots and lifting it resolves that
 * path. The touch handlers feed slots to SelectSlot, which grows or shortens the selection kept by
 * the slots object and refreshes the preview, the line and the path's colour. Lifting the finger
 * queues the matching task, and Matching then either mixes a recipe pair or hits the slots from
 * last to first. Preview and matching ask the same rule and target functions, so both choose
 * alike. The selection is live shared state, so the resolving routines copy it before they
 * unselect anything.
 */
#include "game/gameplay/chain/MatchChainGameplay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/input/TouchControl.h"
#include "framework/core/input/TouchStory.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/shapes/KLine2D.h"
#include "game/board/bake/ColorBake.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/field/Field.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/tap/ChipMixStart.h"
#include "game/gameplay/tap/PowerUpPreview.h"
#include "game/gameplay/tasks/MatchingTask.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Controls::TouchStory;
using Korvane::Utilities::EasingFunctions;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

// selectedSlots returns a reference, so the empty path must be an object that outlives the call.
const std::vector<std::shared_ptr<Slot>> noPath;

bool IsColoured(const std::shared_ptr<SlotContent>& content) { return Korvane::IsKind<IColored>(content.get()); }

} // namespace

MatchChainGameplay::MatchChainGameplay()
    : selectBouncing(std::make_shared<ExplosionParameters>()),
      unselectBouncing(std::make_shared<ExplosionParameters>()) {}

// --- record ---

void MatchChainGameplay::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelGameplay::Serialize(writer);
    writer.Write("line", lineName);
    writer.Write("selectBouncing", selectBouncing);
    writer.Write("unselectBouncing", unselectBouncing);
    writer.Write("combinations", combinations);
    writer.Write("mixes", mixes);
}

void MatchChainGameplay::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelGameplay::Deserialize(reader);
    reader.Read("line", lineName);
    ReadBouncing(reader, "selectBouncing", selectBouncing);
    ReadBouncing(reader, "unselectBouncing", unselectBouncing);
    ReadReplacing(reader, "combinations", combinations);
    ReadReplacing(reader, "mixes", mixes);
}

// A false result may come after some fields were already copied, so the target is then no full
// copy; the && chain stops at the first part that fails.
bool MatchChainGameplay::CopyFieldsFrom(const MatchChainGameplay& from) {
    if (!LevelGameplay::CopyFieldsFrom(from)) return false;
    lineName = from.lineName;
    using Korvane::Serialization::ISerializableExtensions::CopyNested;
    return CopyNested(from.selectBouncing, selectBouncing) && CopyNested(from.unselectBouncing, unselectBouncing) &&
           CopyReplacing(from.combinations, combinations) && CopyReplacing(from.mixes, mixes);
}

// --- life on the field ---

std::shared_ptr<ColorBake> MatchChainGameplay::GetColorBake() { return std::make_shared<LazyColorBake>(); }

// The line is optional: with no name, an unknown asset or a failed creation it stays null, and the
// drawing methods return early.
void MatchChainGameplay::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelGameplay::OnAddToSpace(target);
    if (lineName.empty() || !Korvane::ContentManager::AssetManager::IsContains(lineName)) return;
    line = Korvane::ContentManager::AssetManager::Create<Korvane::Shapes::KLine2D>(lineName);
    if (!line) return;
    if (const auto object = line->gameObject(); object && target && target->root)
        object->transform()->SetParent(target->root, false);
    line->Clear();
}

void MatchChainGameplay::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelGameplay::OnRemoveFromSpace(target);
    if (line)
        if (const auto object = line->gameObject()) Engine::GameObject::Destroy(object);
    line.reset();
}

void MatchChainGameplay::SetupControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) {
    if (!touch) return;
    // The handlers hold the mode weakly, so a control that still has them does not keep the mode
    // alive; a call after its end finds no owner and does nothing.
    const std::weak_ptr<MatchChainGameplay> self = std::static_pointer_cast<MatchChainGameplay>(shared_from_this());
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

void MatchChainGameplay::ClearControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) {
    if (!touch) return;
    touch->onTouchBegin.Remove(touchBeginToken);
    touch->onTouch.Remove(touchToken);
    touch->onTouchEnd.Remove(touchEndToken);
}

// --- the path ---

const std::vector<std::shared_ptr<Slot>>& MatchChainGameplay::selectedSlots() const {
    // This is the live selection, not a copy: Select, Unselect and ClearSelection change what a
    // held reference shows.
    return slots ? slots->selection : noPath;
}

std::shared_ptr<Slot> MatchChainGameplay::GetSlot(Engine::Vector2 world) const {
    const auto board = field();
    const auto space = board ? board->levelSpace() : nullptr;
    return space ? space->clickables.Cast<Slot>(world, Slot::Offset) : nullptr;
}

Engine::Vector2 MatchChainGameplay::WorldOf(const Slot& slot) const {
    const auto board = field();
    const auto space = board ? board->levelSpace() : nullptr;
    return space ? space->clickables.GetWorldPoint(slot.position()) : slot.position();
}

// Only opens a path. A slot under the finger is required but not added here; OnTouch does that.
// The checks keep a path from starting over the interface, outside the player's turn or after the
// level is complete.
void MatchChainGameplay::OnTouchBegin(const std::shared_ptr<TouchStory>& touch) {
    if (!touch || touch->IsOverUI || !IsPlaying() || !IsWaitingForPlayerTurn() || IsLevelComplete()) return;
    if (!GetSlot(touch->currentWorldPosition) || !slots) return;
    slots->ClearSelection();
    stackFilling = true;
    stackColor = ItemColorInfo::Unknown;
    if (line) line->Clear();
    if (onStartFillingStack) onStartFillingStack();
}

void MatchChainGameplay::OnTouch(const std::shared_ptr<TouchStory>& touch) {
    if (!touch || !stackFilling || touch->IsOverUI) return;
    Engine::Vector2 probe = touch->currentWorldPosition;
    const auto& path = selectedSlots();
    if (!path.empty()) {
        // A fast finger extends the path by one neighbour a frame, in the finger's direction.
        const Engine::Vector2 last = WorldOf(*path.back());
        // Both points are in world space. A finger 3 pitches to the right of the last slot is
        // probed 1 pitch to the right, so the slot found there can be the straight neighbour that
        // SelectSlot asks for.
        const Engine::Vector2 offset = probe - last;
        if (offset.magnitude() > Slot::Offset) probe = last + offset.normalized() * Slot::Offset;
    }
    if (const auto slot = GetSlot(probe)) SelectSlot(slot);
}

// A slot can open an empty path, join its end or, as the last but one, take the end back. With
// path A, B, C, returning to B removes C; staying on C or jumping to A changes nothing, since both
// are in the path and neither is second from the end.
void MatchChainGameplay::SelectSlot(const std::shared_ptr<Slot>& slot) {
    if (!stackFilling || !slot || !slots || !slot->GetCurrentColor().IsMatchableColor()) return;
    const bool wasEmpty = selectedSlots().empty();
    if (wasEmpty) {
        slots->Select(slot);
        Bounce(slot->position(), selectBouncing);
        stackColor = slot->GetCurrentColor();
        OnStackSizeChanged();
    } else {
        const auto& path = selectedSlots();
        const bool inPath = std::find(path.begin(), path.end(), slot) != path.end();
        if (!inPath && CanBeSelected(slot)) {
            const auto last = path.back();
            const bool touches = std::any_of(Sides::straight.begin(), Sides::straight.end(),
                                             [&](Side side) { return (*slot)[side] == last; });
            if (touches) {
                slots->Select(slot);
                Bounce(slot->position(), selectBouncing);
                // A path opened by a universal piece takes its colour from the first coloured one:
                // universal, then red, makes the path red.
                if (!stackColor.IsKnown()) stackColor = slot->GetCurrentColor();
                OnStackSizeChanged();
            }
        }
    }
    const auto& path = selectedSlots();
    // A slot added just above is now the last one, so it cannot pass this test and be undone in
    // the same call.
    if (path.size() > 1 && path[path.size() - 2] == slot) {
        const auto last = path.back();
        // Cleared before the slot leaves, because OnStackSizeChanged only reaches slots still in
        // the path.
        if (last->currentContent) PowerUpPreview::SetOverlay(*last->currentContent, nullptr);
        slots->Unselect(last);
        Bounce(last->position(), unselectBouncing);
        // The removed slot may have been the one that gave the colour, so it is looked up again:
        // universal, red without the red falls back to Universal.
        stackColor = ItemColorInfo::Universal;
        for (const auto& member : selectedSlots())
            if (const ItemColorInfo colour = member->GetCurrentColor(); colour.type != ItemColor::Universal) {
                stackColor = colour;
                break;
            }
        OnStackSizeChanged();
    }
    if (!wasEmpty) RepaintLine();
    UpdateStackLine();
}

// Lifting over the interface still resolves the path, as IsOverUI is not tested here. stackFilling
// stays set until Matching clears it.
void MatchChainGameplay::OnTouchEnd(const std::shared_ptr<TouchStory>& touch) {
    if (!touch || !stackFilling) return;
    if (onReleaseStack) onReleaseStack(selectedSlots());
    NextTask<MatchingTask>();
}

bool MatchChainGameplay::CanBeSelected(const std::shared_ptr<Slot>& slot) const {
    if (!stackFilling || !slot) return false;
    const auto& path = selectedSlots();
    // Only the second slot may ignore colour, and only when it forms a recipe with the first.
    if (path.size() == 1 && GetMixRecipe(path.front(), slot)) return true;
    const ItemColorInfo colour = slot->GetCurrentColor();
    // Compares with every member, not just the last. In red, universal, blue, the blue piece may
    // match the universal one but is refused because of the red.
    return std::all_of(path.begin(), path.end(), [&colour](const std::shared_ptr<Slot>& member) {
        return member->GetCurrentColor().IsMatchWith(colour);
    });
}

std::shared_ptr<ChipMixRecipe> MatchChainGameplay::GetMixRecipe(const std::shared_ptr<Slot>& a,
                                                                const std::shared_ptr<Slot>& b) const {
    if (!a || !b || !a->IsAlive() || !b->IsAlive()) return nullptr;
    const auto& first = a->currentContent;
    const auto& second = b->currentContent;
    if (!first || !second || first->ID().empty() || second->ID().empty()) return nullptr;
    for (const auto& recipe : mixes)
        if (recipe && recipe->Equals(first->ID(), second->ID())) return recipe;
    return nullptr;
}

std::shared_ptr<ChipMixRecipe> MatchChainGameplay::GetSelectedMixRecipe() const {
    const auto& path = selectedSlots();
    return path.size() == 2 ? GetMixRecipe(path[0], path[1]) : nullptr;
}

std::shared_ptr<Slot> MatchChainGameplay::GetSlotForBomb() const {
    for (const auto& slot : selectedSlots())
        if (std::dynamic_pointer_cast<Chip>(slot->currentContent) && slot->currentContent->IsDefault()) return slot;
    return nullptr;
}

// List order decides, so a demanding rule has to stand before a looser one: with counts 4 and 6 in
// that order and equal shapes, a path of 7 takes the rule of 4.
std::shared_ptr<MatchChainCombination> MatchChainGameplay::SuitableRule() const {
    for (const auto& rule : combinations)
        if (rule && rule->IsSuitable(selectedSlots())) return rule;
    return nullptr;
}

void MatchChainGameplay::OnStackSizeChanged() {
    // Every overlay goes first, because a longer or shorter path can change the rule or the target
    // chip. A mix pair then gets no new one, since it leaves no power-up by rule.
    for (const auto& slot : selectedSlots())
        if (slot->currentContent) PowerUpPreview::SetOverlay(*slot->currentContent, nullptr);
    if (!GetSelectedMixRecipe())
        if (const auto rule = SuitableRule())
            if (const auto target = GetSlotForBomb(); target && target->currentContent)
                PowerUpPreview::SetOverlay(*target->currentContent, PowerUpPreview::OverlayOf(rule->bomb));
    if (onStackCountChanged) onStackCountChanged();
}

void MatchChainGameplay::UpdateStackLine() {
    if (!line) return;
    line->Clear();
    for (const auto& slot : selectedSlots()) line->AddPoint(WorldOf(*slot));
    // Nothing steps a line made from an asset; it is rebuilt here so it follows the finger.
    line->RebuildImmediate();
}

// The path's colour on the line; a path of universal pieces only is drawn white.
void MatchChainGameplay::RepaintLine() {
    if (!line) return;
    const Engine::Color colour =
        colorPalette && stackColor.type == ItemColor::Known ? colorPalette->Get(stackColor.ID) : Engine::Color::white();
    line->Color(Engine::Color32::From(colour));
    line->RebuildImmediate();
}

void MatchChainGameplay::Bounce(Engine::Vector2 centre, const std::shared_ptr<ExplosionParameters>& parameters) const {
    if (const auto board = field(); board && parameters) board->Explode(centre, parameters);
}

bool MatchChainGameplay::MayWait() const {
    const auto board = field();
    return board && board->simulation && board->simulation->AllowToWait() && time();
}

bool MatchChainGameplay::IsThereAnyPotentialTurns() {
    if (!slots) return false;
    // Looking right and down is enough with the default sides: a pair seen from its left or upper
    // slot needs no second look from the other.
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot || !IsColoured(slot->currentContent)) continue;
        const ItemColorInfo colour = slot->currentContent->colorInfo();
        for (const Side side : sidesToCheck) {
            const auto near = (*slot)[side];
            if (near && IsColoured(near->currentContent) && near->currentContent->colorInfo().IsMatchWith(colour))
                return true;
        }
    }
    return false;
}

// --- matching ---

Korvane::Enumerator MatchChainGameplay::Matching() {
    // Ends the drawing first, so OnTouch calls that arrive during the routine's pauses no longer
    // change the path.
    stackFilling = false;
    if (!slots) co_return;
    if (selectedSlots().size() < 2) {
        slots->ClearSelection();
        UpdateStackLine();
        co_return;
    }
    if (!AllowToMove()) co_return;
    OnNextTurn();
    if (GetSelectedMixRecipe()) {
        Korvane::Enumerator mixing = Mixing();
        co_yield mixing;
    } else {
        Korvane::Enumerator matching = LineMatching();
        co_yield matching;
    }
    slots->ClearSelection();
    UpdateStackLine();
    // Reset last, as LineMatching still reads stackColor for the power-up's colour.
    stackColor = ItemColorInfo::None;
}

Korvane::Enumerator MatchChainGameplay::LineMatching() {
    // Slot, rule and path are fixed before the first hit: hits can change the contents and each
    // Unselect shortens the live selection, so asking later could give other answers.
    const auto bombSlot = GetSlotForBomb();
    const auto rule = SuitableRule();
    const std::vector<std::shared_ptr<Slot>> path = selectedSlots();
    const auto hit = HitContext::Create(context(), path, HitReason::Matching);
    // The chain is the current match from its first hit, as a tap's group is: counted after its last hit,
    // the power-up the chain before made would pass for this chain's own until then, spared by the chain's
    // hits and by any blast they set off, depending on how long the path takes to hit.
    matchDate(matchDate() + 1);
    for (auto slot = path.rbegin(); slot != path.rend(); ++slot) {
        (*slot)->HitAndScore(hit);
        slots->Unselect(*slot);
        Bounce((*slot)->position(), unselectBouncing);
        UpdateStackLine();
        // Where waiting is allowed, each slot costs 0.05 s, so 6 slots take about 0.3 s; otherwise
        // the whole path is hit without a pause.
        if (MayWait()) {
            Korvane::Enumerator pause = time()->Wait(0.05f);
            co_yield pause;
        }
    }
    if (!bombSlot || !rule) co_return;
    const auto prototype = LevelContent::GetItem<Chip>(rule->bomb);
    if (!prototype) co_return;
    auto bomb = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
    // A path of universal pieces only has no colour to hand over, so the power-up keeps its
    // prototype's.
    if (stackColor.type == ItemColor::Known) {
        ColoredVariable colour;
        colour.info = stackColor;
        bomb->SetupVariable(colour);
    }
    bomb->emitType = EmitType::Matching;
    // This is the date raised before the hits: if it went from 7 to 8, the power-up is born at 8,
    // as part of this chain's match.
    bomb->birthDate = matchDate();
    if (const auto board = field()) board->AddContent(bomb);
    bombSlot->AddContent(bomb);
    bomb->localPosition(Engine::Vector2::zero());
}

Korvane::Enumerator MatchChainGameplay::Mixing() {
    const std::vector<std::shared_ptr<Slot>> path = selectedSlots();
    const auto first = path[0];
    const auto second = path[1];
    // Read before the slots are unselected, because it depends on the live selection still holding
    // both.
    const auto recipe = GetSelectedMixRecipe();
    for (const auto& slot : path) {
        slots->Unselect(slot);
        Bounce(slot->position(), unselectBouncing);
    }
    UpdateStackLine();
    if (!recipe) co_return;
    const auto chipA = std::dynamic_pointer_cast<Chip>(first->currentContent);
    const auto chipB = std::dynamic_pointer_cast<Chip>(second->currentContent);
    if (!chipA || !chipB || !chipA->IsAlive() || !chipB->IsAlive()) co_return;
    const Engine::Vector2 posA = chipA->position();
    const Engine::Vector2 posB = chipB->position();
    constexpr float duration = 0.3f;
    chipA->lockPosition = true;
    // Slides the first chip towards the second: at t = 0.15, InOutQuad(0.5) is 0.5, so it is
    // halfway. Without move animations the loop is skipped and the mix starts at once; a missing
    // clock ends it early, and the lock is still released below.
    for (float t = 0; AnimatesMoves() && t < duration;) {
        chipA->position(posA + (posB - posA) * std::clamp(EasingFunctions::InOutQuad(t / duration), 0.0f, 1.0f));
        co_yield nullptr;
        const auto clock = time();
        if (!clock) break;
        t += clock->Delta;
    }
    chipA->lockPosition = false;
    // The second chip, which this routine did not move, is passed ahead of the first. The routine
    // then lasts as long as the mix, so Matching clears up only afterwards.
    const auto mix = ChipMixStart::Start(*this, *recipe, chipB, chipA);
    while (mix && mix->IsAlive()) co_yield nullptr;
}

} // namespace KMatchThree::Core
