#include "game/gameplay/moves/SwapRatingGrid.h"

#include "framework/core/entities/GameEntity.h"
#include "framework/core/extensions/SameOwner.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/Side.h"
#include "game/board/field/Field.h"
#include "game/board/field/SlotTouch.h"
#include "game/board/pieces/Block.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <algorithm>
#include <typeinfo>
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

// What the grid asks of a content's class, kept per most-derived class: a kind cast searches its own
// list for every question, and the grid asks four of every cell.
struct Kinds {
    bool chip = false;
    bool coloured = false;
    bool block = false;
    bool bomb = false;
};

Kinds KindsOf(const SlotContent& content) {
    struct Known {
        const std::type_info* type;
        Kinds kinds;
    };
    thread_local std::vector<Known> known;
    const std::type_info* type = &typeid(content);
    for (const Known& entry : known)
        if (entry.type == type) return entry.kinds;
    Kinds kinds;
    kinds.chip = Korvane::IsKind<Chip>(&content);
    kinds.coloured = Korvane::IsKind<IColored>(&content);
    kinds.block = Korvane::IsKind<Block>(&content);
    kinds.bomb = Korvane::IsKind<BombChipBase>(&content);
    known.push_back({type, kinds});
    return kinds;
}

} // namespace

SwapRatingGrid::SwapRatingGrid(const std::shared_ptr<const Slots>& source,
                               const std::vector<std::shared_ptr<ChipMixRecipe>>& mixRecipes, bool squaresMatch)
    : source(source), slotSet(source->all.Generation()), boardStamp(Slot::BoardStamp()), squares(squaresMatch) {
    const Slots& registry = *source;
    Storage& spare = Spare();
    cells = std::move(spare.cells);
    keys = std::move(spare.keys);
    stops = std::move(spare.stops);
    entryCells = std::move(spare.entryCells);
    stops.clear();
    entryCells.clear();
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

    table = RecipeTable::Of(mixRecipes);

    cells.assign(static_cast<std::size_t>(width * height), Cell{});
    keys.assign(cells.size(), Key{});
    kept.assign(cells.size() * 2, KeptRating{});
    entryCells.reserve(registry.all.size());
    quietEdits = LevelContent::AnyInPlaceEdits();
    quietKills = Korvane::GameEntity::Kills();
    allSettled = true;
    std::shared_ptr<Field> board;
    for (const auto* place : registry.all.Entries()) {
        const auto& [coordinate, slot] = *place;
        entryCells.push_back(noCell);
        if (!slot) continue;
        const std::size_t index = Index(coordinate.X(), coordinate.Y());
        entryCells.back() = index;
        Cell& cell = cells[index];
        cell = Read(*slot, board);
        cell.entry = &slot;
        keys[index] = KeyOf(cell);
        allSettled = allSettled && cell.settled;
    }
    settledBoard = board;
    FindStops();
    usable = true;
}

void SwapRatingGrid::FindStops() {
    stops.clear();
    stopsNearEdits = Slot::NearEdits();
    stopsNearBakes = Slot::NearBakes();
    stopsStale = false;
    // Every cell is read before a neighbour is looked for, so a neighbour's cell tells whether it is
    // the slot the grid holds there.
    for (const std::size_t cell : entryCells) {
        if (cell == noCell || !cells[cell].playable) continue;
        const std::shared_ptr<Slot>* entry = cells[cell].entry;
        const Slot& slot = **entry;
        stops.push_back({cell, {NearOf(slot, cell, 0), NearOf(slot, cell, 1)}, entry});
    }
}

std::int64_t SwapRatingGrid::NearOf(const Slot& slot, std::size_t index, std::size_t axis) const {
    const Korvane::Utilities::Side side = axis == 0 ? Korvane::Utilities::Side::Right : Korvane::Utilities::Side::Top;
    // A bake makes the slot of the next cell the neighbour: the neighbour is compared with the grid's
    // entry there without taking a share of it, which every movable slot of every turn would take twice.
    const std::size_t next = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(index) + steps[axis]);
    if (const std::shared_ptr<Slot>* guess = cells[next].entry)
        for (const auto& [key, near] : slot.nearSlot)
            if (key == side) {
                if (Korvane::Extensions::SameOwner(near, *guess)) return static_cast<std::int64_t>(next);
                break;
            }
    const auto near = slot[side];
    if (!near) return Stop::none;
    const auto at = near->coordinate;
    if (!Inside(at.X(), at.Y())) return Stop::notHeld;
    const std::size_t found = Index(at.X(), at.Y());
    return cells[found].slot == near.get() ? static_cast<std::int64_t>(found) : Stop::notHeld;
}

