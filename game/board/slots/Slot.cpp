#include "game/board/slots/Slot.h"

#include "engine/platform/Debug.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/extensions/SameOwner.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/types/KindCast.h"
#include "game/board/blocks/Block.h"
#include "game/board/content/BaseContentOrderAttribute.h"
#include "game/board/field/Field.h"
#include "game/board/field/SlotTouch.h"
#include "game/board/modifiers/ChainBloker.h"
#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/modifiers/ThroughableBocker.h"
#include "game/board/pieces/Chip.h"
#include "game/board/pieces/ChipGenerator.h"
#include "game/board/pieces/SlotModifier.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slots.h"
#include "game/board/teleport/Teleport.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>

namespace KMatchThree::Core {

using Korvane::Utilities::area;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;

namespace {

std::optional<std::vector<std::type_index>>& KindOrder() {
    static std::optional<std::vector<std::type_index>> order;
    return order;
}

std::map<std::type_index, std::type_index>& KindCache() {
    static std::map<std::type_index, std::type_index> cache;
    return cache;
}

// Starts at 1, so a class asked for the first time never takes its kept answer for valid.
std::uint64_t& KindGeneration() {
    static std::uint64_t generation = 1;
    return generation;
}

template <class I> bool Is(const SlotContent& piece) { return Korvane::KindCast<const I>(&piece) != nullptr; }

bool SameBits(Engine::Vector2 a, Engine::Vector2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

} // namespace

Engine::Vector2 Slot::PositionOf(int2 point) {
    return {(static_cast<float>(point.X()) + 0.5f) * Offset, (static_cast<float>(point.Y()) + 0.5f) * Offset};
}

const std::vector<std::type_index>& Slot::baseContentTypeOrder() {
    auto& order = KindOrder();
    if (order) return *order;
    std::vector<std::shared_ptr<SlotContent>> pieces;
    for (const auto& item : storage().items())
        if (auto piece = Korvane::KindPointerCast<SlotContent>(item)) pieces.push_back(std::move(piece));
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        return BaseContentOrderAttribute::GetOrder(typeid(*a)) < BaseContentOrderAttribute::GetOrder(typeid(*b));
    });
    order.emplace();
    for (const auto& piece : pieces) {
        const std::type_index kind = piece->GetContentBaseType();
        if (std::find(order->begin(), order->end(), kind) == order->end()) order->push_back(kind);
    }
    return *order;
}

void Slot::ResetBaseKinds() {
    KindOrder().reset();
    KindCache().clear();
    ++KindGeneration();
}

std::uint64_t Slot::BaseKindsGeneration() { return KindGeneration(); }

std::type_index Slot::CachedBaseKind(std::type_index type, const std::function<bool(const LevelContent&)>& isOf) {
    auto& cache = KindCache();
    if (const auto found = cache.find(type); found != cache.end()) return found->second;
    std::type_index kind = typeid(SlotContent);
    for (const auto& item : storage().items())
        if (item && isOf(*item)) {
            kind = item->GetContentBaseType();
            break;
        }
    cache.emplace(type, kind);
    return kind;
}

std::shared_ptr<Slot> Slot::operator[](Side side) const {
    for (const auto& [key, slot] : nearSlot)
        if (key == side) return slot.lock();
    return nullptr;
}

void Slot::SetNear(Side side, const std::shared_ptr<Slot>& slot) {
    ++nearEdits;
    for (auto& [key, value] : nearSlot)
        if (key == side) {
            value = slot;
            NoteBoardChange();
            return;
        }
    nearSlot.emplace_back(side, slot);
    NoteBoardChange();
}

Slot::Stack& Slot::StackOf(std::type_index kind) {
    for (auto& stack : content)
        if (stack.first.name() == kind.name()) return stack;
    for (auto& stack : content)
        if (stack.first == kind) return stack;
    content.emplace_back(kind, std::vector<std::shared_ptr<SlotContent>>{});
    return content.back();
}

