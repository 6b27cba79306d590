#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace KMatchThree::Tools {

/// A value of a content record: a scalar text, or a typed block of further values.
struct SourceValue {
    /// The scalar's text; unused for a block.
    std::string text;
    /// The block's class name; empty for a scalar.
    std::string type;
    /// The block's entries in source order.
    std::vector<std::pair<std::string, SourceValue>> entries;
    /// True for a typed block.
    bool IsBlock() const { return !type.empty(); }
};

/// One content record: a prototype ID of the level-content catalogue and its variables in order.
struct SourceRecord {
    std::string ID;
    std::vector<std::pair<std::string, SourceValue>> variables;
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
    /// What each board character stands for; an empty list is a slot without content.
    std::map<char, std::vector<SourceRecord>> legend;
    /// The board's rows, the top row first.
    std::vector<std::string> rows;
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
///                         gameplay, physic, seed, blocking, moves, complete, bonus, goal, extension)
///   legend:               then lines "C = Record + Record ..." (a record is "ID key=value ..."; a value is
///                         a word, a "quoted text" or a block {Type key=value ...}; color=N, color=random
///                         and color=universal stand for the colour block "info")
///   board:                then the rows of the board, the top row first, one character per slot
/// Lines starting with "//" are comments. '-' is no slot and '_' an empty slot unless the legend says otherwise.
class LevelSourceReader {
public:
    /// The level of the text; throws LevelSourceError for the first fault found.
    static LevelSource Read(const std::string& text);
    /// One content record in the legend's form ("SimpleChip color=2"); throws LevelSourceError on line.
    static SourceRecord ReadRecord(const std::string& text, int line);
};

} // namespace KMatchThree::Tools
