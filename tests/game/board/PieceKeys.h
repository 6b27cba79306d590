#pragma once

#include "framework/serialization/text/Serializator.h"

#include <memory>
#include <string>
#include <vector>

namespace BoardTest {

/// The top-level keys of an object's text, in writing order, without "type" and the level
/// content's own leading keys up to its second "ID".
inline std::vector<std::string> PieceKeys(const std::shared_ptr<const Korvane::Serialization::ISerializable>& piece) {
    const std::string text = Korvane::Serialization::Serializator::ToRaw(piece);
    std::vector<std::string> keys;
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '{') ++depth;
        if (c == '}') --depth;
        if (c != '"' || depth != 1) continue;
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos) break;
        if (end + 1 < text.size() && text[end + 1] == ':') keys.push_back(text.substr(at + 1, end - at - 1));
        // Skip the value: a quoted scalar, or a block handled by the depth count.
        at = end;
        if (end + 2 < text.size() && text[end + 1] == ':' && text[end + 2] == '"') at = text.find('"', end + 3);
    }
    // The level content's keys end with its second "ID".
    std::size_t ids = 0, from = 0;
    for (std::size_t index = 0; index < keys.size(); ++index)
        if (keys[index] == "ID" && ++ids == 2) from = index + 1;
    return {keys.begin() + static_cast<std::ptrdiff_t>(from), keys.end()};
}

} // namespace BoardTest
