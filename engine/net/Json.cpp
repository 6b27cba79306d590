/*
 * Translates between JSON text and flat lists of fields through nlohmann::json. Strings travel as
 * plain content and all other values as their JSON text, so nested values pass through without
 * being modelled. Bad input is reported by the return value, not by a parse exception.
 */
#include "engine/net/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::string Json::WriteObject(const std::vector<std::pair<std::string, JsonField>>& members) {
    // The ordered variant keeps the members as given, where the plain one would sort them by name.
    // A repeated name keeps its first place and takes the last value.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, field] : members) {
        switch (field.kind) {
        case JsonField::Kind::String:
            object[name] = field.text;
            break;
        case JsonField::Kind::Null:
            object[name] = nullptr;
            break;
        default:
            // The text is already JSON, so it is parsed and embedded as a value: [1,2] becomes an
            // array, not a quoted string.
            object[name] = nlohmann::ordered_json::parse(field.text, nullptr, false);
            break;
        }
    }
    // Replacing invalid UTF-8 keeps a damaged text from throwing in the middle of building a request.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::map<std::string, JsonField>> Json::ReadObject(std::string_view text) {
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    std::map<std::string, JsonField> members;
    for (auto& [name, value] : parsed.items()) {
        JsonField field;
        if (value.is_string()) {
            field = JsonField::String(value.get<std::string>());
        } else {
            field.kind = value.is_number()    ? JsonField::Kind::Number
                         : value.is_boolean() ? JsonField::Kind::Bool
                         : value.is_null()    ? JsonField::Kind::Null
                                              : JsonField::Kind::Other;
            // An array written as [1, 2] arrives here as kind Other with the text [1,2], ready for
            // WriteObject or ReadArray.
            field.text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        members.emplace(name, std::move(field));
    }
    return members;
}

std::optional<std::vector<std::string>> Json::ReadArray(std::string_view text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    std::vector<std::string> elements;
    // String elements keep their quotes and escapes, unlike the string fields of ReadObject.
    for (const auto& element : parsed)
        elements.push_back(element.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return elements;
}

std::string Json::Elide(std::string_view text, const std::vector<std::string>& names) {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return "(not an object)";
    for (const std::string& name : names) {
        auto found = parsed.find(name);
        // The value is replaced whatever its kind; names inside nested objects are not searched.
        if (found != parsed.end()) *found = "...";
    }
    return parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
