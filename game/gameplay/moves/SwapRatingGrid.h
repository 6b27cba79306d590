#pragma once

#include "framework/core/values/Int2.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/gameplay/mixes/ChipMixRecipe.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class Slot;
class SlotContent;
class Slots;

/// What the swap search's rating reads of a board, laid flat over the bounds of the slots: for every
/// cell whether a player may move its chip, the piece a match may take there and its colour, the
/// chip's place among the mix recipes and whether a swap sets it off. The search tries every pair
/// of neighbours and looks around both for each, so reading plain numbers from one array instead of
/// slots, casts and recipe names is most of its speed. The board must not change while the grid is
/// in use, and the grid reads what the board's analysis reads, so both give the same ratings.
class SwapRatingGrid {
public:
    /// What the grid makes of a swap.
    struct Rated {
        /// The swap is no move.
        static constexpr std::int32_t none = -1;
        /// The swap moves a universal chip, whose colour the board's own analysis must try.
        static constexpr std::int32_t askBoard = -2;
    };

    /// The grid of the registry's slots with the mode's recipes; squares count when squaresMatch.
    SwapRatingGrid(const std::shared_ptr<const Slots>& registry,
                   const std::vector<std::shared_ptr<ChipMixRecipe>>& recipes, bool squaresMatch);
    /// Hands the grid's storage to the next grid of the thread.
    ~SwapRatingGrid();
    /// Makes the thread's spare storage if it has none, so that an object of the thread made after
    /// this call may keep a grid until the thread ends.
    static void ReserveSpare() { Spare(); }
    SwapRatingGrid(const SwapRatingGrid&) = delete;
    SwapRatingGrid& operator=(const SwapRatingGrid&) = delete;

    /// What Update made of a grid.
    enum class Reading {
        /// The board reads as it did: nothing of any board changed since, and every cell shows the same.
        Same,
        /// The cells that changed were read again, and the movable slots and their neighbours with them.
        Updated,
        /// The grid reads another set of slots, places or recipes: it must be made anew.
        Stale,
    };
    /// Brings the grid up to the registry made again with these recipes. A board changes a few cells a
    /// turn, so a grid of the same registry, with no slot added, taken or moved since, reads again only
    /// the cells whose slot's pieces changed, and what may change in place of the others.
    Reading Update(const std::shared_ptr<const Slots>& registry,
                   const std::vector<std::shared_ptr<ChipMixRecipe>>& recipes, bool squaresMatch);
    /// Whether the grid answers for the registry's slots: every one sits at its own coordinate and the
    /// map is not spread too wide.
    bool Usable() const { return usable; }
    /// A slot whose chip a player may move, with the cells of its neighbours to the right and to the
    /// top: a cell's index, Stop::none for no neighbour, Stop::notHeld for one the grid does not hold.
    struct Stop {
        static constexpr std::int64_t none = -1;
        static constexpr std::int64_t notHeld = -2;
        std::size_t cell = 0;
        std::array<std::int64_t, 2> near{none, none};
        // The registry's entry: the set of slots is the one the grid read while it reads it.
        const std::shared_ptr<Slot>* slot = nullptr;
    };
    /// The registry's slots whose chips a player may move, in registry order; empty unless usable.
    const std::vector<Stop>& Stops() const { return stops; }
    /// The rating of the swap of a cell's chip with its neighbour's along the axis (0 right, 1 top) as
    /// the search gives it, Rated::none when it is no move, Rated::askBoard when the board must rate it.
    std::int32_t Rate(std::size_t a, std::size_t b, std::size_t axis);
    /// The coordinate of a held cell's slot.
    Korvane::Utilities::int2 CoordinateOf(std::size_t cell) const;
    /// Reads a cell's content again, after the board rated a swap of it.
    void Reread(std::size_t cell);

private:
    // What a slot and its piece may change without becoming another slot or piece: a kept reading
    // holds while the board still reads the same, so this part is read again and compared whole.
    struct InPlace {
        bool slotAlive = false;
        bool throughable = false;
        bool chained = false;
        bool contentAlive = false;
        ItemColor colour = ItemColor::None;
        std::int32_t colourID = 0;
        bool playable = false;
        bool swapActivated = false;

