#include "game/board/slots/Slots.h"

#include "framework/core/extensions/SameOwner.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/values/BoundDetector.h"
#include "framework/core/values/Side.h"
#include "game/board/slots/ISlotsBody.h"
#include "game/board/slots/Slot.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

namespace {

// Whether the neighbours lie as a bake lays them out: the eight sides in order, then Null.
bool BakedLayout(const std::vector<Slot::SideSlot>& near) {
    if (near.size() != Sides::all.size() + 1 || near.back().first != Side::Null) return false;
    for (std::size_t index = 0; index < Sides::all.size(); ++index)
        if (near[index].first != Sides::all[index]) return false;
    return true;
}

} // namespace

std::shared_ptr<Slot> Slots::FindSlot(Korvane::Utilities::int2 coordinate) const { return all.Find(coordinate); }

void Slots::FirstBake() {
    Bake(true);
    if (const auto background = slotsBody()) RunOnSpace(background->Show());
}

void Slots::BakeNear() {
    for (const auto& [coordinate, slot] : hidden) {
        for (auto& entry : slot->nearSlot) entry.second.reset();
        for (auto& entry : slot->falling) entry.second.reset();
    }
    for (const auto& [coordinate, slot] : all) {
        auto& near = slot->nearSlot;
        if (!BakedLayout(near)) {
            near.clear();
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
    const auto self = std::static_pointer_cast<Slots>(shared_from_this());
    for (const auto& [coordinate, slot] : all) {
        // The slot keeps its registry from bake to bake; writing it again would only move the counts.
        if (!Korvane::Extensions::SameOwner(slot->slots, self)) slot->slots = self;
        slot->CalculateFallingSlot();
    }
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
        return;
    }
    Korvane::Utilities::BoundDetector2D bounds;
    for (const auto& [coordinate, slot] : all) bounds.Set(slot->GetRect());
    edge = bounds.GetBound();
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
