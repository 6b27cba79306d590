/*
 * Runs the tap mode: a touch marks the group of matching neighbours around a slot, and a release
 * on that slot starts the matching task. Matching then either mixes a tapped power-up with a
 * neighbouring chip or hits the group and may leave a power-up. The member matchingSlot carries
 * the choice from OnTouch through OnTouchEnd to Matching, and OnStartTask drops it when a task of
 * another kind starts. Matcher builds the groups for the touch, the match and the previews.
 * Previews are laid when a wait task starts, and overlaid remembers the covered pieces until
 * another task takes the pictures off.
 */
#include "game/gameplay/tap/MatchClickGameplay.h"

#include "engine/loop/Time.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/input/TouchControl.h"
#include "framework/core/input/TouchStory.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/bake/ColorBake.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/tap/ChipMixStart.h"
#include "game/gameplay/tap/PowerUpPreview.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

using Korvane::Controls::TouchStory;
using Korvane::Utilities::EasingFunctions;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

bool Contains(const std::vector<std::shared_ptr<Slot>>& list, const std::shared_ptr<Slot>& slot) {
    return std::find(list.begin(), list.end(), slot) != list.end();
}

bool IsColoured(const std::shared_ptr<SlotContent>& content) {
    return content && Korvane::IsKind<IColored>(content.get());
}

// Gives one entry per filled slot in the order of the group. Empty slots are skipped, so the list
// may be shorter than the group, and callers may dereference its entries without a test.
std::vector<std::shared_ptr<SlotContent>> ContentsOf(const std::vector<std::shared_ptr<Slot>>& group) {
    std::vector<std::shared_ptr<SlotContent>> contents;
    contents.reserve(group.size());
    for (const auto& slot : group)
        if (slot && slot->currentContent) contents.push_back(slot->currentContent);
    return contents;
}

} // namespace

MatchClickGameplay::MatchClickGameplay()
    : clickBouncing(std::make_shared<ExplosionParameters>()), matchBouncing(std::make_shared<ExplosionParameters>()) {}

// --- record ---

void MatchClickGameplay::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelGameplay::Serialize(writer);
    writer.Write("clickBouncing", clickBouncing);
    writer.Write("matchBouncing", matchBouncing);
    writer.Write("combinations", combinations);
    writer.Write("mixes", mixes);
}

void MatchClickGameplay::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelGameplay::Deserialize(reader);
    ReadBouncing(reader, "clickBouncing", clickBouncing);
    ReadBouncing(reader, "matchBouncing", matchBouncing);
    ReadReplacing(reader, "combinations", combinations);
    ReadReplacing(reader, "mixes", mixes);
}

bool MatchClickGameplay::CopyFieldsFrom(const MatchClickGameplay& from) {
    if (!LevelGameplay::CopyFieldsFrom(from)) return false;
    using Korvane::Serialization::ISerializableExtensions::CopyNested;
    // The copies run from left to right and stop at the first failure, so a false result can leave
    // this object partly filled.
    return CopyNested(from.clickBouncing, clickBouncing) && CopyNested(from.matchBouncing, matchBouncing) &&
           CopyReplacing(from.combinations, combinations) && CopyReplacing(from.mixes, mixes);
}

// --- life on the field ---

std::shared_ptr<ColorBake> MatchClickGameplay::GetColorBake() { return std::make_shared<LazyColorBake>(); }

void MatchClickGameplay::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelGameplay::OnAddToSpace(target);
    if (!events) return;
    // The listener holds a weak pointer, so the subscription does not keep the mode alive. The
    // call to shared_from_this requires that a shared pointer already owns the mode.
    const std::weak_ptr<MatchClickGameplay> self = std::static_pointer_cast<MatchClickGameplay>(shared_from_this());
    startTaskToken = events->onStartTask.Add([self](const std::shared_ptr<LevelGameplayTask>& task) {
        if (const auto owner = self.lock()) owner->OnStartTask(task);
    });
}

void MatchClickGameplay::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    // The listener is removed before the base class leaves, the reverse of the order in
    // OnAddToSpace.
    if (events) events->onStartTask.Remove(startTaskToken);
    startTaskToken = 0;
    LevelGameplay::OnRemoveFromSpace(target);
}

