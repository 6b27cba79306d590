#pragma once

#include "framework/core/values/Int2.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace KMatchThree::Autoplay {

/// One move a player made, as the slots the finger passed: a swap from slot A to its neighbour B, a
/// tap on one slot, or a chain drawn through its slots in order.
struct PlayedMove {
    PlayedMove() = default;
    /// The move through these slots.
    PlayedMove(std::initializer_list<Korvane::Utilities::int2> passed) : slots(passed) {}
    /// The move through these slots.
    explicit PlayedMove(std::vector<Korvane::Utilities::int2> passed) : slots(std::move(passed)) {}
    /// The slots, in the order the finger reached them.
    std::vector<Korvane::Utilities::int2> slots;
    bool operator==(const PlayedMove&) const = default;
};

/// A moves file that cannot be read, with its line.
class MovesFileError : public std::runtime_error {
public:
    MovesFileError(int line, const std::string& message);
    /// The line of the fault, from 1.
    int line;
};

/// The moves of one game as text: one move a line, the slots' coordinates "x y" one after another
/// ("ax ay bx by" for a swap); lines starting with "#" are comments. A file written here reads back as
/// the same moves.
class MovesFile {
public:
    /// The text of the moves, one line each, with a first comment line naming the level.
    static std::string Write(const std::string& levelID, const std::vector<PlayedMove>& moves);
    /// The moves of the text; throws MovesFileError at the first line that is not whole numbers in
    /// pairs, or whose slots do not follow each other as straight neighbours.
    static std::vector<PlayedMove> Read(const std::string& text);
};

} // namespace KMatchThree::Autoplay
