#include "game/gameplay/moves/SwapRatingGrid.h"

#include "framework/core/types/KindCast.h"
#include "framework/core/values/Side.h"
#include "game/board/pieces/Block.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <algorithm>
#include <utility>

namespace KMatchThree::Core {

using Korvane::Utilities::Sides;

namespace {

// A map spread wider than this is left to the board.
constexpr std::int64_t largest = 1 << 16;

// ItemColorInfo::IsMatchWith on the plain kind and ID.
bool Matches(ItemColor type, std::int32_t id, ItemColor otherType, std::int32_t otherID) {
    const auto matchable = [](ItemColor kind) { return kind == ItemColor::Known || kind == ItemColor::Universal; };
    if (!matchable(type) || !matchable(otherType)) return false;
    return type == ItemColor::Universal || otherType == ItemColor::Universal || id == otherID;
}

} // namespace

SwapRatingGrid::SwapRatingGrid(const Slots& registry, const std::vector<std::shared_ptr<ChipMixRecipe>>& mixRecipes,
                               bool squaresMatch)
    : squares(squaresMatch) {
    if (registry.all.empty()) return;
    left = right = registry.all.begin()->first.X();
    bottom = top = registry.all.begin()->first.Y();
    for (const auto& [coordinate, slot] : registry.all) {
        // A slot away from its coordinate would be read at two places: the board answers then.
        if (slot && slot->coordinate != coordinate) return;
        left = std::min(left, coordinate.X());
        right = std::max(right, coordinate.X());
        bottom = std::min(bottom, coordinate.Y());
        top = std::max(top, coordinate.Y());
    }
    width = static_cast<std::int64_t>(right) - left + 3;
    const std::int64_t height = static_cast<std::int64_t>(top) - bottom + 3;
    if (width * height > largest) return;
    for (std::size_t side = 0; side < 4; ++side) {
        const auto step = Sides::ToInt2(Sides::straight[side]);
        steps[side] = static_cast<std::ptrdiff_t>(step.Y()) * width + step.X();
    }

    // Chip IDs become their place in the recipes' list of names: equal names, equal places.
    for (const auto& recipe : mixRecipes) {
        if (!recipe) continue;
        for (const std::string* name : {&recipe->firstChip, &recipe->secondChip})
            if (std::find(recipeChips.begin(), recipeChips.end(), *name) == recipeChips.end())
                recipeChips.push_back(*name);
    }
    const std::size_t count = recipeChips.size();
    const auto place = [this](const std::string& name) {
        return static_cast<std::size_t>(std::find(recipeChips.begin(), recipeChips.end(), name) - recipeChips.begin());
    };
    mixes.assign(count * count, false);
    for (const auto& recipe : mixRecipes) {
        if (!recipe) continue;
        mixes[place(recipe->firstChip) * count + place(recipe->secondChip)] = true;
        mixes[place(recipe->secondChip) * count + place(recipe->firstChip)] = true;
    }

    cells.assign(static_cast<std::size_t>(width * height), Cell{});
    keys.assign(cells.size(), Key{});
    for (const auto& [coordinate, slot] : registry.all) {
        if (!slot) continue;
        const std::size_t index = Index(coordinate.X(), coordinate.Y());
        Cell& cell = cells[index];
        cell.slot = slot.get();
        cell.slotAlive = slot->IsAlive();
        cell.throughable = slot->hasThroughableTopLayer;
        const SlotContent* content = slot->currentContent.get();
        cell.playable = slot->IsInteractable() && !slot->isChained && Korvane::IsKind<Chip>(content);
        ReadContent(index);
        if (!cell.playable) continue;
        const auto* bomb = Korvane::KindCast<const BombChipBase>(content);
        cell.swapActivated = bomb && bomb->ActivatesBy(BombActivationType::Swap);
        if (count > 0) {
            const std::size_t found = place(content->ID());
            cell.recipeChip = found == count ? -1 : static_cast<std::int32_t>(found);
        }
    }
    usable = true;
}

void SwapRatingGrid::ReadContent(std::size_t index) {
    Cell& cell = cells[index];
    const SlotContent* content = cell.slot->currentContent.get();
    cell.content = content;
    cell.coloured = Korvane::IsKind<IColored>(content);
    cell.matchable = content && content->IsAlive() && cell.coloured && !Korvane::IsKind<Block>(content);
    cell.colour = content ? content->colorInfo.type : ItemColor::None;
    cell.colourID = content ? content->colorInfo.ID : 0;
    // A piece under a see-through layer joins no match; nor does one of no colour a match may take.
    const bool joins =
        !cell.throughable && cell.matchable && (cell.colour == ItemColor::Known || cell.colour == ItemColor::Universal);
    keys[index] = joins ? Key{cell.colourID, cell.colour} : Key{};
}

bool SwapRatingGrid::Inside(std::int32_t x, std::int32_t y) const {
    return x >= left && x <= right && y >= bottom && y <= top;
}

std::size_t SwapRatingGrid::Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>((static_cast<std::int64_t>(y) - bottom + 1) * width +
                                    (static_cast<std::int64_t>(x) - left + 1));
}