const std::vector<std::shared_ptr<SlotContent>>* Slot::FindStack(std::type_index kind) const {
    // One class has one name object in a program, so the names' addresses find the stack without
    // comparing the names' texts, which every stack that is not the one asked for would cost.
    for (const auto& stack : content)
        if (stack.first.name() == kind.name()) return &stack.second;
    for (const auto& stack : content)
        if (stack.first == kind) return &stack.second;
    return nullptr;
}

const std::vector<std::shared_ptr<SlotContent>>* Slot::ChipStack() const {
    // Every gravity pass asks every slot for its chip. Stacks are only ever appended, so the place
    // the chip stack was found at holds it while that stack's kind is there.
    if (chipStackAt < content.size()) [[likely]] {
        const Stack& stack = content[chipStackAt];
        if (stack.first.name() == typeid(Chip).name()) [[likely]]
            return &stack.second;
    }
    return FindChipStack();
}

const std::vector<std::shared_ptr<SlotContent>>* Slot::FindChipStack() const {
    const auto* found = FindStack(typeid(Chip));
    for (std::size_t index = 0; found && index < content.size(); ++index)
        if (&content[index].second == found) chipStackAt = index;
    return found;
}

std::vector<std::shared_ptr<SlotContent>> Slot::Modifiers() const {
    const auto* stack = FindStack(typeid(SlotModifier));
    return stack ? *stack : std::vector<std::shared_ptr<SlotContent>>{};
}

void Slot::UpdateCurrentContent() {
    currentContent.reset();
    for (const auto& stack : content)
        if (!stack.second.empty()) {
            currentContent = stack.second.front();
            return;
        }
}

void Slot::position(Engine::Vector2 value) {
    const Engine::Vector2 before = LevelContent::position();
    LevelContent::position(value);
    if (!SameBits(before, LevelContent::position())) ++rectEdits;
    if (!restingReaders.empty()) WakeRestingReaders();
}

void Slot::SetRegistry(const std::shared_ptr<Slots>& registry) {
    if (Korvane::Extensions::SameOwner(slots, registry)) return;
    slots = registry;
    ++fallingReadEdits;
}

void Slot::SetFalling(std::vector<SideSlot> value) {
    falling = std::move(value);
    ++fallingReadEdits;
    // A target given here, not by the walk, may close a ring that a landed chip was told is not there.
    for (const auto& entry : falling)
        if (!entry.second.expired()) {
            ++fallingTargetEdits;
            break;
        }
}

void Slot::AddFallingSide(Side side) {
    falling.emplace_back(side, std::weak_ptr<Slot>());
    ++fallingReadEdits;
}

void Slot::CutFallingTargets() {
    for (auto& entry : falling)
        if (!Korvane::Extensions::SameOwner(entry.second, std::weak_ptr<Slot>())) {
            entry.second.reset();
            ++fallingReadEdits;
        }
}

Korvane::Event<>::Token Slot::WatchFallingWalk(Korvane::Event<>::Handler handler) {
    // A watcher may change anything a later walk reads, so a board with one is walked in full.
    ++fallingReadEdits;
    return onCalculateFallingSlot.Add(std::move(handler));
}

void Slot::SetBlock(bool value, BlockingType kind) {
    if (hasBlock != value || blockingKind != kind) ++fallingReadEdits;
    hasBlock = value;
    blockingKind = kind;
}

void Slot::SetChained(bool value) {
    if (isChained != value) ++fallingReadEdits;
    isChained = value;
    NoteMatchEdit();
}

void Slot::SetThroughableTopLayer(bool value) {
    hasThroughableTopLayer = value;
    NoteMatchEdit();
}

void Slot::FlagsForAdd(const SlotContent& piece, const SlotContentKinds& kinds) {
    if (kinds.rectModifier) ++rectEdits;
    if (kinds.chainBlocker)
        SetChained(true);
    else if (kinds.throughable)
        SetThroughableTopLayer(true);
    else if (kinds.chipGenerator)
        hasChipGenerator = true;
    if (kinds.block) SetBlock(true, Korvane::KindCast<const Block>(&piece)->blockingType);
    if (kinds.chip) hasChip = true;
}