        bool operator==(const InPlace&) const = default;
    };
    struct Cell : InPlace {
        const Slot* slot = nullptr;
        // The slot's count of piece changes at the read: a piece that left and another made at its
        // address show another count.
        std::uint64_t pieces = 0;
        // The counts of in-place changes of the slot and the content at the read: while both stay, and
        // both lives with them, the in-place part still reads the same. That holds only when the
        // slot's movability was asked of the board the grid keeps, and that board has no layer.
        std::uint64_t slotEdits = 0;
        std::uint64_t contentEdits = 0;
        bool settled = false;
        // The reading at which the cell last changed, and at which a cell within one step of it did.
        std::uint64_t changedAt = 0;
        std::uint64_t aroundChangedAt = 0;
        // The registry's entry of the slot, to tell a neighbour without taking a share of it.
        const std::shared_ptr<Slot>* entry = nullptr;
        // The content as it moves in a swap: the current content and what the rules ask of it.
        const SlotContent* content = nullptr;
        // Alive, coloured and no block: a match may take it.
        bool matchable = false;
        std::int32_t recipeChip = -1;
        // The content's class, read once through the casts.
        bool coloured = false;
        bool chip = false;
        bool bomb = false;
        bool block = false;
    };
    // What a match of a known colour asks of a cell, packed for the walks: whether a piece there may
    // join one and, for a known colour, its ID.
    struct Key {
        std::int32_t colourID = 0;
        ItemColor colour = ItemColor::None;
    };

    // The cell of a column and row inside the bounds, counted over a frame of empty cells around
    // them: a walk stops at the frame, so it never asks for the bounds.
    std::size_t Index(std::int32_t x, std::int32_t y) const;
    bool Inside(std::int32_t x, std::int32_t y) const;
    // The cell of a slot as the rating reads it. A walk over the cells holds the board the first slot
    // is on, so the slots on it do not each take their own share of it.
    Cell Read(const Slot& slot, std::shared_ptr<Field>& board) const;
    // The movable slots in registry order, with their neighbours.
    void FindStops();
    // The stop's neighbour along an axis (0 right, 1 top) of the held slot at the cell.
    std::int64_t NearOf(const Slot& slot, std::size_t index, std::size_t axis) const;
    // What the slot and the cell's content show now, the content's class taken from the cell; settled
    // tells whether the reading holds while the counts of in-place changes stay.
    static InPlace ReadInPlace(const Slot& slot, const Cell& cell, std::shared_ptr<Field>& board, bool& settled);
    // Notes what the in-place part was read at.
    static void NoteEdits(Cell& cell, const Slot& slot, bool settled);
    // Whether the cell's in-place part still holds without reading it: nothing of it changed since.
    static bool Holds(const Cell& cell, const Slot& slot);
    // The cell's state and what follows from it, read from its slot and content.
    static void ReadState(Cell& cell, std::shared_ptr<Field>& board);
    static Key KeyOf(const Cell& cell);
    bool Matching(std::size_t index, std::int32_t colourID) const;
    bool MayMatchAt(std::size_t target, std::size_t source, const Cell& moving, const Cell& leaving) const;
    // How far a rating read from each of its two cells along each straight side: the cells around
    // each within one step, and the runs beyond.
    using Reach = std::array<std::uint16_t, 8>;
    std::int32_t RateAnew(std::size_t a, std::size_t b, Reach& reach) const;
    // The count of distinct pieces a match at the cell takes, its own included, once its chip and the
    // partner's are exchanged; 0 for none. The reach along each side grows to the cell that ends the
    // run there.
    std::int32_t PotentialAt(std::size_t index, std::size_t partner, std::uint16_t* reach) const;
    // Marks the cell changed at the reading, for itself and for the cells around it.
    void NoteChange(std::size_t index, std::uint64_t at);
    // Whether no cell within the reach of the centre (the first four of reach) changed after the reading;
    // beyond holds a bit for each side whose reach goes past the cells around the centre.
    bool Unchanged(std::size_t centre, const std::uint16_t* reach, std::uint8_t beyond, std::uint64_t since) const;
    // A rating of a swap along an axis, kept while no cell it read changed.
    struct KeptRating {
        std::int64_t with = -1;
        std::uint64_t at = 0;
        std::int32_t rating = 0;
        Reach reach{};
        // Most ratings read no run past the cells around their two: the sides that do, of each.
        std::array<std::uint8_t, 2> beyond{};
    };

