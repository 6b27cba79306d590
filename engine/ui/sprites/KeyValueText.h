#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

/// One entry of a text in the key/value format as the engine reads its own small files (sprite
/// sheets): an optional key and either a text or a block of entries.
struct KeyValueEntry {
    std::optional<std::string> key;
    std::optional<std::string> text;
    std::vector<KeyValueEntry> entries;

    /// The first entry of the block with that key, or none.
    const KeyValueEntry* Find(std::string_view name) const;
    /// The text of the first entry with that key, or the fallback.
    std::string Text(std::string_view name, std::string fallback = {}) const;
};

/// Reads quoted keys and texts ("key":"text"), blocks in braces and keyless entries, separated by
/// commas. None when the text is not in that form (the reader never guesses past an error).
std::optional<KeyValueEntry> ParseKeyValueText(std::string_view text);

} // namespace Engine::UI
