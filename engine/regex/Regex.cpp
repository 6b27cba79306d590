/*
 * Wraps PCRE2 to find the first match of a pattern in a text and return it with its named groups.
 * The constructor compiles the pattern and reads the names and numbers of its groups. Search
 * reuses both and copies the captured pieces into a Match, so the result doesn't need the searched
 * text to stay alive.
 */
#include "engine/regex/Regex.h"

// pcre2.h needs the code unit width defined before it is included; 8 makes offsets count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>
#include <vector>

namespace Engine {

// Owns the compiled pattern. The two vectors run in parallel, one name and one number per table
// entry. The code stays null when compiling fails, which pcre2_code_free accepts.
struct Regex::Compiled {
    pcre2_code* code = nullptr;
    std::vector<std::string> groupNames;
    std::vector<std::uint32_t> groupNumbers;
    ~Compiled() { pcre2_code_free(code); }
};

std::optional<std::string> Regex::Match::Group(std::string_view name) const {
    const auto found = groups.find(name);
    if (found == groups.end()) return std::nullopt;
    return found->second;
}

Regex::Regex(std::string_view pattern) : source(pattern), compiled(std::make_unique<Compiled>()) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(), PCRE2_UTF, &errorCode,
                                   &errorOffset, nullptr);
    if (!compiled->code) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(errorCode, buffer, sizeof buffer);
        throw std::invalid_argument("Bad pattern \"" + source + "\" at " + std::to_string(errorOffset) + ": " +
                                    reinterpret_cast<const char*>(buffer));
    }
    // The name table is read once, so a search only copies the captured texts.
    std::uint32_t count = 0;
    std::uint32_t entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(compiled->code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(compiled->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(compiled->code, PCRE2_INFO_NAMETABLE, &table);
    for (std::uint32_t index = 0; index < count; ++index) {
        const PCRE2_SPTR entry = table + static_cast<std::size_t>(index) * entrySize;
        // An entry is the group number in two bytes, high byte first, then the zero-terminated
        // name: bytes 1 and 4 mean group 260.
        compiled->groupNumbers.push_back((static_cast<std::uint32_t>(entry[0]) << 8) | entry[1]);
        compiled->groupNames.emplace_back(reinterpret_cast<const char*>(entry + 2));
    }
}

// Defaulted here, where Compiled is complete, because std::unique_ptr needs the full type to
// delete it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<Regex::Match> Regex::Search(std::string_view text) const {
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(compiled->code, nullptr);
    if (!data) throw std::bad_alloc();
    const int result =
        pcre2_match(compiled->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data, nullptr);
    // Negative covers no match as well as match errors, such as text that isn't valid UTF-8.
    if (result < 0) {
        pcre2_match_data_free(data);
        return std::nullopt;
    }
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data);
    const std::uint32_t pairs = pcre2_get_ovector_count(data);
    const auto captured = [&](std::uint32_t number) -> std::optional<std::string> {
        // Offsets come in start and end pairs: 3 and 5 take two bytes from position 3. An unset
        // group gives none and so gets no entry in groups, unlike one that captured an empty text.
        if (number >= pairs || offsets[2 * number] == PCRE2_UNSET) return std::nullopt;
        return std::string(text.substr(offsets[2 * number], offsets[2 * number + 1] - offsets[2 * number]));
    };
    Match match;
    match.value = captured(0).value_or(std::string());
    for (std::size_t index = 0; index < compiled->groupNames.size(); ++index)
        if (auto value = captured(compiled->groupNumbers[index])) match.groups[compiled->groupNames[index]] = *value;
    pcre2_match_data_free(data);
    return match;
}

} // namespace Engine
