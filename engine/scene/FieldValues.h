#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The field values of a component in a template: keys with texts in the key/value format's value
/// forms ("1.5", "1", "2x3" for vectors, "255.0.0.255" for colours). Reading never fails: a missing
/// or unreadable value gives the caller's default.
class FieldValues {
public:
    FieldValues() = default;
    /// Values from key and text pairs, in order.
    FieldValues(std::initializer_list<std::pair<std::string, std::string>> values) : entries(values) {}

    /// Sets a key's text, replacing an earlier one.
    void Set(std::string key, std::string text);
    /// The text of a key, or none.
    const std::string* Find(std::string_view key) const;
    /// Every key and text, in order.
    const std::vector<std::pair<std::string, std::string>>& All() const { return entries; }
    bool operator==(const FieldValues&) const = default;

    /// The text of a key, or the fallback.
    std::string Text(std::string_view key, std::string fallback = {}) const;
    /// A decimal float, or the fallback.
    float Float(std::string_view key, float fallback = 0) const;
    /// A decimal integer, or the fallback.
    int Int(std::string_view key, int fallback = 0) const;
    /// "1" is true, any other text false; a missing key gives the fallback.
    bool Bool(std::string_view key, bool fallback = false) const;
    /// "x" + "x" + "y", or the fallback.
    Vector2 Vector2Value(std::string_view key, Vector2 fallback = {}) const;
    /// "x" + "x" + "y" + "x" + "z", or the fallback.
    Vector3 Vector3Value(std::string_view key, Vector3 fallback = {}) const;
    /// "x" + "x" + "y" + "x" + "z" + "x" + "w", or the fallback.
    Vector4 Vector4Value(std::string_view key, Vector4 fallback = {}) const;
    /// The texts of a list: the keys "<key>.0", "<key>.1", ... up to the first missing one (a
    /// template's nested list is read into such keys).
    std::vector<std::string> List(std::string_view key) const;
    /// Four integers 0..255 joined by ".", or the fallback.
    Color ColorValue(std::string_view key, Color fallback = Color::white()) const;

    /// Parses a float in the invariant form; none when the whole text is not one.
    static std::optional<float> ParseFloat(std::string_view text);
    /// Parses a decimal integer; none when the whole text is not one.
    static std::optional<int> ParseInt(std::string_view text);
    /// The float's shortest text that reads back as the same float.
    static std::string FormatFloat(float value);

private:
    std::vector<std::pair<std::string, std::string>> entries;
};

} // namespace Engine