SwapRatingGrid::Cell SwapRatingGrid::Read(const Slot& slot, std::shared_ptr<Field>& board) const {
    Cell cell;
    cell.slot = &slot;
    cell.pieces = slot.PieceChanges();
    cell.content = slot.currentContent.get();
    const Kinds kinds = cell.content ? KindsOf(*cell.content) : Kinds{};
    cell.coloured = kinds.coloured;
    cell.chip = kinds.chip;
    cell.bomb = kinds.bomb;
    cell.block = kinds.block;
    ReadState(cell, board);
    // Every chip's place is read, a chip a player may not move now too: one that becomes movable in
    // place keeps its cell.
    if (cell.chip && !table->names.empty()) cell.recipeChip = table->Place(cell.content->ContentID());
    return cell;
}

inline SwapRatingGrid::InPlace SwapRatingGrid::ReadInPlace(const Slot& slot, const Cell& cell,
                                                           std::shared_ptr<Field>& board, bool& settled) {
    InPlace state;
    settled = true;
    state.slotAlive = slot.IsAlive();
    state.throughable = slot.HasThroughableTopLayer();
    state.chained = slot.IsChained();
    const SlotContent* content = cell.content;
    if (!content) return state;
    state.contentAlive = content->IsAlive();
    state.colour = content->colorInfo().type;
    state.colourID = content->colorInfo().ID;
    if (cell.chip && !slot.IsChained()) {
        if (!board) board = slot.field();
        // The slot's own question, asked here of the held board without a call per slot.
        if (board && slot.IsOnField(board)) {
            state.playable = MayTouchOn(*board, slot);
            // A layer answers from its own state, which no count follows.
            settled = board->IsAlive() && !board->interactionLayer;
        } else {
            state.playable = slot.IsInteractable(board);
            settled = false;
        }
    }
    if (state.playable && cell.bomb)
        state.swapActivated = Korvane::KindCast<const BombChipBase>(content)->ActivatesBy(BombActivationType::Swap);
    return state;
}

void SwapRatingGrid::ReadState(Cell& cell, std::shared_ptr<Field>& board) {
    bool settled = false;
    static_cast<InPlace&>(cell) = ReadInPlace(*cell.slot, cell, board, settled);
    NoteEdits(cell, *cell.slot, settled);
    cell.matchable = cell.contentAlive && cell.coloured && !cell.block;
}

inline void SwapRatingGrid::NoteEdits(Cell& cell, const Slot& slot, bool settled) {
    cell.settled = settled;
    cell.slotEdits = slot.InPlaceEdits();
    cell.contentEdits = cell.content ? cell.content->InPlaceEdits() : 0;
}

inline bool SwapRatingGrid::Holds(const Cell& cell, const Slot& slot) {
    // The lives are no count's: a piece is killed in place, and a kill is a flag read as cheaply.
    if (!cell.settled || cell.slotEdits != slot.InPlaceEdits() || cell.slotAlive != slot.IsAlive()) return false;
    const SlotContent* content = cell.content;
    return !content || (cell.contentEdits == content->InPlaceEdits() && cell.contentAlive == content->IsAlive());
}

