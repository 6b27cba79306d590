/*
 * Parses the compact level text into a LevelSource and throws a LevelSourceError at the first
 * fault. Read goes through the text line by line, and the current section decides whether a line
 * is a header entry, a legend entry or a row of characters. Header and legend lines that hold
 * content records go through ReadRecord to RecordParser. Once all lines are in, the board is
 * checked first and the gravity and walls after it, because the later checks rely on sizes
 * confirmed before. Numbers are validated but stay text.
 */
#include "tools/levels/LevelSource.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <sstream>

namespace KMatchThree::Tools {
namespace {

std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// from_chars accepts neither a leading space nor a plus sign, and comparing ptr with the end
// refuses trailing characters: "12" passes, while "12a", "+3" and an empty text do not. A number
// too large for long long fails through ec.
bool IsWhole(const std::string& text, bool allowNegative = false) {
    long long value = 0;
    const char* begin = text.data();
    const auto result = std::from_chars(begin, begin + text.size(), value);
    return !text.empty() && result.ec == std::errc{} && result.ptr == begin + text.size() &&
           (allowNegative || value >= 0);
}

// The level ID becomes part of a file name, so path separators and dots are refused: "12-b"
// passes, "../12" does not.
bool IsSafeID(const std::string& text) {
    if (text.empty()) return false;
    // isalnum has undefined behaviour for a negative char, hence the cast to unsigned char.
    for (const char character : text)
        if (!std::isalnum(static_cast<unsigned char>(character)) && character != '-' && character != '_') return false;
    return true;
}

/// Reads the words, quoted texts and blocks of one record, character by character.
class RecordParser {
public:
    // Keeps a reference to the text instead of a copy, so the text must outlive the parser.
    // ReadRecord meets this by creating and using the parser in one expression.
    RecordParser(const std::string& text, int line) : text(text), line(line) {}

    SourceRecord Record() {
        SourceRecord record;
        record.ID = Word();
        if (record.ID.empty()) Fail("a content record needs a prototype ID");
        // '\0' means that no closing character is expected: the entries of a record run to the end
        // of its text.
        record.variables = Entries('\0');
        return record;
    }

private:
    const std::string& text;
    int line;
    // Position of the next unread character. The reading methods share it: each starts there and
    // leaves it behind what it has consumed.
    std::size_t at = 0;

