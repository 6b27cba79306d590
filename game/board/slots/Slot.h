#pragma once

#include "framework/core/events/Event.h"
#include "framework/core/input/ICastable.h"
#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/Area.h"
#include "framework/core/values/Int2.h"
#include "framework/core/values/Side.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/content/LevelContent.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/slotcontent/SlotContent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

class Block;
class Chip;
class ChipGenerator;
class HitContext;
class Slots;

/// One cell of the board: its stacks of pieces, one per base kind, the current content, the flags
/// gravity and matching ask all the time, its neighbours and falling targets, and the routing of
/// every hit to the right pieces.
class Slot : public LevelContent, public Korvane::Controls::ICastable {
public:
    /// One stack of pieces of one base kind, in the order they were added.
    using Stack = std::pair<std::type_index, std::vector<std::shared_ptr<SlotContent>>>;
    /// A side and the slot there (none when there is none).
    using SideSlot = std::pair<Korvane::Utilities::Side, std::weak_ptr<Slot>>;

    /// The slot pitch in world units.
    static constexpr float Offset = 0.7f;

    /// The world position of the slot at a coordinate.
    static Engine::Vector2 PositionOf(Korvane::Utilities::int2 coordinate);
    /// The base kinds in stack order, built from the catalogue at the first slot's entry.
    static const std::vector<std::type_index>& baseContentTypeOrder();
    /// Forgets the base-kind order and the base-kind cache (a fresh process, for tools and tests).
    static void ResetBaseKinds();
    /// The base kind of the type: the first catalogue prototype that is one gives it; SlotContent
    /// when there is none.
    template <class C> static std::type_index BaseKindOf();

    /// The last hit went to the current content (not to hit-alone modifiers).
    bool isMoveToBomb = false;
    /// The grid coordinate.
    Korvane::Utilities::int2 coordinate;
    /// The current content; none on an empty slot.
    std::shared_ptr<SlotContent> currentContent;
    /// The neighbours: the eight sides counter-clockwise from Right, then Null. Every slot of a level start lays
    /// them out and its end frees them: the list waits in the routine lists between starts instead of the heap.
    std::vector<SideSlot, Korvane::Coroutines::RoutineAllocator<SideSlot>> nearSlot;
    /// One stack per base kind, in stack order; it waits in the routine lists between starts as well.
    std::vector<Stack, Korvane::Coroutines::RoutineAllocator<Stack>> content;
    /// The chip stack is not empty.
    bool hasChip = false;
    /// A chip generator lies on the slot.
    bool hasChipGenerator = false;
    /// Raised after a content was added.
    Korvane::Event<std::shared_ptr<SlotContent>> onAddContent;
    /// Raised after a content was removed.
    Korvane::Event<std::shared_ptr<SlotContent>> onRemoveContent;
    /// The selection state.
    bool isSelected = false;

    /// The registry the slot belongs to; none before its first bake.
    std::shared_ptr<Slots> Registry() const { return slots.lock(); }
    /// Joins the slot to a registry; every bake sets it.
    void SetRegistry(const std::shared_ptr<Slots>& registry);
    /// A block lies on the slot.
    bool HasBlock() const { return hasBlock; }
    /// The blocking type of the block; meaningful while a block lies on the slot.
    BlockingType BlockingKind() const { return blockingKind; }
    /// The gravity directions and the slot a chip falls to in each.
    const std::vector<SideSlot>& Falling() const { return falling; }
    /// Replaces the gravity directions and their targets.
    void SetFalling(std::vector<SideSlot> value);
    /// Adds a gravity direction with no target yet.
    void AddFallingSide(Korvane::Utilities::Side side);
    /// Lets no chip fall anywhere from the slot until its targets are worked out again.
    void CutFallingTargets();
    /// Calls the handler after each time the falling targets were worked out; gives its removal token.
    Korvane::Event<>::Token WatchFallingWalk(Korvane::Event<>::Handler handler);
    /// Whether a handler is called after the falling targets were worked out.
    bool FallingWalkWatched() const { return !onCalculateFallingSlot.Empty(); }
    /// Stops calling the handler of that token.
    void UnwatchFallingWalk(Korvane::Event<>::Token token) { onCalculateFallingSlot.Remove(token); }

    /// The neighbour on a side; none when there is none.
    std::shared_ptr<Slot> operator[](Korvane::Utilities::Side side) const;
    /// Sets the neighbour on a side.
    void SetNear(Korvane::Utilities::Side side, const std::shared_ptr<Slot>& slot);

