#include "game/autoplay/moves/MovesFile.h"

#include <cstdlib>
#include <sstream>

namespace KMatchThree::Autoplay {

MovesFileError::MovesFileError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line(line) {}

std::string MovesFile::Write(const std::string& levelID, const std::vector<PlayedMove>& moves) {
    std::string text = "# level " + levelID + "\n";
    for (const PlayedMove& move : moves)
        text += std::to_string(move.A.X()) + " " + std::to_string(move.A.Y()) + " " + std::to_string(move.B.X()) + " " +
                std::to_string(move.B.Y()) + "\n";
    return text;
}

std::vector<PlayedMove> MovesFile::Read(const std::string& text) {
    std::vector<PlayedMove> moves;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
        std::istringstream words(line);
        long long values[4] = {};
        std::string rest;
        for (long long& value : values)
            if (!(words >> value)) throw MovesFileError(number, "a move is four whole numbers: ax ay bx by");
        if (words >> rest) throw MovesFileError(number, "a move is four whole numbers: ax ay bx by");
        for (const long long value : values)
            if (value < -100000 || value > 100000) throw MovesFileError(number, "a coordinate is out of range");
        if (std::llabs(values[0] - values[2]) + std::llabs(values[1] - values[3]) != 1)
            throw MovesFileError(number, "the two slots of a move are not neighbours");
        const auto at = [](long long x, long long y) {
            return Korvane::Utilities::int2(static_cast<int>(x), static_cast<int>(y));
        };
        moves.push_back({at(values[0], values[1]), at(values[2], values[3])});
    }
    return moves;
}

} // namespace KMatchThree::Autoplay