SwapRatingGrid::Reading SwapRatingGrid::Update(const std::shared_ptr<const Slots>& registry,
                                               const std::vector<std::shared_ptr<ChipMixRecipe>>& mixRecipes,
                                               bool squaresMatch) {
    // The registry and the set of its slots come first: while they stay, every slot the cells name is
    // alive and at the place it was read, so the cells are safe to read again.
    if (!usable || !registry || !Korvane::Extensions::SameOwner(source, registry) || source.expired())
        return Reading::Stale;
    if (registry->all.Generation() != slotSet || squaresMatch != squares || RecipeTable::Of(mixRecipes) != table)
        return Reading::Stale;
    // A read broken off by a throw leaves cells of two boards: the grid is made anew then.
    usable = false;
    bool changed = Slot::BoardStamp() != boardStamp;
    const std::uint64_t next = reading + 1;
    // A settled cell read its movability from this board: while it lets every piece be moved as it
    // did, the cells whose counts stay need not be read again.
    std::shared_ptr<Field> board = settledBoard.lock();
    const bool quiet = board && board->IsAlive() && !board->interactionLayer;
    // The set of slots is the one read, so its entries are where the grid found them; a slot may
    // still have been put in or taken out of an entry through the registry's walk.
    const std::vector<const Slots::SlotMap::value_type*>& places = registry->all.Entries();
    if (places.size() != entryCells.size()) return Reading::Stale;
    const std::uint64_t edits = LevelContent::AnyInPlaceEdits();
    const std::uint64_t kills = Korvane::GameEntity::Kills();
    // No count that any cell was read at moved: a cell that still shows the same slot and piece holds.
    const bool untouched = quiet && allSettled && !changed && edits == quietEdits && kills == quietKills;
    quietEdits = edits;
    quietKills = kills;
    allSettled = true;
    const std::size_t* cellOf = entryCells.data();
    for (const auto* place : places) {
        const auto& [coordinate, slot] = *place;
        const std::size_t index = *cellOf++;
        if (!slot) {
            if (index != noCell) return Reading::Stale;
            continue;
        }
        if (index == noCell || slot->coordinate != coordinate) return Reading::Stale;
        Cell& kept = cells[index];
        if (kept.slot != slot.get()) return Reading::Stale;
        const bool wasPlayable = kept.playable;
        if (kept.content != slot->currentContent.get() || kept.pieces != slot->PieceChanges()) {
            const std::uint64_t around = kept.aroundChangedAt;
            kept = Read(*slot, board);
            kept.entry = &slot;
            kept.aroundChangedAt = around;
            NoteChange(index, next);
            keys[index] = KeyOf(kept);
            changed = true;
            stopsStale = stopsStale || kept.playable != wasPlayable;
        } else if (!untouched && (!quiet || !Holds(kept, *slot))) {
            bool settled = false;
            const InPlace now = ReadInPlace(*slot, kept, board, settled);
            NoteEdits(kept, *slot, settled);
            if (now != kept) {
                // The same piece is of the same class: only what may change in place is read again.
                static_cast<InPlace&>(kept) = now;
                kept.matchable = kept.contentAlive && kept.coloured && !kept.block;
                NoteChange(index, next);
                keys[index] = KeyOf(kept);
                changed = true;
                stopsStale = stopsStale || kept.playable != wasPlayable;
            }
        }
        allSettled = allSettled && kept.settled;
    }
    if (changed) reading = next;
    settledBoard = board;
    // The movable slots and their neighbours follow from the cells' playable flags and the slots'
    // neighbours alone: a turn changes pieces, rarely either of those.
    if (stopsStale || Slot::NearEdits() != stopsNearEdits || Slot::NearBakes() != stopsNearBakes) FindStops();
    boardStamp = Slot::BoardStamp();
    usable = true;
    return changed ? Reading::Updated : Reading::Same;
}

std::shared_ptr<const SwapRatingGrid::RecipeTable>
SwapRatingGrid::RecipeTable::Of(const std::vector<std::shared_ptr<ChipMixRecipe>>& recipes) {
    // A mode's recipes stay as they are for the whole level: the table is made again only when the
    // recipes or their chips differ from the last ones of the thread.
    thread_local std::shared_ptr<RecipeTable> last;
    const auto same = [&recipes] {
        if (!last || last->recipes.size() != recipes.size()) return false;
        for (std::size_t index = 0; index < recipes.size(); ++index) {
            const ChipMixRecipe* recipe = recipes[index].get();
            if (last->recipes[index] != recipe) return false;
            if (recipe && last->stamps[index] != recipe->ChipsStamp()) return false;
        }
        return true;
    };
    if (same()) return last;

    auto made = std::make_shared<RecipeTable>();
    for (const auto& recipe : recipes) {
        made->recipes.push_back(recipe.get());
        made->stamps.push_back(recipe ? recipe->ChipsStamp() : 0);
        if (!recipe) continue;
        for (const std::string* name : {&recipe->firstChip(), &recipe->secondChip()})
            if (std::find(made->names.begin(), made->names.end(), *name) == made->names.end())
                made->names.push_back(*name);
    }
    const std::size_t count = made->names.size();
    made->mixes.assign(count * count, false);
    for (const auto& recipe : recipes) {
        if (!recipe) continue;
        const auto first = static_cast<std::size_t>(made->Place(recipe->firstChip()));
        const auto second = static_cast<std::size_t>(made->Place(recipe->secondChip()));
        made->mixes[first * count + second] = true;
        made->mixes[second * count + first] = true;
    }
    last = made;
    return made;
}

