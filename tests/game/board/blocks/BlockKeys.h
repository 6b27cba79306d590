#pragma once

#include "tests/game/board/BoardFixture.h"

#include <string>
#include <vector>

namespace BlockTest {

/// The keys a piece writes after its level-content keys (the ones after the second "ID"), at the
/// top level only: nested blocks such as "eating" count as one key.
inline std::vector<std::string> OwnKeys(const Korvane::Serialization::ISerializable& piece) {
    const std::string text = BoardTest::Text(piece);
    std::vector<std::string> keys;
    int depth = 0;
    bool afterId = false;
    int ids = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '{') ++depth;
        if (c == '}') --depth;
        if (c != '"') continue;
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos) break;
        const std::string word = text.substr(at + 1, end - at - 1);
        const bool isKey = end + 1 < text.size() && text[end + 1] == ':';
        at = end;
        if (!isKey || depth > 0) continue;
        if (afterId) keys.push_back(word);
        if (word == "ID" && ++ids == 2) afterId = true;
    }
    return keys;
}

} // namespace BlockTest