    [[noreturn]] void Fail(const std::string& message) const {
        throw LevelSourceError(line, message + " in \"" + text + "\"");
    }
    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    }
    static bool IsWordCharacter(char character) {
        return character != ' ' && character != '\t' && character != '=' && character != '{' && character != '}' &&
               character != '[' && character != ']' && character != '"';
    }
    // Gives an empty text when a separator or the end of the text comes next; the callers turn
    // that into their own fault messages.
    std::string Word() {
        SkipSpace();
        const std::size_t begin = at;
        while (at < text.size() && IsWordCharacter(text[at])) ++at;
        return text.substr(begin, at - begin);
    }
    // Reads "key=value" pairs up to the closing character and steps over it. For "a=1 b={T c=2}"
    // the outer call stores the scalar "1" under a; for b, Value reads the type T and calls this
    // method again with '}' to collect c, after which the outer call goes on behind the brace.
    std::vector<std::pair<std::string, SourceValue>> Entries(char closing) {
        std::vector<std::pair<std::string, SourceValue>> entries;
        for (SkipSpace(); at < text.size() && text[at] != closing; SkipSpace()) {
            const std::string key = Word();
            if (key.empty()) Fail("a key is missing");
            // No space is skipped between a key and its "=", so "a =1" is a fault.
            if (at >= text.size() || text[at] != '=') Fail("\"" + key + "\" needs \"=\" and a value");
            ++at;
            entries.emplace_back(key, Value());
            Expand(entries.back());
        }
        // The loop ends either at the closing character or at the end of the text; for a block the
        // second case means that the brace is missing.
        if (closing && at >= text.size()) Fail("a block is not closed with \"}\"");
        if (closing) ++at;
        return entries;
    }
    // The first character picks the form: '[' a list, '{' a typed block, '"' a quoted text, and
    // otherwise a plain word. Lists and blocks call back into this method, so they can be nested
    // in each other.
    SourceValue Value() {
        SourceValue value;
        if (at < text.size() && text[at] == '[') {
            ++at;
            value.isList = true;
            // Each call of Value consumes at least one character or throws, so the loop cannot
            // stand still on a stray separator.
            for (SkipSpace(); at < text.size() && text[at] != ']'; SkipSpace()) value.items.push_back(Value());
            if (at >= text.size()) Fail("a list is not closed with \"]\"");
            ++at;
            return value;
        }
        if (at < text.size() && text[at] == '{') {
            ++at;
            value.type = Word();
            if (value.type.empty()) Fail("a block needs its class name after \"{\"");
            value.entries = Entries('}');
            return value;
        }
        if (at < text.size() && text[at] == '"') {
            // There is no escape character: the next quote ends the text, so a quoted text cannot
            // contain one. An empty pair of quotes is a valid value, unlike an empty word.
            const std::size_t end = text.find('"', at + 1);
            if (end == std::string::npos) Fail("a quoted text is not closed");
            value.text = text.substr(at + 1, end - at - 1);
            at = end + 1;
            return value;
        }
        value.text = Word();
        if (value.text.empty()) Fail("a value is missing");
        return value;
    }
    // "color=N" is the usual colour record "info" of a piece.
    void Expand(std::pair<std::string, SourceValue>& entry) {
        // Entries calls this for each pair it reads, so a colour nested in a block is expanded
        // too. "color=2" becomes an info block with t=1 and ID=2, "color=random" one with t=0 and
        // no ID. A colour already written as a block is left alone.
        if (entry.first != "color" || entry.second.IsBlock()) return;
        SourceValue info;
        info.type = "KMatchThree.Core.ItemColorInfo";
        const std::string& given = entry.second.text;
        if (given == "random") {
            info.entries.push_back({"t", SourceValue::Scalar("0")});
        } else if (given == "universal") {
            info.entries.push_back({"t", SourceValue::Scalar("2")});
        } else if (IsWhole(given)) {
            info.entries.push_back({"t", SourceValue::Scalar("1")});
            info.entries.push_back({"ID", SourceValue::Scalar(given)});
        } else {
            Fail("a colour is a palette number, \"random\" or \"universal\", not \"" + given + "\"");
        }
        // "given" refers to text inside the entry, so the entry may be replaced only after its
        // last use.
        entry = {"info", info};
    }
};

// Accepts the name or its number and returns the number either way: "Force" and "2" both give "2".
std::string CompleteTypeNumber(const std::string& name, int line) {
    if (name == "ReachGoals" || name == "0") return "0";
    if (name == "NoMoves" || name == "1") return "1";
    if (name == "Force" || name == "2") return "2";
    throw LevelSourceError(line, "\"complete\" is ReachGoals, NoMoves or Force, not \"" + name + "\"");
}

// Stores one header line. A repeated plain key such as "name" overwrites the earlier value, while
// goal, design, extension, layer, step and with lines add to their lists in source order.
void ReadHeader(LevelSource& level, const std::string& key, const std::string& value, int line) {
    const auto whole = [&](std::string& into) {
        // Of the numeric keys, "seed" alone may be negative.
        if (!IsWhole(value, key == "seed")) throw LevelSourceError(line, "\"" + key + "\" needs a whole number");
        into = value;
    };
    // The tables map a key to a member pointer, which is then applied to the level at hand. They
    // hold no level data, so building them once for all calls is enough.
    static const std::map<std::string, std::string LevelSource::*> texts = {
        {"name", &LevelSource::name},         {"world", &LevelSource::world},   {"chipBody", &LevelSource::chipBody},
        {"gameplay", &LevelSource::gamePlay}, {"physic", &LevelSource::physic}, {"bonus", &LevelSource::bonus}};
    static const std::map<std::string, std::string LevelSource::*> numbers = {
        {"colors", &LevelSource::colors},
        {"difficulty", &LevelSource::difficulty},
        {"seed", &LevelSource::seed},
        {"blocking", &LevelSource::nullSlotBlockingType}};
    if (const auto text = texts.find(key); text != texts.end()) {
        level.*(text->second) = value;
    } else if (const auto number = numbers.find(key); number != numbers.end()) {
        whole(level.*(number->second));
    } else if (key == "id") {
        if (!IsSafeID(value))
            throw LevelSourceError(line, "the level ID may hold only letters, digits, \"-\" and \"_\"");
        level.ID = value;
    } else if (key == "order") {
        // emplace gives the optional an empty string for the check to fill. If the check throws,
        // Read is left as well, so no level with an empty order is returned.
        whole(level.order.emplace());
    } else if (key == "moves") {
        whole(level.moves.emplace());
    } else if (key == "stars") {
        std::istringstream words(value);
        std::string word;
        int count = 0;
        while (words >> word) {
            // Testing the count first keeps the index below within 0 to 2: "50 100 200 300" fails
            // at the fourth word, and "50 100" fails after the loop.
            if (count == 3 || !IsWhole(word)) throw LevelSourceError(line, "\"stars\" needs three whole numbers");
            level.stars[count++] = word;
        }
        if (count != 3) throw LevelSourceError(line, "\"stars\" needs three whole numbers");
    } else if (key == "complete") {
        level.completeType = CompleteTypeNumber(value, line);
    } else if (key == "goal" || key == "design") {
        level.goals.push_back(LevelSourceReader::ReadRecord(value, line));
    } else if (key == "extension") {
        level.scriptExtensions.push_back(LevelSourceReader::ReadRecord(value, line));
    } else if (key == "layer") {
        std::istringstream words(value);
        SourceLayer layer;
        words >> layer.ID;
        if (!IsSafeID(layer.ID) || layer.ID == "Main")
            throw LevelSourceError(line, "a layer needs an ID of letters, digits, \"-\" and \"_\" other than Main");
        for (std::string word; words >> word;) {
            // Splits at the first 'x': "3x4" gives "3" and "4". "x4" fails on its empty half and
            // "3x4x5" on "4x5", which is no whole number.
            const auto cross = word.find('x');
            if (cross == std::string::npos || !IsWhole(word.substr(0, cross)) || !IsWhole(word.substr(cross + 1)))
                throw LevelSourceError(line, "a layer's coordinate is XxY, not \"" + word + "\"");
            layer.coordinates.push_back(word);
        }
        if (layer.coordinates.empty()) throw LevelSourceError(line, "the layer " + layer.ID + " holds no coordinate");
        level.layers.push_back(std::move(layer));
    } else if (key == "step" || key == "with") {
        if (key == "with" && level.steps.empty()) throw LevelSourceError(line, "\"with\" needs a step before it");
        level.steps.push_back({LevelSourceReader::ReadRecord(value, line), key == "with"});
    } else {
        throw LevelSourceError(line, "unknown key \"" + key + "\"");
    }
}

// Reads one legend line: "a = Chip color=2 + Ice" gives the character 'a' two records, Chip with
// its colour and Ice.
void ReadLegend(LevelSource& level, std::map<char, bool>& named, const std::string& text, int line) {
    const auto equals = text.find('=');
    // The first "=" ends the symbol, so "=" itself cannot be a legend character.
    const std::string symbol = Trim(text.substr(0, equals == std::string::npos ? 0 : equals));
    if (equals == std::string::npos || symbol.size() != 1)
        throw LevelSourceError(line, "a legend line is one character, \"=\" and its records");
    std::vector<SourceRecord> records;
    std::string rest = text.substr(equals + 1);
    // Records are joined by " + "; a "+" inside a word or a quoted text stays part of it.
    std::size_t start = 0;
    bool quoted = false;
    // The index runs one past the last character, so the final record is cut off by the same
    // branch as those that end at a "+".
    for (std::size_t index = 0; index <= rest.size(); ++index) {
        if (index < rest.size() && rest[index] == '"') quoted = !quoted;
        if (index == rest.size() || (!quoted && rest[index] == '+' && (index == 0 || rest[index - 1] == ' '))) {
            const std::string part = Trim(rest.substr(start, index - start));
            // Blank parts are dropped, which leaves an empty list for a line such as "C =": a slot
            // without content.
            if (!part.empty()) records.push_back(LevelSourceReader::ReadRecord(part, line));
            start = index + 1;
        }
    }
    // The legend map cannot answer this question, because Read puts an entry for '_' into it
    // beforehand. The separate map lets the source redefine '_' once and still catches a second
    // definition.
    if (named[symbol[0]]) throw LevelSourceError(line, std::string("the legend names '") + symbol[0] + "' twice");
    named[symbol[0]] = true;
    level.legend[symbol[0]] = std::move(records);
}

void CheckBoard(const LevelSource& level) {
    if (level.ID.empty()) throw LevelSourceError(0, "the level has no \"id\"");
    if (level.rows.empty()) throw LevelSourceError(0, "the level has no board");
    for (std::size_t row = 0; row < level.rows.size(); ++row) {
        if (level.rows[row].size() != level.rows.front().size())
            throw LevelSourceError(0, "board row " + std::to_string(row + 1) + " is " +
                                          std::to_string(level.rows[row].size()) + " wide, the first row " +
                                          std::to_string(level.rows.front().size()));
        for (const char symbol : level.rows[row])
            if (symbol != LevelSource::noSlot && !level.legend.contains(symbol))
                throw LevelSourceError(0, std::string("board row ") + std::to_string(row + 1) + " uses '" + symbol +
                                              "', which the legend does not name");
    }
}

// A layer drawn over the board (gravity, walls) must cover it exactly and use only its own characters.
void CheckOverlay(const LevelSource& level, const std::vector<std::string>& rows, const std::string& name,
                  const std::string& allowed) {
    // No rows means that the section is absent or empty, which is allowed. Otherwise the row count
    // must match before the loop below may index the board's rows with the same number.
    if (rows.empty()) return;
    if (rows.size() != level.rows.size())
        throw LevelSourceError(0, "the " + name + " needs " + std::to_string(level.rows.size()) +
                                      " rows like the board, not " + std::to_string(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() != level.rows[row].size())
            throw LevelSourceError(0, name + " row " + std::to_string(row + 1) + " is " +
                                          std::to_string(rows[row].size()) + " wide, the board " +
                                          std::to_string(level.rows[row].size()));
        for (const char symbol : rows[row])
            if (allowed.find(symbol) == std::string::npos)
                throw LevelSourceError(0, name + " row " + std::to_string(row + 1) + " uses '" + symbol +
                                              "', which is none of \"" + allowed + "\"");
    }
}

} // namespace