    /// Places a content on the slot; a unique content displaces the stack it joins.
    void AddContent(const std::shared_ptr<SlotContent>& piece);
    /// Adds a content centred on another slot, with no eviction and no events.
    void LinkContent(const std::shared_ptr<SlotContent>& piece);
    /// Takes a content off the slot.
    void RemoveContent(const std::shared_ptr<SlotContent>& piece);
    /// The current content.
    std::shared_ptr<SlotContent> GetCurrentContent() const { return currentContent; }
    /// Every content, stack by stack, each in insertion order.
    std::vector<std::shared_ptr<SlotContent>> GetAllContent() const;
    /// The stack keyed by C itself, filtered to Cs.
    template <class C> std::vector<std::shared_ptr<C>> GetAllContent() const;
    /// The first content of C's base-kind stack when it is a C.
    template <class C> std::shared_ptr<C> GetContent() const;
    /// Every content of C's base-kind stack that is a C.
    template <class C> std::vector<std::shared_ptr<C>> GetContents() const;
    /// Whether the slot holds content of the base kind T (a Top block does not count as a block).
    template <class T> bool HasBaseContent() const;
    /// Whether T's base-kind stack holds a T; false under a Top block when bCheckblockingType is set.
    template <class T> bool HasContent(bool bCheckblockingType) const;
    /// The colour of the first coloured content; none without one.
    ItemColorInfo GetCurrentColor() const;
    /// The chip gravity may move: none under a chain or a block that is not Top.
    std::shared_ptr<SlotContent> GetGravityChip() const;
    /// The slot's own share of that chip, valid while its pieces stay; none when GetGravityChip answers none.
    const std::shared_ptr<SlotContent>* GravityChipHeld() const;
    /// hasBlock; the blocking type when there is a block, Obstacle otherwise.
    bool IsBlocked(BlockingType& type) const;
    /// A Top block lies on the slot.
    bool IsBlckedTop() const { return hasBlock && blockingKind == BlockingType::Top; }
    /// A chain lies on the slot.
    bool IsChained() const { return isChained; }
    /// A see-through top layer lies on the slot.
    bool HasThroughableTopLayer() const { return hasThroughableTopLayer; }
    /// Lays a chain on the slot or takes it off, as its pieces do.
    void SetChained(bool value);
    /// Lays a see-through top layer on the slot or takes it off, as its pieces do.
    void SetThroughableTopLayer(bool value);
    /// A chip or a blocking block lies on the slot.
    bool IsFilled() const;
    /// Whether the player may touch the slot now.
    bool IsInteractable() const;
    /// The same for a walk that asks many slots of one board: while the slot is on the board the caller
    /// holds, that board is asked and the slot's own reference is not taken again.
    bool IsInteractable(const std::shared_ptr<Field>& held) const;
    /// The targets a chip of this slot may fall to, in gravity-direction order.
    std::vector<std::shared_ptr<Slot>> GetFallingSlots() const;
    /// Recomputes the falling target of every gravity direction.
    void CalculateFallingSlot();
    /// The design's area.
    Korvane::Utilities::area GetFieldArea() const;
    /// Whether a chip may slide diagonally into the slot.
    bool IsAvailableDiagonal(Korvane::Utilities::Side side) const;
    /// The first chip met walking away from the slot.
    std::shared_ptr<Chip> DownChip(Korvane::Utilities::Side side) const;
    /// Hits the slot; gives the points earned.
    std::int32_t Hit(const std::shared_ptr<HitContext>& context);
    /// Hits the slot and adds the points to the score with the score popup.
    void HitAndScore(const std::shared_ptr<HitContext>& context);
    /// Hits the slot's modifiers once the matching task runs, on the field's core.
    void HitModifierAndScore(const std::shared_ptr<HitContext>& context);
    /// Marks the slot selected and tells its current content.
    void OnSelect();
    /// Clears the selection mark and tells its current content.
    void OnUnselect();
    /// The slot's own module, made on first use.
    std::shared_ptr<SlotModule> GetTempModule();
    /// The slot's rectangle in world units, as its pieces change it.
    Engine::Rect GetRect() const;
    /// Whether the slot is alive, visible and holds no blocking block.
    bool IsActive() const;