std::int32_t SwapRatingGrid::RecipeTable::Place(const std::string& id) const {
    const auto found = std::find(names.begin(), names.end(), id);
    return found == names.end() ? -1 : static_cast<std::int32_t>(found - names.begin());
}

bool SwapRatingGrid::RecipeTable::Mixes(std::int32_t first, std::int32_t second) const {
    return mixes[static_cast<std::size_t>(first) * names.size() + static_cast<std::size_t>(second)];
}

SwapRatingGrid::~SwapRatingGrid() {
    Storage& spare = Spare();
    spare.cells = std::move(cells);
    spare.keys = std::move(keys);
    spare.stops = std::move(stops);
    spare.entryCells = std::move(entryCells);
}

SwapRatingGrid::Storage& SwapRatingGrid::Spare() {
    thread_local Storage spare;
    return spare;
}

SwapRatingGrid::Key SwapRatingGrid::KeyOf(const Cell& cell) {
    // A piece under a see-through layer joins no match; nor does one of no colour a match may take.
    const bool joins =
        !cell.throughable && cell.matchable && (cell.colour == ItemColor::Known || cell.colour == ItemColor::Universal);
    return joins ? Key{cell.colourID, cell.colour} : Key{};
}

bool SwapRatingGrid::Inside(std::int32_t x, std::int32_t y) const {
    return x >= left && x <= right && y >= bottom && y <= top;
}

std::size_t SwapRatingGrid::Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>((static_cast<std::int64_t>(y) - bottom + 1) * width +
                                    (static_cast<std::int64_t>(x) - left + 1));
}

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

std::int32_t SwapRatingGrid::Rate(std::size_t atA, std::size_t atB, std::size_t axis) {
    KeptRating& last = kept[atA * 2 + axis];
    if (last.with == static_cast<std::int64_t>(atB) && Unchanged(atA, last.reach.data(), last.beyond[0], last.at) &&
        Unchanged(atB, last.reach.data() + 4, last.beyond[1], last.at))
        return last.rating;
    Reach reach;
    reach.fill(1);
    const std::int32_t rating = RateAnew(atA, atB, reach);
    // The board rates a universal chip's swaps itself, from more than the grid holds.
    if (rating == Rated::askBoard) return rating;
    std::array<std::uint8_t, 2> beyond{};
    for (std::size_t side = 0; side < reach.size(); ++side)
        if (reach[side] > 1) beyond[side / 4] = static_cast<std::uint8_t>(beyond[side / 4] | 1U << (side % 4));
    last = {static_cast<std::int64_t>(atB), reading, rating, reach, beyond};
    return rating;
}

void SwapRatingGrid::NoteChange(std::size_t index, std::uint64_t at) {
    cells[index].changedAt = at;
    // The cells around within one step, the diagonal ones of the squares too; the frame around the
    // bounds keeps them inside the grid.
    const auto middle = static_cast<std::ptrdiff_t>(index);
    for (std::ptrdiff_t row = middle - width; row <= middle + width; row += width)
        for (std::ptrdiff_t column = row - 1; column <= row + 1; ++column)
            cells[static_cast<std::size_t>(column)].aroundChangedAt = at;
}

bool SwapRatingGrid::Unchanged(std::size_t centre, const std::uint16_t* reach, std::uint8_t beyond,
                               std::uint64_t since) const {
    if (cells[centre].aroundChangedAt > since) return false;
    const auto middle = static_cast<std::ptrdiff_t>(centre);
    for (std::size_t side = 0; beyond != 0; ++side, beyond = static_cast<std::uint8_t>(beyond >> 1U)) {
        if ((beyond & 1U) == 0) continue;
        for (std::ptrdiff_t distance = 2; distance <= reach[side]; ++distance)
            if (cells[static_cast<std::size_t>(middle + steps[side] * distance)].changedAt > since) return false;
    }
    return true;
}

