#pragma once

#include "framework/core/extensions/TextFormat.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <regex>
#include <string>
#include <string_view>

namespace Korvane::Extensions {

/// Text operations: emptiness, joining, composite formatting, display names, pattern replacement,
/// and the checksum that turns a text key into a number for the seeded generator.
class ExtensionString {
public:
    /// True for a missing or empty text.
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    /// True for an empty text.
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    /// The text of every value with the separator between consecutive ones; a missing value adds no
    /// text but still counts for the separator.
    template <std::ranges::input_range Values>
    static std::string Join(const Values& values, std::string_view separator) {
        std::string joined;
        bool first = true;
        for (const auto& value : values) {
            if (!first) joined += separator;
            joined += TextFormat::ToText(FormatArgument(value));
            first = false;
        }
        return joined;
    }

    /// Composite formatting of the text with the values ("{0}", "{1,5}", "{2:0.00}").
    template <class... Values> static std::string FormatText(std::string_view text, const Values&... values) {
        return TextFormat::Format(text, values...);
    }

    /// The text with its first character (an ASCII letter) in upper case.
    static std::string FirstCharToUppercase(std::string_view text);
    /// A display name: a space between every lower-case letter a-z and a following upper-case A-Z,
    /// first character upper case; the empty text for an empty name.
    static std::string NameFormat(std::string_view name);
    /// The name without a leading prefix and a trailing suffix, spaced as by NameFormat when
    /// addSpaces, first character upper case. The suffix is looked for in what the prefix leaves.
    static std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                                  bool addSpaces);

    /// Replaces each match of the pattern by the replacer's text for it; none for an empty source.
    static std::optional<std::string> Replace(std::string_view source, const std::regex* pattern,
                                              const std::function<std::string(const std::cmatch&)>& replacer);
    /// The same with the pattern as text and a replacer of the matched text.
    static std::optional<std::string> Replace(std::string_view source, const std::optional<std::string>& pattern,
                                              const std::function<std::string(std::string_view)>& replacer);
    /// The same with a compiled pattern and a replacer of the matched text.
    static std::optional<std::string> Replace(std::string_view source, const std::regex* pattern,
                                              const std::function<std::string(std::string_view)>& replacer);

    /// The 15-bit checksum of a text's UTF-16 code units, used as a key of the seeded generator;
    /// 12345 for the empty text.
    static std::int64_t CheckSum(std::string_view text);
};

} // namespace Korvane::Extensions