void Slot::FlagsForRemove(const SlotContentKinds& kinds) {
    if (kinds.rectModifier) ++rectEdits;
    if (kinds.chainBlocker)
        SetChained(false);
    else if (kinds.throughable)
        SetThroughableTopLayer(false);
    else if (kinds.chipGenerator)
        hasChipGenerator = false;
}

void Slot::AddContent(const std::shared_ptr<SlotContent>& piece) {
    if (!piece) return;
    const auto self = std::static_pointer_cast<Slot>(shared_from_this());
    const std::type_index kind = piece->GetContentBaseType();
    // Stacks are only ever appended, so the place found once names the same stack whatever the
    // handlers below add; a reference could be moved away by their additions.
    const auto stackAt = static_cast<std::size_t>(&StackOf(kind) - content.data());
    // A piece falling into an empty stack displaces nothing: the stack is not copied for it.
    if (!content[stackAt].second.empty() && piece->IsUniqueContent()) {
        const auto displaced = content[stackAt].second;
        for (const auto& other : displaced) {
            if (other->slotModule) other->slotModule->Remove(self);
            if (other->ClassKinds().rectModifier) ++rectEdits;
        }
        content[stackAt].second.clear();
    }
    // The piece leaves the slots it held first; a piece of one slot (every fall step of a chip) leaves it
    // without a list of them.
    piece->BreakParent();
    content[stackAt].second.push_back(piece);
    if (piece->slotModule) piece->slotModule->SetCenterSlot(self);
    const SlotContentKinds& kinds = piece->ClassKinds();
    FlagsForAdd(*piece, kinds);
    if (kinds.listed) LevelSpaceLists::OnAddToSlot(piece);
    UpdateCurrentContent();
    NotePieceChange();
    piece->OnChangeSlot();
    onAddContent.Invoke(piece);
}

void Slot::LinkContent(const std::shared_ptr<SlotContent>& piece) {
    if (!piece) return;
    FlagsForAdd(*piece, piece->ClassKinds());
    StackOf(piece->GetContentBaseType()).second.push_back(piece);
    UpdateCurrentContent();
    NotePieceChange();
}

void Slot::RemoveContent(const std::shared_ptr<SlotContent>& piece) {
    if (!piece) return;
    const auto self = std::static_pointer_cast<Slot>(shared_from_this());
    const std::type_index kind = piece->GetContentBaseType();
    auto& stack = StackOf(kind).second;
    if (piece->slotModule) piece->slotModule->Remove(self);
    // Every fall step takes a chip off a slot. The current piece is the front of the first stack that
    // has one, so only taking that piece away can change it; and a chip's own stack is the chip stack.
    const bool wasCurrent = currentContent == piece;
    if (const auto found = std::find(stack.begin(), stack.end(), piece); found != stack.end()) stack.erase(found);
    const SlotContentKinds& kinds = piece->ClassKinds();
    FlagsForRemove(kinds);
    if (kinds.listed) LevelSpaceLists::OnRemoveFromSlot(piece);
    if (kinds.block) SetBlock(false, blockingKind);
    if (kinds.chip) {
        const auto* chips = kind.name() == typeid(Chip).name() ? &stack : ChipStack();
        hasChip = chips && !chips->empty();
    }
    if (wasCurrent) UpdateCurrentContent();
    NotePieceChange();
    onRemoveContent.Invoke(piece);
}

std::vector<std::shared_ptr<SlotContent>> Slot::GetAllContent() const {
    std::vector<std::shared_ptr<SlotContent>> all;
    for (const auto& stack : content) all.insert(all.end(), stack.second.begin(), stack.second.end());
    return all;
}

ItemColorInfo Slot::GetCurrentColor() const {
    // Matching and hits ask this of many slots: the stacks are walked in place rather than copied.
    for (const auto& stack : content)
        for (const auto& piece : stack.second)
            if (Is<IColored>(*piece)) return piece->colorInfo();
    return ItemColorInfo::None;
}

