#include "game/board/slots/Slots.h"

#include "framework/core/extensions/SameOwner.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/BoundDetector.h"
#include "framework/core/values/Side.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/ISlotsBody.h"
#include "game/board/slots/Slot.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace KMatchThree::Core {

using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

// Whether the neighbours lie as a bake lays them out: the eight sides in order, then Null.
bool BakedLayout(const decltype(Slot::nearSlot)& near) {
    if (near.size() != Sides::all.size() + 1 || near.back().first != Side::Null) return false;
    for (std::size_t index = 0; index < Sides::all.size(); ++index)
        if (near[index].first != Sides::all[index]) return false;
    return true;
}

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool SameBits(Engine::Vector2 a, Engine::Vector2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

bool SameBits(const Engine::Rect& a, const Engine::Rect& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.width, b.width) && SameBits(a.height, b.height);
}

// Whether a piece of the slot reshapes its rectangle, as GetRect asks of every piece.
bool HasRectModifier(const Slot& slot) {
    for (const auto& stack : slot.content)
        for (const auto& piece : stack.second)
            if (Korvane::KindCast<const ISlotRectModifier>(piece.get())) return true;
    return false;
}

} // namespace

std::shared_ptr<Slot> Slots::FindSlot(Korvane::Utilities::int2 coordinate) const { return all.Find(coordinate); }

void Slots::FirstBake() {
    Bake(true);
    if (const auto background = slotsBody()) RunOnSpace(background->Show());
}

void Slots::BakeNear() {
    Slot::NoteNearBake();
    for (const auto& [coordinate, slot] : hidden) {
        for (auto& entry : slot->nearSlot) entry.second.reset();
        slot->CutFallingTargets();
    }
    for (const auto& [coordinate, slot] : all) {
        auto& near = slot->nearSlot;
        if (!BakedLayout(near)) {
            near.clear();
            // A slot's first bake lays out all nine entries at once, not in steps of a growing list.
            near.reserve(Sides::all.size() + 1);
            for (const Side side : Sides::all) near.emplace_back(side, all.Find(coordinate + side));
            near.emplace_back(Side::Null, std::weak_ptr<Slot>());
            continue;
        }
        // Every gravity pass bakes again and the neighbours rarely change: a neighbour is written
        // only when it is another one, which spares the pointers' shared counts.
        for (std::size_t index = 0; index < Sides::all.size(); ++index) {
            const auto& found = all.Find(coordinate + Sides::all[index]);
            auto& entry = near[index].second;
            if (!Korvane::Extensions::SameOwner(entry, found)) entry = found;
        }
        near.back().second.reset();
    }
}

void Slots::Bake(bool bFirst) {
    Slot::NoteBoardChange();
    // Every gravity pass bakes, and the neighbours follow from the coordinates alone: while neither
    // map changed and no neighbour was set since the last bake, and no listener of the bake may set
    // some, the neighbours are what that bake left.
    const bool nearKept = !bFirst && onBaked.Empty() && bakedAll == all.Generation() &&
                          bakedHidden == hidden.Generation() && bakedNearEdits == Slot::NearEdits();
    if (!nearKept) BakeNear();
    // Neighbours a listener cut stay cut only while it is there to cut them again: after a bake it
    // listened to, the next one starts from the coordinates.
    const bool listened = !onBaked.Empty();
    onBaked.Invoke();
    bakedAll = listened ? 0 : all.Generation();
    bakedHidden = listened ? 0 : hidden.Generation();
    bakedNearEdits = Slot::NearEdits();
    BakeFalling();
    if (bFirst) {
        const auto background = std::dynamic_pointer_cast<ISlotsBody>(body);
        backgroundBody = background;
        if (background) {
            std::vector<Korvane::Utilities::int2> coordinates;
            coordinates.reserve(all.size());
            for (const auto& [coordinate, slot] : all) coordinates.push_back(coordinate);
            background->Rebuild(coordinates);
        }
    }
    CalculateRect();
}

bool Slots::FallingKept() const {
    if (fallingAll == 0 || fallingAll != all.Generation() || fallingSlots.size() != all.size() ||
        fallingEdits != Slot::FallingTargetEdits() || fallingReads != Slot::FallingReadEdits())
        return false;
    if (fallingArea.IsNull() != fieldArea.IsNull() || !(fallingArea.Position() == fieldArea.Position()) ||
        !(fallingArea.Size() == fieldArea.Size()) || fallingHoles != allBlockingType)
        return false;
    // The slots shared one play mode at the walk, and only its end or a slot's new entry takes it away.
    if (fallingMode && (fallingModeHeld.expired() || fallingMode->nullSlotBlockingType() != fallingEmpty)) return false;
    // An entry may be given another slot in place, which moves no count: the entries are looked at,
    // the slots themselves are not.
    const Slot* const* walked = fallingSlots.data();
    for (const auto* entry : all.Entries())
        if (entry->second.get() != *walked++) return false;
    return true;
}

void Slots::KeepFalling(bool trusted) {
    fallingAll = 0;
    const Slot* first = all.empty() ? nullptr : all.begin()->second.get();
    fallingMode = first ? first->playMode() : nullptr;
    fallingModeHeld = fallingMode ? first->gameplay() : nullptr;
    fallingEmpty = fallingMode ? fallingMode->nullSlotBlockingType() : BlockingType::Obstacle;
    // The kept answer stands for one mode of the empty coordinates: slots of several modes are walked every time.
    fallingSlots.clear();
    for (const auto* entry : all.Entries()) {
        if (!entry->second || entry->second->playMode() != fallingMode) return;
        fallingSlots.push_back(entry->second.get());
    }
    fallingAll = trusted ? all.Generation() : 0;
    fallingEdits = Slot::FallingTargetEdits();
    fallingReads = Slot::FallingReadEdits();
    fallingArea = fieldArea;
    if (fallingHoles != allBlockingType) fallingHoles = allBlockingType;
}