void MatchClickGameplay::OnStartTask(const std::shared_ptr<LevelGameplayTask>& task) {
    // The pictures go on the pieces' bodies: a simulation that waits for nothing makes none, and the
    // groups the preview looks for at every wait would be found for no one.
    if (std::dynamic_pointer_cast<WaitTask>(task)) {
        if (!WaitsForNothing()) ShowOverlay();
    } else {
        HideOverelay();
    }
    // The matching task still needs matchingSlot, because Matching reads it. For other tasks it is
    // cleared together with the selection; otherwise OnTouch would ignore the next touch on the
    // same slot as one already handled.
    if (!std::dynamic_pointer_cast<MatchingTask>(task)) {
        matchingSlot.reset();
        if (slots) slots->ClearSelection();
    }
}

void MatchClickGameplay::SetupControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) {
    if (!touch) return;
    const std::weak_ptr<MatchClickGameplay> self = std::static_pointer_cast<MatchClickGameplay>(shared_from_this());
    touchToken = touch->onTouch.Add([self](const std::shared_ptr<TouchStory>& story) {
        if (const auto owner = self.lock()) owner->OnTouch(story);
    });
    touchEndToken = touch->onTouchEnd.Add([self](const std::shared_ptr<TouchStory>& story) {
        if (const auto owner = self.lock()) owner->OnTouchEnd(story);
    });
}

void MatchClickGameplay::ClearControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) {
    if (!touch) return;
    // The tokens belong to the control last given to SetupControl, so that same control has to be
    // passed here.
    touch->onTouch.Remove(touchToken);
    touch->onTouchEnd.Remove(touchEndToken);
}

// --- touches ---

std::shared_ptr<Slot> MatchClickGameplay::PickSlot(Engine::Vector2 world) const {
    const auto board = field();
    const auto space = board ? board->levelSpace() : nullptr;
    return space ? space->clickables.Cast<Slot>(world, Slot::Offset) : nullptr;
}

bool MatchClickGameplay::AcceptsTouch(const TouchStory& touch) const {
    return !touch.IsOverUI && !IsLevelComplete() && IsWaitingForPlayerTurn();
}

void MatchClickGameplay::OnTouch(const std::shared_ptr<TouchStory>& touch) {
    if (!touch || !AcceptsTouch(*touch)) return;
    const auto slot = PickSlot(touch->currentWorldPosition);
    // Touch updates repeat while the finger rests, so an unchanged slot is ignored and the bounce
    // and the selection happen once per slot entered. Sliding onto another slot moves the choice
    // there; sliding off the slots keeps the last one.
    if (!slot || slot == matchingSlot) return;
    matchingSlot = slot;
    Bounce(slot->position(), clickBouncing);
    ShowGroup(slot);
}

void MatchClickGameplay::OnTouchEnd(const std::shared_ptr<TouchStory>& touch) {
    // The conditions are tested again at the release, since the level or the task may have changed
    // after the touch that chose the slot.
    if (!touch || !AcceptsTouch(*touch)) return;
    const auto slot = PickSlot(touch->currentWorldPosition);
    // Only a release over the chosen slot starts the match; lifting the finger elsewhere does
    // nothing here.
    if (slot && slot == matchingSlot) NextTask<MatchingTask>();
}

// The pieces that a release would take are shown selected while the finger rests on them.
void MatchClickGameplay::ShowGroup(const std::shared_ptr<Slot>& slot) {
    if (!slots) return;
    slots->ClearSelection();
    std::vector<std::shared_ptr<Slot>> group;
    Matcher(group, slot);
    // A lone piece is no group, so the selection just stays cleared.
    if (group.size() < 2) return;
    for (const auto& member : group) slots->Select(member);
}

void MatchClickGameplay::Bounce(Engine::Vector2 centre, const std::shared_ptr<ExplosionParameters>& parameters) const {
    if (const auto board = field(); board && parameters) board->Explode(centre, parameters);
}

// --- groups ---

std::vector<std::shared_ptr<Slot>>& MatchClickGameplay::Matcher(std::vector<std::shared_ptr<Slot>>& list,
                                                                const std::shared_ptr<Slot>& centre) const {
    // A recursive flood fill over the straight neighbours. The list is both the result and the
    // record of visited slots, so callers start with an empty one. In a row A, B, C of one colour,
    // a start at A adds A, then B; from B, A is already listed and C is added. An uncoloured or
    // empty centre adds nothing.
    if (!centre || !IsColoured(centre->currentContent)) return list;
    list.push_back(centre);
    // Each step compares a neighbour with the slot it was reached from, not with the slot where
    // the search began.
    const ItemColorInfo colour = centre->GetCurrentColor();
    for (const auto& [side, near] : centre->nearSlot) {
        const auto neighbour = near.lock();
        if (!Sides::IsStraight(side) || !neighbour || Contains(list, neighbour)) continue;
        if (IsColoured(neighbour->currentContent) && neighbour->GetCurrentColor().IsMatchWith(colour))
            Matcher(list, neighbour);
    }
    return list;
}