    // Chip IDs as their place in the list of the recipes' chip names (equal names, equal places),
    // and which two places make a mix.
    struct RecipeTable {
        std::vector<const ChipMixRecipe*> recipes;
        // What each recipe's chip IDs were when the table was made.
        std::vector<std::uint64_t> stamps;
        std::vector<std::string> names;
        // Row by row.
        std::vector<bool> mixes;

        static std::shared_ptr<const RecipeTable> Of(const std::vector<std::shared_ptr<ChipMixRecipe>>& recipes);
        // The place of a chip ID; -1 for a chip of no recipe.
        std::int32_t Place(const std::string& id) const;
        bool Mixes(std::int32_t first, std::int32_t second) const;
    };

    // The cell of an entry without a slot.
    static constexpr std::size_t noCell = static_cast<std::size_t>(-1);

    // A search runs every turn or two, and its arrays are too big for the allocator's quick lists:
    // each grid takes the storage of the last one of its thread.
    struct Storage {
        std::vector<Cell> cells;
        std::vector<Key> keys;
        std::vector<Stop> stops;
        std::vector<std::size_t> entryCells;
    };
    static Storage& Spare();

    std::vector<Cell> cells;
    std::vector<Key> keys;
    std::vector<Stop> stops;
    // The cell of every entry of the registry's map, in the order of its list of entries: while the set
    // of slots stays, the entries stay where they are.
    std::vector<std::size_t> entryCells;
    // Cell by cell, the two axes.
    std::vector<KeptRating> kept;
    // A count of the readings that changed a cell: a board changes a few cells a turn, and a swap's
    // rating reads only the cells around its two and the runs beyond, so most ratings hold.
    std::uint64_t reading = 1;
    // The index steps of the four straight sides, in their order.
    std::array<std::ptrdiff_t, 4> steps{};
    std::shared_ptr<const RecipeTable> table;
    // What tells a board changed in a way the cells do not show: the registry, its set of slots and
    // the neighbours and pieces of any board.
    std::weak_ptr<const Slots> source;
    std::uint64_t slotSet = 0;
    std::uint64_t boardStamp = 0;
    // The board the settled cells were read against: kept without a share, so it never outlives its
    // own end, and asked once a search whether it still lets every movable piece be moved.
    std::weak_ptr<Field> settledBoard;
    // Whether every cell read was settled, and the counts of in-place edits and kills of every piece,
    // slot and board before the last reading: while all of them stay, with the board stamp, no cell
    // can read otherwise but through what the slots show in the open, their place and pieces. The
    // player's search follows the wait's question on the same board, so that is all the walk checks.
    bool allSettled = false;
    std::uint64_t quietEdits = 0;
    std::uint64_t quietKills = 0;
    // What the stops were found from, besides the cells' playable flags: the counts of neighbours set
    // and laid out on any board then, and whether a cell's flag changed since.
    std::uint64_t stopsNearEdits = 0;
    std::uint64_t stopsNearBakes = 0;
    bool stopsStale = false;
    std::int32_t left = 0, right = 0, bottom = 0, top = 0;
    std::int64_t width = 0;
    bool usable = false;
    bool squares = true;
};

} // namespace KMatchThree::Core