void Slots::BakeFalling() {
    // Every gravity pass bakes, and between two passes the falling targets seldom change. A slot's
    // walk reads the map, the design area, the blocking types of empty coordinates, the play mode's
    // and the blocking flags and gravity directions of the slots it passes, and it writes its own
    // targets only. Every write of those moves a count the last walk noted: while none moved, a new
    // walk would set the same targets, and every slot still names this registry, which that walk set.
    // The slots then only note the bake as the walk does. A watcher of a slot's walk may change
    // anything the later walks read, so a board with one is walked in full and not trusted after.
    if (FallingKept()) {
        Slot::NoteBoardChanges(all.size());
        return;
    }
    const auto self = std::static_pointer_cast<Slots>(shared_from_this());
    // A watcher of a slot's walk may add or take slots: the walk steps through the map itself.
    bool heard = false;
    for (const auto& [coordinate, slot] : all) {
        slot->SetRegistry(self);
        heard = heard || slot->FallingWalkWatched();
        slot->CalculateFallingSlot();
    }
    KeepFalling(!heard);
}

std::shared_ptr<Korvane::Spaces::SpaceObject> Slots::EmitBody() {
    if (simulation && !simulation->AllowBodies()) return nullptr;
    return LevelContent::EmitBody();
}

void Slots::OnEnable() {
    LevelContent::OnEnable();
    if (const auto background = slotsBody()) RunOnSpace(background->Show());
}

Korvane::Enumerator Slots::HidingAndKill() {
    if (const auto background = slotsBody()) {
        Korvane::Enumerator hide = background->Hide();
        if (hide) co_yield hide;
    }
    Kill();
}

void Slots::RunOnSpace(Korvane::Enumerator routine) {
    const auto target = space();
    if (!routine || !target || !target->coroutine) return;
    target->coroutine->Run(std::move(routine));
}

void Slots::CalculateRect() {
    if (all.empty()) {
        edge = {0, 0, 3.5f, 3.5f};
        rectReadings.clear();
        readAll = 0;
        return;
    }
    // Every gravity pass bakes, and a rectangle seldom changes: a slot of plain rectangle is read
    // again only when its pieces or its position moved, and the bounds are made again only when a
    // rectangle differs from the one they were made of. The comparisons are of the bits, so a bound
    // kept is the very one the same rectangles would give.
    bool changed = readAll != all.Generation() || rectReadings.size() != all.size() || !SameBits(edge, readEdge);
    const std::uint64_t edits = Slot::RectEdits();
    if (!changed && edits == readRectEdits && reshaped == 0) {
        // No slot moved and no piece that reshapes one came or went, and none lay on a slot: while the
        // entries hold the slots read, every rectangle is the one read.
        const RectReading* reading = rectReadings.data();
        bool same = true;
        for (const auto* entry : all.Entries()) same = same && entry->second.get() == (reading++)->slot;
        if (same) return;
    }
    if (changed) rectReadings.assign(all.size(), RectReading{});
    std::size_t reshaping = 0;
    std::size_t index = 0;
    for (const auto* entry : all.Entries()) {
        const Slot* slot = entry->second.get();
        RectReading& reading = rectReadings[index++];
        const Engine::Vector2 centre = slot->position();
        if (!changed && reading.slot == slot && reading.plain && SameBits(reading.centre, centre)) {
            if (reading.pieceChanges == slot->PieceChanges()) continue;
            // Chips come and go all the time; while none of the pieces reshapes the slot, the
            // rectangle still follows from the position alone.
            if (!HasRectModifier(*slot)) {
                reading.pieceChanges = slot->PieceChanges();
                continue;
            }
        }
        const Engine::Rect rect = slot->GetRect();
        changed = changed || !SameBits(reading.rect, rect);
        reading = {slot, slot->PieceChanges(), centre, rect, !HasRectModifier(*slot)};
        if (!reading.plain) ++reshaping;
    }
    // Only a walk that read every slot stands for the count.
    readRectEdits = edits;
    reshaped = reshaping;
    if (!changed) return;
    Korvane::Utilities::BoundDetector2D bounds;
    for (const auto& reading : rectReadings) bounds.Set(reading.rect);
    edge = bounds.GetBound();
    readAll = all.Generation();
    readEdge = edge;
}

void Slots::Select(const std::shared_ptr<Slot>& slot) {
    if (!slot || std::find(selection.begin(), selection.end(), slot) != selection.end()) return;
    slot->OnSelect();
    selection.push_back(slot);
}

void Slots::Unselect(const std::shared_ptr<Slot>& slot) {
    const auto found = std::find(selection.begin(), selection.end(), slot);
    if (!slot || found == selection.end()) return;
    slot->OnUnselect();
    selection.erase(found);
}

void Slots::Unselect(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= selection.size()) return;
    Unselect(selection[static_cast<std::size_t>(index)]);
}

void Slots::ClearSelection() {
    const auto selected = selection;
    for (const auto& slot : selected) slot->OnUnselect();
    selection.clear();
}

} // namespace KMatchThree::Core