std::shared_ptr<SlotContent> Slot::GetGravityChip() const {
    const auto* held = GravityChipHeld();
    return held ? *held : nullptr;
}

const std::shared_ptr<SlotContent>* Slot::GravityChipHeld() const {
    if (isChained || (hasBlock && blockingKind != BlockingType::Top)) return nullptr;
    const auto* chips = ChipStack();
    return chips && !chips->empty() ? &chips->front() : nullptr;
}

bool Slot::IsBlocked(BlockingType& type) const {
    type = hasBlock ? blockingKind : BlockingType::Obstacle;
    return hasBlock;
}

bool Slot::IsFilled() const { return HasBaseContent<Chip>() || HasBaseContent<Block>(); }

bool Slot::IsInteractable() const {
    if (hasThroughableTopLayer) return false;
    const auto board = field();
    // A tutorial's interaction layer keeps the player's swaps, and the move search, inside it.
    return board && MayTouchOn(*board, *this);
}

bool Slot::IsInteractable(const std::shared_ptr<Field>& held) const {
    if (!held || !IsOnField(held)) return IsInteractable();
    return MayTouchOn(*held, *this);
}

bool Slot::IsActive() const { return IsAlive() && visible() && !HasBaseContent<Block>(); }

std::vector<std::shared_ptr<Slot>> Slot::GetFallingSlots() const {
    std::vector<std::shared_ptr<Slot>> targets;
    if (!IsActive()) return targets;
    for (const auto& [side, target] : falling)
        if (const auto slot = target.lock(); slot && slot->IsActive()) targets.push_back(slot);
    return targets;
}

std::shared_ptr<Slot> Slot::SlotAt(int2 point) const {
    const auto registry = slots.lock();
    return registry ? registry->FindSlot(point) : nullptr;
}

BlockingType Slot::EmptyBlocking(int2 point) const {
    if (const auto registry = slots.lock())
        if (const auto found = registry->allBlockingType.find(point); found != registry->allBlockingType.end())
            return found->second;
    const auto mode = gameplay();
    return mode ? mode->nullSlotBlockingType() : BlockingType::Obstacle;
}

area Slot::GetFieldArea() const {
    const auto registry = slots.lock();
    return registry ? registry->fieldArea : area();
}

void Slot::CalculateFallingSlot() {
    // Every gravity pass bakes every slot again, and the targets rarely change: the registry is
    // asked once, the slots are looked at in place, and a target is written only when it is another.
    const auto registry = slots.lock();
    const area board = registry ? registry->fieldArea : area();
    for (auto& [side, target] : falling) {
        const std::shared_ptr<Slot>* reached = nullptr;
        int2 point = coordinate;
        while (registry && board.Contains(point)) {
            point = point + side;
            if (!board.Contains(point)) break;
            if (const auto& slot = registry->all.Find(point)) {
                if (slot->isChained) break;
                if (slot->hasBlock && slot->blockingKind == BlockingType::Obstacle) break;
                if (slot->hasBlock && slot->blockingKind == BlockingType::Hole) continue;
                reached = &slot;
                break;
            }
            if (EmptyBlocking(point) != BlockingType::Hole) break;
        }
        if (!reached) {
            if (!Korvane::Extensions::SameOwner(target, std::weak_ptr<Slot>())) {
                target.reset();
                ++fallingTargetEdits;
            }
            continue;
        }
        if (!Korvane::Extensions::SameOwner(target, *reached)) {
            target = *reached;
            ++fallingTargetEdits;
        }
    }
    NoteBoardChange();
    onCalculateFallingSlot.Invoke();
}