    /// A count that moves on whenever a slot of any board changes what falling reads: its pieces, its
    /// neighbours, falling targets, life or visibility, or the set of slots on a board. A resting
    /// chip's check and the generators' walk repeat while it stays where they last saw it.
    static std::uint64_t BoardStamp() { return boardStamp; }
    /// Moves the board stamp on; for changes made past the slot's own operations.
    static void NoteBoardChange() {
        ++boardStamp;
        ++layoutStamp;
    }
    /// A count that moves on with the board stamp, except when a slot's pieces change: those move only the
    /// slot's own count. While it and the counts of the slots read stay put, a reading of those slots holds.
    static std::uint64_t LayoutStamp() { return layoutStamp; }
    /// The layout stamp itself, for a note that holds while it stays put.
    static const std::uint64_t* LayoutStampCount() { return &layoutStamp; }
    /// A count that moves on whenever the slot's pieces change.
    std::uint64_t PieceChanges() const { return pieceChanges; }
    /// A count of the neighbours set through SetNear on any board, which is the one way to change
    /// them outside a bake: a bake keeps the neighbours its last one left while it has not moved.
    static std::uint64_t NearEdits() { return nearEdits; }
    /// A count of the times a bake laid out the neighbours of a board again, whether or not one changed:
    /// with NearEdits, it tells a reading of the neighbours that they still are what it read.
    static std::uint64_t NearBakes() { return nearBakes; }
    /// Moves the count of neighbour layouts on; for the bake that lays them out.
    static void NoteNearBake() { ++nearBakes; }
    /// A count of the falling targets that CalculateFallingSlot set to another slot or cleared, or that
    /// SetFalling gave, on any board.
    static std::uint64_t FallingTargetEdits() { return fallingTargetEdits; }
    /// Whether the slot was found off every ring of falling targets, with no target set to a slot since:
    /// taking targets away makes no ring, and a target set moves FallingTargetEdits.
    bool KnownOffFallingRing() const { return offRingAt == fallingTargetEdits + 1; }
    /// Notes the slot off every ring of falling targets, until a target is next set.
    void NoteOffFallingRing() const { offRingAt = fallingTargetEdits + 1; }
    /// A count that moves on, on any board, whenever a slot changes what a walk for its falling targets
    /// reads of it, besides the neighbours' and targets' own counts: its registry, its block and chain,
    /// its gravity directions and which of their targets are set, its play mode, a watcher of its walk
    /// added, or its end (which leaves the targets on it unset).
    static std::uint64_t FallingReadEdits() { return fallingReadEdits; }
    /// Moves the board stamp on by a count of changes at once.
    static void NoteBoardChanges(std::uint64_t count) {
        boardStamp += count;
        layoutStamp += count;
    }
    /// A count of the changes, on any board, of what a slot's rectangle follows from when no piece of it
    /// reshapes it: its position, and a piece that reshapes it added or taken.
    static std::uint64_t RectEdits() { return rectEdits; }

    /// The position among the board's casts.
    Engine::Vector2 position() const override { return LevelContent::position(); }
    /// Moves the slot.
    void position(Engine::Vector2 value) override;
    /// The chip rests on a reading of this slot: a change of its pieces or its place, or its end, wakes it.
    void AddRestingReader(Chip* chip) const { restingReaders.push_back(chip); }
    /// The chip no longer rests on a reading of this slot.
    void DropRestingReader(const Chip* chip) const { std::erase(restingReaders, chip); }

    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() override;
    /// The slot's enabled state, whatever the mode.
    bool IsAvaliableForClick(int mode) const override;
    /// Slots are their own family.
    std::type_index GetContentBaseType() const override { return typeid(Slot); }
    /// The level-content steps, the default gravity direction and the stacks.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Hides and kills every content, then leaves.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The level-content steps, then every content is enabled.
    void OnEnable() override;
    /// Moves the board stamp on, then the level-content steps.
    void OnKill() override;
    /// The space-item steps, then every content is hidden.
    void OnDisable() override;
    /// Hides every content side by side, then the slot.
    Korvane::Enumerator Hiding() override;
    /// Hides and kills every content side by side, then the slot.
    Korvane::Enumerator HidingAndKill() override;

private:
    Stack& StackOf(std::type_index kind);
    const std::vector<std::shared_ptr<SlotContent>>* FindStack(std::type_index kind) const;
    const std::vector<std::shared_ptr<SlotContent>>* ChipStack() const;
    // The chip stack looked for, away from the path of every gravity pass.
    [[gnu::noinline]] const std::vector<std::shared_ptr<SlotContent>>* FindChipStack() const;
    std::vector<std::shared_ptr<SlotContent>> Modifiers() const;
    void UpdateCurrentContent();
    void FlagsForAdd(const SlotContent& piece, const SlotContentKinds& kinds);
    void FlagsForRemove(const SlotContentKinds& kinds);
    std::shared_ptr<Slot> SlotAt(Korvane::Utilities::int2 point) const;
    BlockingType EmptyBlocking(Korvane::Utilities::int2 point) const;
    Korvane::Enumerator ModifiersAtMatching(std::shared_ptr<HitContext> context);
    static std::uint64_t BaseKindsGeneration();
    static std::type_index CachedBaseKind(std::type_index type, const std::function<bool(const LevelContent&)>& isOf);

