#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// One top-level value of a flat JSON object, in plain form.
struct JsonField {
    /// What the value was in the JSON text.
    enum class Kind { String, Number, Bool, Null, Other };
    /// The value's kind.
    Kind kind = Kind::Null;
    /// A string's content; for any other kind the value's compact JSON text (1, true, [1,2]).
    std::string text;

    /// A string value.
    static JsonField String(std::string value) { return {Kind::String, std::move(value)}; }
    /// An integer value.
    static JsonField Integer(std::int64_t value) { return {Kind::Number, std::to_string(value)}; }
};

/// The JSON of flat objects (the game server's records), so nothing above the engine sees the JSON library.
class Json {
public:
    /// The compact JSON text of an object with these members, in this order.
    static std::string WriteObject(const std::vector<std::pair<std::string, JsonField>>& members);
    /// The members of a JSON object text; none when the text is not JSON or not an object.
    static std::optional<std::map<std::string, JsonField>> ReadObject(std::string_view text);
    /// The compact JSON text of each element of a JSON array (nested objects of replies); none when the
    /// text is not JSON or not an array.
    static std::optional<std::vector<std::string>> ReadArray(std::string_view text);
    /// The text with the string values of the named top-level members replaced by "...", for logs
    /// that must not carry those values; text that is not a JSON object comes back as "(not an object)".
    static std::string Elide(std::string_view text, const std::vector<std::string>& names);
};

} // namespace Engine
