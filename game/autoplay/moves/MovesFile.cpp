/*
 * Turns a game's moves into text and back, one move a line. Writing checks nothing; reading tests
 * each line's words, count, range and steps in that order, and the first failure throws, so a
 * caller gets the whole list or none of it.
 */
#include "game/autoplay/moves/MovesFile.h"

#include <cstdlib>
#include <sstream>

namespace KMatchThree::Autoplay {

MovesFileError::MovesFileError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line(line) {}

std::string MovesFile::Write(const std::string& levelID, const std::vector<PlayedMove>& moves) {
    std::string text = "# level " + levelID + "\n";
    for (const PlayedMove& move : moves) {
        std::string line;
        for (const auto& slot : move.slots)
            line += (line.empty() ? "" : " ") + std::to_string(slot.X()) + " " + std::to_string(slot.Y());
        text += line + "\n";
    }
    return text;
}

std::vector<PlayedMove> MovesFile::Read(const std::string& text) {
    std::vector<PlayedMove> moves;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines count too, so an error's number matches the line in the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Text with CRLF endings keeps its '\r' after getline; a blank line would then pass the
        // blank test and throw for having no numbers.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::vector<long long> values;
        std::string word;
        while (words >> word) {
            char* end = nullptr;
            const long long value = std::strtoll(word.c_str(), &end, 10);
            // strtoll stops at the first character it cannot use, so "3x" leaves end on the 'x'.
            if (word.empty() || *end != '\0')
                throw MovesFileError(number, "a move is whole numbers in pairs: x y for each slot");
            values.push_back(value);
        }
        if (values.empty() || values.size() % 2 != 0)
            throw MovesFileError(number, "a move is whole numbers in pairs: x y for each slot");
        // Numbers too big for long long arrive clamped to its limits and fail here; the range also
        // keeps the differences and int casts below from overflowing.
        for (const long long value : values)
            if (value < -100000 || value > 100000) throw MovesFileError(number, "a coordinate is out of range");
        PlayedMove move;
        for (std::size_t index = 0; index < values.size(); index += 2) {
            // The steps in x and y must sum to 1: "2 3 3 3" passes, a diagonal "2 3 3 4" gives 2
            // and a repeated slot 0. A single slot, a tap, has nothing to compare.
            if (index >= 2 &&
                std::llabs(values[index] - values[index - 2]) + std::llabs(values[index + 1] - values[index - 1]) != 1)
                throw MovesFileError(number, "two slots of a move in a row are not neighbours");
            move.slots.emplace_back(static_cast<int>(values[index]), static_cast<int>(values[index + 1]));
        }
        moves.push_back(std::move(move));
    }
    return moves;
}

} // namespace KMatchThree::Autoplay
