#pragma once

#include "framework/core/values/Int2.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace KMatchThree::Autoplay {

/// One move a player made: a finger from slot A to its neighbour B.
struct PlayedMove {
    Korvane::Utilities::int2 A;
    Korvane::Utilities::int2 B;
    bool operator==(const PlayedMove&) const = default;
};

/// A moves file that cannot be read, with its line.
class MovesFileError : public std::runtime_error {
public:
    MovesFileError(int line, const std::string& message);
    /// The line of the fault, from 1.
    int line;
};

/// The moves of one game as text: one move a line, "ax ay bx by"; lines starting with "#" are
/// comments. A file written here reads back as the same moves.
class MovesFile {
public:
    /// The text of the moves, one line each, with a first comment line naming the level.
    static std::string Write(const std::string& levelID, const std::vector<PlayedMove>& moves);
    /// The moves of the text; throws MovesFileError at the first line that is not four whole numbers
    /// naming two neighbouring slots.
    static std::vector<PlayedMove> Read(const std::string& text);
};

} // namespace KMatchThree::Autoplay