bool Slot::IsAvailableDiagonal(Side side) const {
    const area board = GetFieldArea();
    std::shared_ptr<Slot> last;
    for (int2 point = coordinate; board.Contains(point); point = point + side) {
        const auto slot = SlotAt(point);
        if (!slot) {
            if (EmptyBlocking(point) == BlockingType::Obstacle) break;
            continue;
        }
        if (slot->isChained || (slot->hasBlock && slot->blockingKind == BlockingType::Obstacle)) break;
        if (slot->HasBaseContent<Chip>()) return false;
        last = slot;
    }
    if (!last) return true;
    if (last->hasChipGenerator) return false;
    // A slot a teleport is about to fill takes no chip sliding in from the side.
    for (const auto& teleport : LevelSpaceLists::Teleports())
        if (teleport->IsAlive() && teleport->IsPossbleTeleportToTarget(last)) return false;
    return true;
}

std::shared_ptr<Chip> Slot::DownChip(Side side) const {
    const area board = GetFieldArea();
    int2 point = coordinate;
    for (;;) {
        point = point + side;
        if (!board.Contains(point)) return nullptr;
        const auto slot = SlotAt(point);
        if (!slot) {
            if (EmptyBlocking(point) == BlockingType::Obstacle) return nullptr;
            continue;
        }
        if (slot->isChained || (slot->hasBlock && slot->blockingKind == BlockingType::Obstacle)) return nullptr;
        if (slot->HasBaseContent<Chip>())
            if (auto chip = Korvane::KindPointerCast<Chip>(slot->currentContent)) return chip;
    }
}

std::int32_t Slot::Hit(const std::shared_ptr<HitContext>& context) {
    const auto modifiers = Modifiers();
    std::vector<std::shared_ptr<SlotContent>> alone;
    for (const auto& modifier : modifiers) {
        if (!Is<IHitAlone>(*modifier)) continue;
        // Under a see-through top layer only the top layer takes the hit alone.
        if (hasThroughableTopLayer && !Is<IThroughableTopLayered>(*modifier)) continue;
        if (const auto* layered = Korvane::KindCast<const ILayered>(modifier.get()); layered && layered->layer <= 0)
            continue;
        if (Is<IDestroyable>(*modifier) && modifier->destroying) continue;
        alone.push_back(modifier);
    }
    if (!alone.empty()) {
        isMoveToBomb = false;
        std::int32_t sum = 0;
        for (const auto& modifier : alone) sum += modifier->Hit(context);
        return sum;
    }
    const auto current = currentContent;
    if (current && current->IsAlive() && !current->destroying) {
        if (Is<Block>(*current)) return current->Hit(context);
        isMoveToBomb = true;
        std::int32_t total = 0;
        if (Is<SlotModifier>(*current) || (!Is<ILayered>(*current) && !Is<INearHitDestroyable>(*current)))
            for (const auto& modifier : modifiers) total += modifier->Hit(context);
        if (Is<Chip>(*current)) total += current->Hit(context);
        return total;
    }
    std::int32_t sum = 0;
    if (context && context->reason == HitReason::BombExplosion)
        for (const auto& modifier : modifiers) sum += modifier->Hit(context);
    return sum;
}

void Slot::HitAndScore(const std::shared_ptr<HitContext>& context) {
    const ItemColorInfo colour = GetCurrentColor();
    const std::int32_t points = Hit(context);
    if (points <= 0) return;
    if (const auto mode = gameplay()) mode->AddScore(points);
    ShowScoreEffect(points, colour);
}

void Slot::HitModifierAndScore(const std::shared_ptr<HitContext>& context) {
    // On the field's core, so a wait for a play mode that is gone stops with the field.
    RunOnField(ModifiersAtMatching(context));
}

Korvane::Enumerator Slot::ModifiersAtMatching(std::shared_ptr<HitContext> context) {
    if (const auto mode = gameplay()) {
        Korvane::Enumerator wait = mode->WaitForMatchingTask();
        if (wait) co_yield wait;
    }
    const ItemColorInfo colour = GetCurrentColor();
    std::int32_t sum = 0;
    for (const auto& modifier : Modifiers()) sum += modifier->Hit(context);
    if (sum <= 0) co_return;
    if (const auto mode = gameplay()) mode->AddScore(sum);
    ShowScoreEffect(sum, colour);
}