std::size_t SwapRatingGrid::IndexOf(const Slot& slot) const { return Index(slot.coordinate.X(), slot.coordinate.Y()); }

bool SwapRatingGrid::Holds(const Slot& slot) const {
    return usable && Inside(slot.coordinate.X(), slot.coordinate.Y()) && cells[IndexOf(slot)].slot == &slot;
}

bool SwapRatingGrid::Playable(const Slot& slot) const { return cells[IndexOf(slot)].playable; }

// Whether a match of the known colour takes the cell's piece in.
bool SwapRatingGrid::Matching(std::size_t index, std::int32_t colourID) const {
    const Key& key = keys[index];
    return key.colour == ItemColor::Universal || (key.colour == ItemColor::Known && key.colourID == colourID);
}

// As the board's search: the chip moving into the target may match there only beside a piece of its
// colour that stays; a chip without a plain colour, or one the leaving chip matches, may always.
bool SwapRatingGrid::MayMatchAt(std::size_t target, std::size_t source, const Cell& moving, const Cell& leaving) const {
    if (!moving.coloured || moving.colour == ItemColor::Universal) return true;
    if (!leaving.coloured || Matches(leaving.colour, leaving.colourID, moving.colour, moving.colourID)) return true;
    // A colour still to be drawn matches nothing.
    if (moving.colour != ItemColor::Known) return false;
    for (const std::ptrdiff_t step : steps) {
        const auto at = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(target) + step);
        if (at != source && Matching(at, moving.colourID)) return true;
    }
    return false;
}

std::int32_t SwapRatingGrid::Rate(const Slot& a, const Slot& b) {
    const std::size_t atA = IndexOf(a);
    const std::size_t atB = IndexOf(b);
    Cell& first = cells[atA];
    Cell& second = cells[atB];
    if (!first.playable || !second.playable) return Rated::none;
    const std::size_t count = recipeChips.size();
    const bool mix =
        first.recipeChip >= 0 && second.recipeChip >= 0 &&
        mixes[static_cast<std::size_t>(first.recipeChip) * count + static_cast<std::size_t>(second.recipeChip)];
    if (mix || first.swapActivated || second.swapActivated) return mix ? 1000 : 100;
    // Two chips of one colour change nothing by swapping, but a universal one matches every colour.
    if (first.coloured && second.coloured && Matches(first.colour, first.colourID, second.colour, second.colourID) &&
        first.colour != ItemColor::Universal && second.colour != ItemColor::Universal)
        return Rated::none;
    if (!MayMatchAt(atA, atB, second, first) && !MayMatchAt(atB, atA, first, second)) return Rated::none;
    if (first.colour == ItemColor::Universal || second.colour == ItemColor::Universal) return Rated::askBoard;

    const auto exchange = [&] {
        std::swap(first.content, second.content);
        std::swap(first.colour, second.colour);
        std::swap(first.colourID, second.colourID);
        std::swap(first.matchable, second.matchable);
        std::swap(first.coloured, second.coloured);
        std::swap(keys[atA], keys[atB]);
    };
    exchange();
    const std::int32_t rating = PotentialAt(atA) + PotentialAt(atB);
    exchange();
    return rating > 0 ? rating : Rated::none;
}

