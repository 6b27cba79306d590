/*
 * Stores template values as key and text pairs and turns them into typed values on request. The
 * typed readers look the key up with Find, parse the whole text and return the fallback when the
 * key is missing or a part does not parse, so a vector or colour is never half read. Bool differs:
 * a present key never gives the fallback.
 */
#include "engine/scene/FieldValues.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Empty parts are kept, so "1xx3" gives "1", "" and "3" and fails as a vector. The loop runs one
// step past the text to push the last part; an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t index = 0; index <= text.size(); ++index) {
        if (index == text.size() || text[index] == separator) {
            parts.push_back(text.substr(start, index - start));
            start = index + 1;
        }
    }
    return parts;
}

} // namespace

void FieldValues::Set(std::string key, std::string text) {
    for (auto& entry : entries)
        if (entry.first == key) {
            entry.second = std::move(text);
            return;
        }
    entries.emplace_back(std::move(key), std::move(text));
}

const std::string* FieldValues::Find(std::string_view key) const {
    for (const auto& entry : entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

std::string FieldValues::Text(std::string_view key, std::string fallback) const {
    const std::string* text = Find(key);
    return text ? *text : std::move(fallback);
}

std::optional<float> FieldValues::ParseFloat(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes neither a leading plus nor leading blanks, so both are removed first.
    // Comparing end with the text's end refuses leftovers such as "1.5m".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<int> FieldValues::ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    // Text with a fraction ("3.0") leaves characters over, and a number beyond int's range sets
    // error; both give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string FieldValues::FormatFloat(float value) {
    char buffer[32];
    // Writes the shortest text that ParseFloat reads back as the same value, whatever the locale;
    // 32 characters hold any float in this form.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float FieldValues::Float(std::string_view key, float fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    return ParseFloat(*text).value_or(fallback);
}

int FieldValues::Int(std::string_view key, int fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    return ParseInt(*text).value_or(fallback);
}

bool FieldValues::Bool(std::string_view key, bool fallback) const {
    const std::string* text = Find(key);
    // Only the exact text "1" is true; "true", or "1" with a blank beside it, reads as false.
    return text ? *text == "1" : fallback;
}

Vector2 FieldValues::Vector2Value(std::string_view key, Vector2 fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    // Splits at the last x: "1.5x-2" gives (1.5, -2), while "1x2x3" leaves "1x2" on the left,
    // which does not parse, so the fallback is returned.
    const std::size_t split = text->rfind('x');
    if (split == std::string::npos) return fallback;
    const auto x = ParseFloat(std::string_view(*text).substr(0, split));
    const auto y = ParseFloat(std::string_view(*text).substr(split + 1));
    return x && y ? Vector2{*x, *y} : fallback;
}

Vector3 FieldValues::Vector3Value(std::string_view key, Vector3 fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    const auto parts = Split(*text, 'x');
    if (parts.size() != 3) return fallback;
    const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
    return x && y && z ? Vector3{*x, *y, *z} : fallback;
}

Vector4 FieldValues::Vector4Value(std::string_view key, Vector4 fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    const auto parts = Split(*text, 'x');
    if (parts.size() != 4) return fallback;
    const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]), w = ParseFloat(parts[3]);
    return x && y && z && w ? Vector4{*x, *y, *z, *w} : fallback;
}

std::vector<std::string> FieldValues::List(std::string_view key) const {
    std::vector<std::string> items;
    // Items are read from key.0, key.1 and so on up to the first gap: with key.0 and key.2 set,
    // only key.0 is returned.
    for (std::size_t index = 0;; ++index) {
        const std::string* text = Find(std::string(key) + "." + std::to_string(index));
        if (!text) return items;
        items.push_back(*text);
    }
}

Color FieldValues::ColorValue(std::string_view key, Color fallback) const {
    const std::string* text = Find(key);
    if (!text) return fallback;
    const auto parts = Split(*text, '.');
    if (parts.size() != 4) return fallback;
    float channels[4];
    for (std::size_t index = 0; index < 4; ++index) {
        const auto value = ParseInt(parts[index]);
        if (!value) return fallback;
        channels[index] = static_cast<float>(*value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Engine