void Slot::OnSelect() {
    if (isSelected) return;
    isSelected = true;
    if (currentContent) currentContent->OnSelect();
}

void Slot::OnUnselect() {
    if (!isSelected) return;
    isSelected = false;
    if (currentContent) currentContent->OnUnselect();
}

std::shared_ptr<SlotModule> Slot::GetTempModule() {
    if (!slotModule) slotModule = std::make_shared<TempSlotModule>(std::static_pointer_cast<Slot>(shared_from_this()));
    return slotModule;
}

Engine::Rect Slot::GetRect() const {
    const Engine::Vector2 centre = position();
    Engine::Rect rect{centre.x - Offset / 2, centre.y - Offset / 2, Offset, Offset};
    // Every bake asks every slot: the stacks are walked in place rather than copied.
    for (const auto& stack : content)
        for (const auto& piece : stack.second)
            if (const auto* modifier = Korvane::KindCast<const ISlotRectModifier>(piece.get()))
                rect = modifier->ModifySlotRect(rect);
    return rect;
}

bool Slot::IsAvaliableForClick(int) const { return enabled(); }

void Slot::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelContent::OnAddToSpace(target);
    if (std::none_of(falling.begin(), falling.end(), [](const SideSlot& entry) { return entry.first == Side::Bottom; }))
        falling.emplace_back(Side::Bottom, std::weak_ptr<Slot>());
    // The play mode a walk reads of the slot is taken here.
    ++fallingReadEdits;
    // Every slot of every level start makes its stacks here: room for all of them at once, and a slot that has none
    // yet takes the kinds, each listed once, without looking for each among the ones just made.
    const auto& kinds = baseContentTypeOrder();
    content.reserve(content.size() + kinds.size());
    if (content.empty()) {
        for (const std::type_index& kind : kinds)
            content.emplace_back(kind, std::vector<std::shared_ptr<SlotContent>>{});
    } else {
        for (const std::type_index& kind : kinds) StackOf(kind);
    }
    NoteBoardChange();
}

void Slot::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    NoteBoardChange();
    for (const auto& piece : GetAllContent()) piece->HideAndKill();
    LevelContent::OnRemoveFromSpace(target);
}

Slot::~Slot() {
    // Every target on this slot now reads as unset.
    ++fallingReadEdits;
    // Each chip lets go of every slot it watched, this one included: the walk is over a list of its own.
    std::vector<Chip*> readers;
    readers.swap(restingReaders);
    for (Chip* chip : readers) chip->ForgetWatchedSlots();
}

void Slot::WakeRestingReaders() {
    // The readers stay on the list: most of them come to rest on this slot again.
    for (Chip* chip : restingReaders) chip->WakeFromRest();
}

void Slot::OnKill() {
    NoteBoardChange();
    LevelContent::OnKill();
}

void Slot::OnEnable() {
    NoteBoardChange();
    LevelContent::OnEnable();
    for (const auto& piece : GetAllContent()) piece->enabled(true);
}

void Slot::OnDisable() {
    NoteBoardChange();
    LevelContent::OnDisable();
    for (const auto& piece : GetAllContent()) piece->Hide();
}

Korvane::Enumerator Slot::Hiding() {
    std::vector<Korvane::Enumerator> all;
    for (const auto& piece : GetAllContent()) all.push_back(piece->Hiding());
    Korvane::Enumerator together = Korvane::Coroutines::CoroutineExtensions::Parallel(std::move(all));
    co_yield together;
    Korvane::Enumerator own = LevelContent::Hiding();
    co_yield own;
}

Korvane::Enumerator Slot::HidingAndKill() {
    std::vector<Korvane::Enumerator> all;
    for (const auto& piece : GetAllContent()) all.push_back(piece->HidingAndKill());
    Korvane::Enumerator together = Korvane::Coroutines::CoroutineExtensions::Parallel(std::move(all));
    co_yield together;
    Korvane::Enumerator own = LevelContent::HidingAndKill();
    co_yield own;
}

} // namespace KMatchThree::Core
