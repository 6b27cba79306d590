/*
 * Tracks which slots a piece occupies, with weak references so that a module never keeps a slot
 * alive. The single-slot module answers from one reference, the multiple-slot module spreads a
 * piece over its shape and unlinks what it no longer covers, and the temporary module stays fixed
 * to its slot. Shared queries in the base class are built on Slots, whose first entry counts as
 * the centre.
 */
#include "game/board/modules/SlotModule.h"

#include "engine/platform/Debug.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/extensions/SameOwner.h"
#include "framework/core/types/KindCast.h"
#include "game/board/modules/BigShape.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Utilities::int2;

bool SlotModule::Has(const std::shared_ptr<KMatchThree::Core::Slot>& slot) const {
    const auto held = Slots();
    return std::find(held.begin(), held.end(), slot) != held.end();
}

std::shared_ptr<KMatchThree::Core::Slot> SlotModule::Slot() const {
    const auto held = Slots();
    return held.empty() ? nullptr : held.front();
}

void SlotModule::AddContent(const std::shared_ptr<SlotContent>& piece) const {
    // Every chip a generator makes enters the one slot of its generator; it goes there without a list of them.
    if (const auto* single = Korvane::KindCast<const SingleSlotModule>(this)) {
        if (const auto held = single->Slot(); held && held->IsAlive()) held->AddContent(piece);
        return;
    }
    // Slots returns a list by value, so the loop holds even if adding the content changes this
    // module's own slots.
    for (const auto& slot : Slots())
        if (slot) slot->AddContent(piece);
}

// Null when the owning entity is gone or is not a SlotContent, so callers must check it.
std::shared_ptr<SlotContent> SlotModule::content() const {
    return std::dynamic_pointer_cast<SlotContent>(gameEntity.lock());
}

int2 SingleSlotModule::Center() const {
    const auto* held = CenterSlot();
    return held ? held->coordinate : int2::Null;
}

// Off the board this is a default vector, which can also be a real place; HasSlot tells the two
// apart.
Engine::Vector2 SingleSlotModule::Position() const {
    const auto* held = CenterSlot();
    return held ? held->position() : Engine::Vector2{};
}

// Stricter than Slot and HasSlot: a slot that still exists but is no longer alive is left out
// here, while those two still report it.
std::vector<std::shared_ptr<Slot>> SingleSlotModule::Slots() const {
    const auto held = slot.lock();
    if (held && held->IsAlive()) return {held};
    return {};
}

// Clears the reference only when the given slot is the one held, so a late call from a slot the
// piece has already left cannot wipe out its new one.
void SingleSlotModule::Remove(const std::shared_ptr<KMatchThree::Core::Slot>& other) {
    // Every fall step asks this. A live slot shares its owner with the one held exactly when the held one would
    // lock to it, so the owners are compared without taking a share.
    if (other ? !Korvane::Extensions::SameOwner(slot, other) : !slot.expired()) return;
    slot.reset();
    // The raw pointer is cleared together with the weak reference, since the two must name the
    // same slot.
    observed = nullptr;
}

int2 MultipleSlotModule::Center() const {
    const auto first = Slot();
    return first ? first->coordinate : int2::Null;
}

Engine::Vector2 MultipleSlotModule::Position() const {
    const auto first = Slot();
    return first ? first->position() : Engine::Vector2{};
}

std::vector<std::shared_ptr<Slot>> MultipleSlotModule::Slots() const {
    std::vector<std::shared_ptr<KMatchThree::Core::Slot>> held;
    for (const auto& slot : slots)
        if (auto alive = slot.lock()) held.push_back(std::move(alive));
    return held;
}

// Rebuilds the list from the new centre. For a centre at (2,5) and a line of three to the right,
// it ends as (2,5), (3,5), (4,5). A null centre leaves one empty reference that Slots skips, so
// the last loop takes the piece off all its former slots.
void MultipleSlotModule::SetCenterSlot(const std::shared_ptr<KMatchThree::Core::Slot>& center) {
    // Must be taken before the list is overwritten, as the last loop needs the old slots.
    const auto previous = Slots();
    slots.assign(1, center);
    const auto piece = content();
    const auto* big = piece ? dynamic_cast<const IBigSlotContent*>(piece.get()) : nullptr;
    if (big && center) {
        const auto own = piece->context();
        const auto registry = own ? own->GetArgument<KMatchThree::Core::Slots>(true) : nullptr;
        const auto shape = big->GetBigShape();
        if (registry && shape)
            for (const int2 offset : shape->GetCoords()) {
                const auto slot = registry->FindSlot(center->coordinate + offset);
                // Skips offsets that fall off the board and slots already listed, among them the
                // centre, whose own offset is part of the shape.
                if (!slot || Has(slot)) continue;
                // Any earlier hold on the slot is dropped before it is listed and linked, so the
                // piece is not linked there twice.
                slot->RemoveContent(piece);
                slots.push_back(slot);
                slot->LinkContent(piece);
            }
    }
    // A shorter shape leaves the tail it no longer covers; a line lists its slots from the centre out.
    const auto now = Slots();
    // Compares the counts: with four slots before and two now, it looks at indexes 3 and 2, and
    // Has spares a slot that the new shape still covers. When the count has not shrunk, the loop
    // does not run.
    for (std::size_t index = previous.size(); index > now.size(); --index) {
        const auto& left = previous[index - 1];
        if (left && piece && !Has(left)) left->RemoveContent(piece);
    }
}

// Expired references lock to null, so a null argument sweeps those out.
void MultipleSlotModule::Remove(const std::shared_ptr<KMatchThree::Core::Slot>& other) {
    slots.erase(
        std::remove_if(slots.begin(), slots.end(),
                       [&](const std::weak_ptr<KMatchThree::Core::Slot>& slot) { return slot.lock() == other; }),
        slots.end());
}

int2 TempSlotModule::Center() const {
    const auto held = slot.lock();
    return held ? held->coordinate : int2::Null;
}

Engine::Vector2 TempSlotModule::Position() const {
    const auto held = slot.lock();
    return held ? held->position() : Engine::Vector2{};
}

std::vector<std::shared_ptr<Slot>> TempSlotModule::Slots() const {
    if (auto held = slot.lock()) return {held};
    return {};
}

void TempSlotModule::SetCenterSlot(const std::shared_ptr<KMatchThree::Core::Slot>&) {
    Engine::Debug::LogError("It is not supported!");
}

void TempSlotModule::Remove(const std::shared_ptr<KMatchThree::Core::Slot>&) {
    Engine::Debug::LogError("It is not supported!");
}

} // namespace KMatchThree::Core