// The directions are bit flags, so a hex digit can combine them: 'a' is 10 = 8 + 2, down and left.
// '0' is not accepted and gives -1; '.' or '-' is the way to write no direction.
int LevelSource::FallingSides(char symbol) {
    switch (symbol) {
    case 'v':
        return 8;
    case '^':
        return 4;
    case '<':
        return 2;
    case '>':
        return 1;
    case '.':
    case '-':
        return 0;
    default:
        break;
    }
    if (symbol >= '1' && symbol <= '9') return symbol - '0';
    if (symbol >= 'a' && symbol <= 'f') return symbol - 'a' + 10;
    return -1;
}

// 'L' combines both walls: 2 + 4 = 6.
int LevelSource::WallSides(char symbol) {
    switch (symbol) {
    case '|':
        return 2;
    case '_':
        return 4;
    case 'L':
        return 6;
    case '.':
    case '-':
        return 0;
    default:
        return -1;
    }
}

LevelSourceError::LevelSourceError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line(line) {}

SourceRecord LevelSourceReader::ReadRecord(const std::string& text, int line) {
    return RecordParser(text, line).Record();
}

LevelSource LevelSourceReader::Read(const std::string& text) {
    LevelSource level;
    level.legend[LevelSource::emptySlot] = {};
    // The order of the enumerators matters: everything from Board on holds rows of characters.
    // Once "board:" is reached, header and legend lines are no longer recognised, so both have to
    // come before it.
    enum class Section { Header, Legend, Board, Gravity, Walls } section = Section::Header;
    std::istringstream lines(text);
    std::string raw;
    std::map<char, bool> named;
    for (int line = 1; std::getline(lines, raw); ++line) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string trimmed = Trim(raw);
        if (trimmed.starts_with("//")) continue;
        if (section >= Section::Board && (trimmed == "gravity:" || trimmed == "walls:")) {
            const Section next = trimmed == "gravity:" ? Section::Gravity : Section::Walls;
            if (!(next == Section::Gravity ? level.gravity : level.walls).empty())
                throw LevelSourceError(line, "the level has a second \"" + trimmed + "\" section");
            section = next;
            continue;
        }
        if (section >= Section::Board) {
            if (trimmed.empty()) continue;
            (section == Section::Board     ? level.rows
             : section == Section::Gravity ? level.gravity
                                           : level.walls)
                .push_back(trimmed);
            continue;
        }
        if (trimmed.empty()) continue;
        if (trimmed == "legend:") {
            section = Section::Legend;
        } else if (trimmed == "board:") {
            section = Section::Board;
        } else if (section == Section::Legend) {
            ReadLegend(level, named, trimmed, line);
        } else {
            // Only the first colon separates, so a value may contain more of them: "name: A: B"
            // gives the value "A: B".
            const auto colon = trimmed.find(':');
            if (colon == std::string::npos) throw LevelSourceError(line, "a header line is \"key: value\"");
            ReadHeader(level, Trim(trimmed.substr(0, colon)), Trim(trimmed.substr(colon + 1)), line);
        }
    }
    CheckBoard(level);
    CheckOverlay(level, level.gravity, "gravity", "v^<>.-123456789abcdef");
    CheckOverlay(level, level.walls, "walls", "|_L.-");
    // Runs after CheckOverlay, which has made sure that gravity and board have the same shape, so
    // both can be indexed with the same row and x. Characters for no direction give 0 and pass
    // over a missing slot.
    for (std::size_t row = 0; row < level.gravity.size(); ++row)
        for (std::size_t x = 0; x < level.gravity[row].size(); ++x)
            if (LevelSource::FallingSides(level.gravity[row][x]) > 0 && level.rows[row][x] == LevelSource::noSlot)
                throw LevelSourceError(0, "gravity row " + std::to_string(row + 1) + " gives a direction to " +
                                              "a coordinate without a slot");
    return level;
}

} // namespace KMatchThree::Tools
