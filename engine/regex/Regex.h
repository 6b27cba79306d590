#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A compiled Perl-style regular expression with named groups, searched anywhere in a text (the
/// console's command patterns). Text forms of data are never read with it.
class Regex {
public:
    /// The groups of one match: the whole match and every named group that took part.
    struct Match {
        std::string value;
        std::map<std::string, std::string, std::less<>> groups;
        /// The text a named group captured, or none when it did not take part.
        std::optional<std::string> Group(std::string_view name) const;
    };

    /// Compiles the pattern (UTF-8); a malformed pattern throws std::invalid_argument with the
    /// library's message and the offset.
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    /// The pattern as given.
    const std::string& pattern() const { return source; }
    /// The first match anywhere in the text, or none.
    std::optional<Match> Search(std::string_view text) const;
    /// True when the pattern occurs in the text.
    bool IsMatch(std::string_view text) const { return Search(text).has_value(); }

private:
    struct Compiled;
    std::string source;
    std::unique_ptr<Compiled> compiled;
};

} // namespace Engine