std::vector<std::vector<std::shared_ptr<Slot>>> MatchClickGameplay::FindMoves() const {
    std::vector<std::vector<std::shared_ptr<Slot>>> moves;
    if (!slots) return moves;
    // Every slot is a candidate once, in the order first met, until a group takes it. Each group
    // found asks about every candidate, so a candidate is found by its address in a sorted list.
    struct Candidate {
        std::shared_ptr<Slot> slot;
        bool grouped = false;
    };
    std::vector<Candidate> candidates;
    // Pairs each slot's address with its index in candidates. Only this list is sorted; candidates
    // keeps the order of discovery, so the indices stay valid and the order of the moves does not
    // depend on addresses.
    std::vector<std::pair<const Slot*, std::size_t>> byAddress;
    const auto find = [&byAddress](const Slot* slot) {
        return std::lower_bound(byAddress.begin(), byAddress.end(), slot, [](const auto& entry, const Slot* key) {
            // The built-in < gives no guaranteed order for pointers to unrelated objects;
            // std::less does, and the binary search relies on it.
            return std::less<const Slot*>()(entry.first, key);
        });
    };
    const auto add = [&](const std::shared_ptr<Slot>& held) {
        if (!held) return;
        const auto at = find(held.get());
        if (at != byAddress.end() && at->first == held.get()) return;
        // The index is taken before the candidate is appended, so the current size is exactly the
        // place it will get.
        byAddress.insert(at, {held.get(), candidates.size()});
        candidates.push_back({held});
    };
    candidates.reserve(slots->all.size());
    byAddress.reserve(slots->all.size());
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot || !IsColoured(slot->currentContent)) continue;
        if (const auto& module = slot->currentContent->slotModule) {
            // A piece mostly holds one slot: it is read from the module, not from a list made for it.
            if (const auto* single = Korvane::KindCast<const SingleSlotModule>(module.get())) {
                if (auto held = single->Slot(); held && held->IsAlive()) add(held);
            } else {
                for (const auto& held : module->Slots()) add(held);
            }
        } else {
            add(slot);
        }
    }
    for (const Candidate& front : candidates) {
        if (front.grouped) continue;
        std::vector<std::shared_ptr<Slot>> group;
        Matcher(group, front.slot);
        // A slot held by a coloured piece's module may itself give no group, for example when its
        // current content is not coloured. It then stands alone, is marked as handled and fails
        // the size test below.
        if (group.empty()) group.push_back(front.slot);
        for (const auto& member : group)
            if (const auto at = find(member.get()); at != byAddress.end() && at->first == member.get())
                candidates[at->second].grouped = true;
        if (group.size() >= 2) moves.push_back(std::move(group));
    }
    return moves;
}

// The first fitting rule wins, so the order of combinations matters. With a rule of count 4 and
// extents 1 and 1 listed before one of count 6, a group of six that spreads 1 by 2 gets the first
// rule's power-up, and a stricter rule has to stand earlier to be reached.
std::shared_ptr<MatchClickCombination>
MatchClickGameplay::SuitableRule(const std::vector<std::shared_ptr<SlotContent>>& contents) const {
    for (const auto& rule : combinations)
        if (rule && rule->IsSuitable(contents)) return rule;
    return nullptr;
}

void MatchClickGameplay::ShowOverlay() {
    for (const auto& group : FindMoves()) {
        const auto contents = ContentsOf(group);
        const auto rule = SuitableRule(contents);
        // Only groups that would earn a power-up with a picture are covered; the others stay as
        // they are.
        if (!rule) continue;
        const auto picture = PowerUpPreview::OverlayOf(rule->bomb);
        if (!picture) continue;
        for (const auto& content : contents) {
            PowerUpPreview::SetOverlay(*content, picture);
            overlaid.push_back(content);
        }
    }
}

void MatchClickGameplay::HideOverelay() {
    // Every task but the wait takes the pictures away, and only the wait lays them in this mode: the
    // pieces it covered are the ones that may show one, where asking every piece of the level reaches
    // for each one's body.
    const std::vector<std::weak_ptr<SlotContent>> covered = std::exchange(overlaid, {});
    const auto own = context();
    if (!own) return;
    // A piece may have been destroyed or have left the level since it was covered, so each weak
    // entry is checked again before its picture is removed.
    for (const auto& entry : covered)
        if (const auto content = entry.lock();
            content && own->Contains(content) && PowerUpPreview::CanShowOverlay(content.get()))
            PowerUpPreview::SetOverlay(*content, nullptr);
}

