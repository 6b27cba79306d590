#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace KMatchThree::Tools {

/// A value of a content record: a scalar text, a typed block of further values, or a list of values.
struct SourceValue {
    /// The scalar's text; unused for a block or a list.
    std::string text;
    /// The block's class name; empty for a scalar or a list.
    std::string type;
    /// The block's entries in source order.
    std::vector<std::pair<std::string, SourceValue>> entries;
    /// True for a list, whose values are in items.
    bool isList = false;
    /// The list's values in source order.
    std::vector<SourceValue> items;
    /// True for a typed block.
    bool IsBlock() const { return !type.empty(); }
    /// A scalar of the text.
    static SourceValue Scalar(std::string text) {
        SourceValue value;
        value.text = std::move(text);
        return value;
    }
};

/// One content record: a prototype ID of the level-content catalogue and its variables in order.
struct SourceRecord {
    std::string ID;
    std::vector<std::pair<std::string, SourceValue>> variables;
};

/// A named layer of slots of the field design: the coordinates it holds ("XxY", x from the left, y from
/// the bottom row).
struct SourceLayer {
    std::string ID;
    std::vector<std::string> coordinates;
};

/// A node of the level script's tutorial: its class with its values (a record whose ID is the class),
/// and whether it starts together with the step before instead of after it.
struct SourceStep {
    SourceRecord node;
    bool together = false;
};

/// A level in its compact form: the script's header, a legend of board characters and the board.
struct LevelSource {
    /// The board character of a coordinate without a slot, unless the legend names it.
    static constexpr char noSlot = '-';
    /// The board character of a slot without content, unless the legend names it.
    static constexpr char emptySlot = '_';
    std::string ID;
    std::optional<std::string> order;
    std::string name;
    std::string world;
    std::string stars[3] = {"50", "100", "200"};
    std::string colors = "4";
    std::string difficulty = "0";
    std::string chipBody;
    std::string gamePlay = "MatchThreeGameplay";
    std::string physic = "StraightChipPhysic";
    std::string seed = "0";
    std::string nullSlotBlockingType = "0";
    std::optional<std::string> moves;
    std::string completeType = "0";
    std::string bonus;
    /// Goals and other extensions of the field design.
    std::vector<SourceRecord> goals;
    /// Extensions of the level script besides the move limit.
    std::vector<SourceRecord> scriptExtensions;
    /// Slot layers besides the default "Main", which holds every slot.
    std::vector<SourceLayer> layers;
    /// The tutorial's nodes in order; the first starts when the board is built.
    std::vector<SourceStep> steps;
    /// What each board character stands for; an empty list is a slot without content.
    std::map<char, std::vector<SourceRecord>> legend;
    /// The board's rows, the top row first.
    std::vector<std::string> rows;
    /// The falling directions of every slot, in rows like the board's (see LevelSourceReader); empty
    /// when chips fall down as usual.
    std::vector<std::string> gravity;
    /// The walls on the slots' left and bottom edges, in rows like the board's; empty without walls.
    std::vector<std::string> walls;

    /// The side flags of a gravity character; -1 for a character that is none.
    static int FallingSides(char symbol);
    /// The wall orientation flags of a walls character (left edge 2, bottom edge 4); -1 for none.
    static int WallSides(char symbol);
};

/// A fault of a compact level text, with the line it was found on (0 when it concerns the whole text).
class LevelSourceError : public std::runtime_error {
public:
    LevelSourceError(int line, const std::string& message);
    /// The line of the fault, counted from 1.
    int line;
};

/// Reads the compact level form:
///   key: value            header lines (id, name, world, order, stars, colors, difficulty, chipBody,
///                         gameplay, physic, seed, blocking, moves, complete, bonus, goal, design,
///                         extension, layer, step, with); "goal" and "design" records go to the field
///                         design's extensions; "layer: ID XxY ..." names a slot layer; "step: Class
///                         key=value ..." adds a tutorial node after the one before (the first after the
///                         build), "with: Class ..." one that starts together with the step before
///   legend:               then lines "C = Record + Record ..." (a record is "ID key=value ..."; a value is
///                         a word, a "quoted text", a block {Type key=value ...} or a list [value ...];
///                         color=N, color=random and color=universal stand for the colour block "info")
///   board:                then the rows of the board, the top row first, one character per slot
///   gravity:              optional rows as wide and high as the board: where each slot's chips fall,
///                         'v' down, '^' up, '<' left, '>' right, a hex digit for a sum of the side flags
///                         (right 1, left 2, top 4, bottom 8), '.' or '-' nowhere
///   walls:                optional rows as wide and high as the board: '|' a wall on the slot's left edge,
///                         '_' on its bottom edge, 'L' on both, '.' or '-' none
/// Lines starting with "//" are comments. '-' is no slot and '_' an empty slot unless the legend says otherwise.
class LevelSourceReader {
public:
    /// The level of the text; throws LevelSourceError for the first fault found.
    static LevelSource Read(const std::string& text);
    /// One content record in the legend's form ("SimpleChip color=2"); throws LevelSourceError on line.
    static SourceRecord ReadRecord(const std::string& text, int line);
};

} // namespace KMatchThree::Tools