    void SetBlock(bool value, BlockingType kind);

    std::shared_ptr<TempSlotModule> slotModule;
    std::weak_ptr<Slots> slots;
    std::vector<SideSlot> falling;
    Korvane::Event<> onCalculateFallingSlot;
    bool hasBlock = false;
    BlockingType blockingKind = BlockingType::Obstacle;
    bool isChained = false;
    bool hasThroughableTopLayer = false;
    // Starts at 1, so a piece that never looked (its kept stamp 0) never takes its kept answer for valid.
    static inline std::uint64_t boardStamp = 1;
    static inline std::uint64_t nearEdits = 0;
    static inline std::uint64_t nearBakes = 0;
    static inline std::uint64_t layoutStamp = 1;
    static inline std::uint64_t fallingTargetEdits = 0;
    static inline std::uint64_t fallingReadEdits = 0;
    static inline std::uint64_t rectEdits = 0;
    std::uint64_t pieceChanges = 0;
    // The count of falling target edits, plus one, when the slot was last found off every ring; 0 when never.
    mutable std::uint64_t offRingAt = 0;
    // Where the chip stack was last found; checked at every use.
    mutable std::size_t chipStackAt = 0;
    // The resting chips whose kept answer reads this slot; they are asked again only once it changes.
    mutable std::vector<Chip*> restingReaders;
    void WakeRestingReaders();

    void NotePieceChange() {
        ++boardStamp;
        ++pieceChanges;
        if (!restingReaders.empty()) WakeRestingReaders();
    }
};

template <class C> std::type_index Slot::BaseKindOf() {
    // The answer is kept per class until the base kinds are forgotten; the shared cache behind it
    // is keyed by class names, which is slow to ask at every lookup.
    thread_local std::uint64_t askedIn = 0;
    thread_local std::type_index kind = typeid(SlotContent);
    if (askedIn != BaseKindsGeneration()) {
        kind = CachedBaseKind(typeid(C),
                              [](const LevelContent& item) { return Korvane::KindCast<const C>(&item) != nullptr; });
        askedIn = BaseKindsGeneration();
    }
    return kind;
}

template <class C> std::vector<std::shared_ptr<C>> Slot::GetAllContent() const {
    std::vector<std::shared_ptr<C>> found;
    if (const auto* stack = FindStack(typeid(C)))
        for (const auto& item : *stack)
            if (auto typed = Korvane::KindPointerCast<C>(item)) found.push_back(std::move(typed));
    return found;
}

template <class C> std::shared_ptr<C> Slot::GetContent() const {
    const auto* stack = FindStack(BaseKindOf<C>());
    if (!stack || stack->empty()) return nullptr;
    return Korvane::KindPointerCast<C>(stack->front());
}

template <class C> std::vector<std::shared_ptr<C>> Slot::GetContents() const {
    std::vector<std::shared_ptr<C>> found;
    if (const auto* stack = FindStack(BaseKindOf<C>()))
        for (const auto& item : *stack)
            if (auto typed = Korvane::KindPointerCast<C>(item)) found.push_back(std::move(typed));
    return found;
}

template <class T> bool Slot::HasBaseContent() const {
    using Kind = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Kind, Block>) return hasBlock && blockingKind != BlockingType::Top;
    if constexpr (std::is_same_v<Kind, Chip>) return hasChip;
    if constexpr (std::is_same_v<Kind, ChipGenerator>) return hasChipGenerator;
    const auto* stack = FindStack(typeid(T));
    return stack && !stack->empty();
}

template <class T> bool Slot::HasContent(bool bCheckblockingType) const {
    if (bCheckblockingType && IsBlckedTop()) return false;
    if (const auto* stack = FindStack(BaseKindOf<T>()))
        for (const auto& item : *stack)
            if (Korvane::KindCast<const T>(item.get())) return true;
    return false;
}

template <class C> std::vector<std::shared_ptr<C>> SlotModule::GetContent() const {
    std::vector<std::shared_ptr<C>> found;
    for (const auto& slot : Slots())
        if (slot)
            for (auto& item : slot->template GetAllContent<C>()) found.push_back(std::move(item));
    return found;
}

template <class T> bool SlotModule::HasBaseContent() const {
    for (const auto& slot : Slots())
        if (slot && slot->template HasBaseContent<T>()) return true;
    return false;
}

template <class T> bool SlotModule::HasContent(bool bCheckblockingType) const {
    for (const auto& slot : Slots())
        if (slot && slot->template HasContent<T>(bCheckblockingType)) return true;
    return false;
}

} // namespace KMatchThree::Core