void SwapRatingGrid::Reread(const Slot& a, const Slot& b) {
    ReadContent(IndexOf(a));
    ReadContent(IndexOf(b));
}

// The analysis's potential of a match at a cell whose content has a plain colour: the straight runs
// of matching pieces, then the squares beside two runs, each piece counted once.
std::int32_t SwapRatingGrid::PotentialAt(std::size_t index) const {
    const Cell& origin = cells[index];
    if (!origin.slotAlive || origin.throughable || !origin.matchable) return 0;
    // A colour still to be drawn, or none, matches nothing.
    if (origin.colour != ItemColor::Known) return 0;
    const std::int32_t colourID = origin.colourID;
    const auto at = [index, this](std::size_t side, std::ptrdiff_t distance) {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(index) + steps[side] * distance);
    };

    std::array<std::int32_t, 4> lengths{};
    bool anyNear = false;
    for (std::size_t side = 0; side < 4; ++side) {
        std::int32_t length = 0;
        while (Matching(at(side, length + 1), colourID)) ++length;
        lengths[side] = length;
        anyNear = anyNear || length > 0;
    }
    if (!anyNear) return 0;

    // A square at a side is the side's neighbour, the diagonal after it and the next side's neighbour.
    const auto corner = [&](std::size_t side) {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at(side, 1)) + steps[(side + 1) % 4]);
    };
    std::array<bool, 4> squareAt{};
    bool anySquare = false;
    if (squares)
        for (std::size_t side = 0; side < 4; ++side)
            if (lengths[side] > 0 && lengths[(side + 1) % 4] > 0 && Matching(corner(side), colourID))
                squareAt[side] = anySquare = true;
    const bool horizontal = lengths[0] + lengths[2] >= 2;
    const bool vertical = lengths[1] + lengths[3] >= 2;
    if (!horizontal && !vertical && !anySquare) return 0;

    // Each piece counts once, as a solution keeps them. The cells are few, so a list on the stack
    // holds them on every board but a huge one.
    const std::size_t most = 13 + static_cast<std::size_t>(lengths[0]) + static_cast<std::size_t>(lengths[1]) +
                             static_cast<std::size_t>(lengths[2]) + static_cast<std::size_t>(lengths[3]);
    std::array<const SlotContent*, 64> onStack;
    std::vector<const SlotContent*> onHeap;
    const SlotContent** seen = onStack.data();
    if (most > onStack.size()) {
        onHeap.resize(most);
        seen = onHeap.data();
    }
    std::size_t distinct = 0;
    const auto note = [seen, &distinct, this](std::size_t cell) {
        const SlotContent* piece = cells[cell].content;
        if (std::find(seen, seen + distinct, piece) == seen + distinct) seen[distinct++] = piece;
    };
    note(index);
    const auto line = [&](std::size_t side) {
        for (std::int32_t distance = 1; distance <= lengths[side]; ++distance) note(at(side, distance));
    };
    if (horizontal) {
        line(0);
        line(2);
    }
    if (vertical) {
        line(1);
        line(3);
    }
    for (std::size_t side = 0; side < 4; ++side) {
        if (!squareAt[side]) continue;
        note(at(side, 1));
        note(corner(side));
        note(at((side + 1) % 4, 1));
    }
    return static_cast<std::int32_t>(distinct);
}

} // namespace KMatchThree::Core