bool MatchClickGameplay::IsThereAnyPotentialTurns() {
    if (!slots) return false;
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot) continue;
        const ItemColorInfo colour = slot->GetCurrentColor();
        if (!colour.IsMatchableColor()) continue;
        // One matching pair of straight neighbours is enough, because Matching accepts groups from
        // two slots up; no whole group has to be built.
        for (const Side side : Sides::straight)
            if (const auto near = (*slot)[side]; near && near->GetCurrentColor().IsMatchWith(colour)) return true;
    }
    for (const auto& [coordinate, slot] : slots->all)
        if (slot && PowerUpPreview::IsPowerUp(slot->currentContent.get())) return true;
    return false;
}

// --- matching ---

std::shared_ptr<ChipMixRecipe> MatchClickGameplay::TappedMix(std::shared_ptr<Chip>& neighbour) const {
    // The content is dereferenced below without a test, so this may be called only when the tapped
    // slot holds a piece; Matching checks for a power-up first.
    const auto& power = matchingSlot->currentContent;
    std::vector<std::pair<std::shared_ptr<Chip>, std::string>> keys;
    for (const auto& [side, near] : matchingSlot->nearSlot) {
        const auto slot = near.lock();
        if (!Sides::IsStraight(side) || !slot || !slot->IsAlive()) continue;
        if (!Korvane::IsKind<Chip>(slot->currentContent.get())) continue;
        auto chip = slot->GetContent<Chip>();
        if (!chip) continue;
        // For a pair shared by several neighbours the first in map order counts.
        const bool known =
            std::any_of(keys.begin(), keys.end(), [&chip](const auto& entry) { return entry.second == chip->ID(); });
        if (!known) keys.emplace_back(chip, chip->ID());
    }
    // The order of the recipes decides before the order of the neighbours. If the tapped chip can
    // mix with B by the first recipe and with C by the second, B is taken even when C comes first
    // among the neighbours. The output argument is written only when a recipe is returned.
    for (const auto& recipe : mixes) {
        if (!recipe) continue;
        for (const auto& [chip, id] : keys)
            if (recipe->Equals(power->ID(), id)) {
                neighbour = chip;
                return recipe;
            }
    }
    return nullptr;
}

Korvane::Enumerator MatchClickGameplay::Matching() {
    if (!matchingSlot) co_return;
    if (PowerUpPreview::IsPowerUp(matchingSlot->currentContent.get())) {
        std::shared_ptr<Chip> neighbour;
        if (const auto recipe = TappedMix(neighbour)) {
            const auto power = std::dynamic_pointer_cast<Chip>(matchingSlot->currentContent);
            // The neighbour is passed first and the tapped power-up second: the first chip travels
            // and the second stays in place.
            Korvane::Enumerator mix = MixTapped(neighbour, power, recipe);
            co_yield mix;
            co_return;
        }
    }
    // A power-up without a fitting recipe comes here too and can still match as an ordinary
    // coloured piece.
    std::vector<std::shared_ptr<Slot>> group;
    Matcher(group, matchingSlot);
    if (group.size() < 2) co_return;
    Korvane::Enumerator resolution = MatchGroup(std::move(group));
    co_yield resolution;
}

// The chips and the recipe are taken by value, so the routine owns them across its yields, after
// the caller's own references may be gone.
Korvane::Enumerator MatchClickGameplay::MixTapped(std::shared_ptr<Chip> chipA, std::shared_ptr<Chip> chipB,
                                                  std::shared_ptr<ChipMixRecipe> recipe) {
    OnNextTurn();
    if (slots) slots->ClearSelection();
    // Both ends are read once before the move, so the path stays fixed. The module's position is
    // preferred to that of the chip itself.
    const Engine::Vector2 posA = chipA->slotModule ? chipA->slotModule->Position() : chipA->position();
    const Engine::Vector2 posB = chipB->slotModule ? chipB->slotModule->Position() : chipB->position();
    constexpr float duration = 0.2f;
    chipA->lockPosition = true;
    // At t = 0.1 the easing gets 0.5 and returns 0.5, which puts the chip halfway. When moves are
    // not animated the body does not run and the mix starts at once.
    for (float t = 0; AnimatesMoves() && t < duration; t += Engine::Time::DeltaTime()) {
        chipA->position(posA + (posB - posA) * std::clamp(EasingFunctions::InOutQuad(t / duration), 0.0f, 1.0f));
        co_yield nullptr;
    }
    chipA->lockPosition = false;
    // The tapped chip is given as the centre, so the mix stands on its slot. The routine then
    // waits until the mix is no longer alive, or ends at once when none was made.
    const auto mix = ChipMixStart::Start(*this, *recipe, chipB, chipA);
    while (mix && mix->IsAlive()) co_yield nullptr;
}