std::int32_t SwapRatingGrid::RateAnew(std::size_t atA, std::size_t atB, Reach& reach) const {
    const Cell& first = cells[atA];
    const Cell& second = cells[atB];
    if (!first.playable || !second.playable) return Rated::none;
    const bool mix =
        first.recipeChip >= 0 && second.recipeChip >= 0 && table->Mixes(first.recipeChip, second.recipeChip);
    if (mix || first.swapActivated || second.swapActivated) return mix ? 1000 : 100;
    // Two chips of one colour change nothing by swapping, but a universal one matches every colour.
    if (first.coloured && second.coloured && Matches(first.colour, first.colourID, second.colour, second.colourID) &&
        first.colour != ItemColor::Universal && second.colour != ItemColor::Universal)
        return Rated::none;
    // A chip that may make no match where it goes makes none there after the exchange either: its
    // potential there is 0 and is not walked.
    const bool intoA = MayMatchAt(atA, atB, second, first);
    const bool intoB = MayMatchAt(atB, atA, first, second);
    if (!intoA && !intoB) return Rated::none;
    if (first.colour == ItemColor::Universal || second.colour == ItemColor::Universal) return Rated::askBoard;

    const std::int32_t rating =
        (intoA ? PotentialAt(atA, atB, reach.data()) : 0) + (intoB ? PotentialAt(atB, atA, reach.data() + 4) : 0);
    return rating > 0 ? rating : Rated::none;
}

Korvane::Utilities::int2 SwapRatingGrid::CoordinateOf(std::size_t cell) const { return cells[cell].slot->coordinate; }

void SwapRatingGrid::Reread(std::size_t index) {
    // What the board put back may differ from what the grid read: a rating that read the cell holds no more.
    NoteChange(index, ++reading);
    std::shared_ptr<Field> board = settledBoard.lock();
    const bool wasPlayable = cells[index].playable;
    ReadState(cells[index], board);
    allSettled = allSettled && cells[index].settled;
    stopsStale = stopsStale || cells[index].playable != wasPlayable;
    keys[index] = KeyOf(cells[index]);
}

// The analysis's potential of a match at a cell whose content has a plain colour: the straight runs
// of matching pieces, then the squares beside two runs, each piece counted once.
std::int32_t SwapRatingGrid::PotentialAt(std::size_t index, std::size_t partner, std::uint16_t* reach) const {
    // The two chips are read as exchanged, with no exchange of the cells: the slot stays the cell's own,
    // its piece is the partner's, and the partner shows the cell's own piece.
    const Cell& origin = cells[index];
    const Cell& moving = cells[partner];
    if (!origin.slotAlive || origin.throughable || !moving.matchable) return 0;
    // A colour still to be drawn, or none, matches nothing.
    if (moving.colour != ItemColor::Known) return 0;
    const std::int32_t colourID = moving.colourID;
    const auto at = [index, this](std::size_t side, std::ptrdiff_t distance) {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(index) + steps[side] * distance);
    };
    const Key& leaving = keys[index];
    const auto matching = [this, partner, &leaving](std::size_t cell, std::int32_t colour) {
        const Key& key = cell == partner ? leaving : keys[cell];
        return key.colour == ItemColor::Universal || (key.colour == ItemColor::Known && key.colourID == colour);
    };

    std::array<std::int32_t, 4> lengths{};
    bool anyNear = false;
    for (std::size_t side = 0; side < 4; ++side) {
        std::int32_t length = 0;
        while (matching(at(side, length + 1), colourID)) ++length;
        lengths[side] = length;
        reach[side] = static_cast<std::uint16_t>(std::max<std::int32_t>(reach[side], length + 1));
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
            if (lengths[side] > 0 && lengths[(side + 1) % 4] > 0 && matching(corner(side), colourID))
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
    const auto note = [seen, &distinct, index, partner, &origin, &moving, this](std::size_t cell) {
        const SlotContent* piece =
            cell == index ? moving.content : (cell == partner ? origin.content : cells[cell].content);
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
