/*
 * Turns key/value text into a tree of entries and looks entries up by key. A scanner walks one
 * cursor over the input, while ReadEntries and ReadValue call each other to descend into braces.
 * They stop at the first character they cannot use, and ParseKeyValueText accepts the result only
 * if the cursor has then reached the end.
 */
#include "engine/ui/sprites/KeyValueText.h"

namespace Engine::UI {
namespace {

// Holds a view, not a copy, so the parsed characters must outlive the scanner.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    bool AtEnd() {
        SkipSpace();
        return at >= text.size();
    }
    bool Take(char expected) {
        SkipSpace();
        if (at < text.size() && text[at] == expected) {
            ++at;
            return true;
        }
        return false;
    }
    // Moves the cursor past white space even when the answer is no, but leaves the character
    // itself for a later Take or Quoted.
    bool Peek(char expected) {
        SkipSpace();
        return at < text.size() && text[at] == expected;
    }
    std::optional<std::string> Quoted() {
        if (!Take('"')) return std::nullopt;
        std::string value;
        while (at < text.size()) {
            const char c = text[at++];
            if (c == '"') return value;
            if (c == '\\' && at < text.size()) {
                const char escaped = text[at++];
                value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
            } else {
                value += c;
            }
        }
        return std::nullopt;
    }

private:
    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }
    std::string_view text;
    std::size_t at = 0;
};

bool ReadEntries(Scanner& scanner, KeyValueEntry& block, int depth);

bool ReadValue(Scanner& scanner, KeyValueEntry& entry, int depth) {
    // A block fills the entry's entries and leaves its text unset; that unset text is what tells a
    // block from a quoted text. The depth grows here only, so 64 nested braces are read and the
    // 65th is refused.
    if (scanner.Take('{')) return ReadEntries(scanner, entry, depth + 1) && scanner.Take('}');
    auto text = scanner.Quoted();
    if (!text) return false;
    entry.text = std::move(*text);
    return true;
}

bool ReadEntries(Scanner& scanner, KeyValueEntry& block, int depth) {
    // Deeply nested input is refused rather than followed down the stack.
    if (depth > 64) return false;
    // The closing brace is only peeked at because ReadValue takes it. At the top level nobody
    // does, so a stray one fails the end check in ParseKeyValueText.
    while (!scanner.Peek('}') && !scanner.AtEnd()) {
        KeyValueEntry entry;
        if (scanner.Peek('"')) {
            auto first = scanner.Quoted();
            if (!first) return false;
            if (scanner.Take(':')) {
                entry.key = std::move(*first);
                // A key with nothing after its colon, as in "border":, gets an empty text, not an
                // unset one, so it is not mistaken for a block.
                if (!scanner.Peek('"') && !scanner.Peek('{')) {
                    entry.text = std::string();
                } else if (!ReadValue(scanner, entry, depth)) {
                    return false;
                }
            } else {
                entry.text = std::move(*first);
            }
        } else if (!ReadValue(scanner, entry, depth)) {
            return false;
        }
        block.entries.push_back(std::move(entry));
        // A missing comma ends the list without an error; the caller then fails if neither a brace
        // nor the end follows. A comma before the closing brace is accepted.
        if (!scanner.Take(',')) break;
    }
    return true;
}

} // namespace

const KeyValueEntry* KeyValueEntry::Find(std::string_view name) const {
    for (const KeyValueEntry& entry : entries)
        if (entry.key && *entry.key == name) return &entry;
    return nullptr;
}

// A key that holds a block yields the fallback, while a key with an empty text yields that empty
// text.
std::string KeyValueEntry::Text(std::string_view name, std::string fallback) const {
    const KeyValueEntry* entry = Find(name);
    return entry && entry->text ? *entry->text : std::move(fallback);
}

std::optional<KeyValueEntry> ParseKeyValueText(std::string_view text) {
    Scanner scanner(text);
    KeyValueEntry root;
    // Blank input passes both checks and gives an entry without children, not none.
    if (!ReadEntries(scanner, root, 0) || !scanner.AtEnd()) return std::nullopt;
    // A file that is one block is that block.
    if (root.entries.size() == 1 && !root.entries[0].key && !root.entries[0].text) return std::move(root.entries[0]);
    return root;
}

} // namespace Engine::UI