// Works in a fixed order: choose the slot for the power-up, pull the plain pieces toward it, hit
// and score the group, place the power-up, then pass to the next turn.
Korvane::Enumerator MatchClickGameplay::MatchGroup(std::vector<std::shared_ptr<Slot>> group) {
    if (slots) slots->ClearSelection();
    const auto hit = HitContext::Create(context(), group, HitReason::Matching);
    matchDate(matchDate() + 1);
    std::vector<std::shared_ptr<SlotContent>> defaults;
    for (const auto& slot : group)
        if (slot->currentContent && slot->currentContent->IsDefault()) defaults.push_back(slot->currentContent);

    if (!defaults.empty() && !(matchingSlot->currentContent && matchingSlot->currentContent->IsDefault())) {
        // The power-up goes to the nearest plain chip of the group, so the tapped piece keeps its place.
        std::shared_ptr<Slot> nearest;
        int best = 0;
        for (const auto& content : defaults) {
            const auto& module = content->slotModule;
            // A piece that holds several slots is passed over, since it offers no single slot for
            // the power-up.
            if (!module || module->Slots().size() != 1) continue;
            const int2 centre = module->Center();
            const int distance = std::abs(centre.X() - matchingSlot->coordinate.X()) +
                                 std::abs(centre.Y() - matchingSlot->coordinate.Y());
            // The distance counts steps along both axes: from (1, 2) to (3, 3) it is 2 + 1 = 3.
            // The strict comparison keeps the first piece on a tie, and without a usable piece the
            // tapped slot remains the target.
            if (!nearest || distance < best) {
                nearest = module->Slot();
                best = distance;
            }
        }
        if (nearest) matchingSlot = nearest;
    }
    // A local copy keeps the slot across the yields below, whatever happens to matchingSlot
    // meanwhile.
    const auto target = matchingSlot;
    Bounce(target->position(), matchBouncing);

    const auto board = field();
    const bool animate = board && board->simulation && board->simulation->AllowAnimations();
    // Unscaled time drives the pull, so the game's time scale does not change its length of about
    // a seventh of a second. With frames of 0.02 seconds t grows by 0.14, so the last pass is at
    // 0.98.
    for (float t = 0; animate && t < 1;) {
        for (const auto& content : defaults) {
            if (!content->IsAlive() || !content->slotModule || !content->slotModule->Slot()) continue;
            const Engine::Vector2 from = content->slotModule->Position();
            content->position(from + (target->position() - from) * std::clamp(t, 0.0f, 1.0f));
        }
        co_yield nullptr;
        t += Engine::Time::UnscaledDeltaTime() * 7;
    }

    std::int32_t points = 0;
    for (const auto& slot : group) points += slot->Hit(hit);
    if (points > 0) {
        AddScore(points);
        target->ShowScoreEffect(points, target->GetCurrentColor());
    }

    if (!defaults.empty()) {
        std::shared_ptr<SlotContent> prototype;
        // The prototype stays null when no rule fits or the rule's ID names no chip in the
        // catalogue, and the match then leaves no power-up.
        if (const auto rule = SuitableRule(ContentsOf(group))) prototype = LevelContent::GetItem<Chip>(rule->bomb);
        if (prototype) {
            auto bomb = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
            bomb->birthDate = matchDate();
            bomb->position(target->position());
            if (dynamic_cast<const IColored*>(bomb.get())) {
                ColoredVariable colour;
                // The defaults list still owns the matched pieces, so the colour can be read after
                // the hits.
                colour.info = defaults.front()->colorInfo();
                bomb->SetupVariable(colour);
            }
            bomb->emitType = EmitType::Matching;
            if (board) board->AddContent(bomb);
            target->AddContent(bomb);
        }
    }
    // The pull loop ends before t = 1 is drawn, so pieces still alive are set exactly on the
    // target here, also when no animation ran.
    for (const auto& content : defaults)
        if (content->IsAlive()) content->position(target->position());
    OnNextTurn();
}

} // namespace KMatchThree::Core
