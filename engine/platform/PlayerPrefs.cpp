/*
 * Keeps named ints, floats and strings in one in-memory map guarded by a mutex, and stores it as a
 * text file. The typed setters and getters go through Put and Find, which load the file on first
 * use. Changes only set a flag; Save turns the whole map into text and replaces the file in one
 * step. When loading meets a file it can't read in full, it renames that file, and if the rename
 * fails, saving is blocked until Reload.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Debug.h"
#include "engine/platform/WallClock.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

namespace Engine {
namespace {

constexpr const char* fileName = "PlayerPrefs.txt";

// Values are kept as their stored text with a kind letter ('i', 'f', 's'), so a read of the wrong
// kind can fall back without guessing.
struct Value {
    char kind;
    std::string text;
};

struct Store {
    std::mutex lock;
    bool loaded = false;
    bool changed = false;
    // The transparent std::less<> lets find take a std::string_view without building a
    // std::string.
    std::map<std::string, Value, std::less<>> values;
    // The file could be neither read whole nor kept aside: saving would destroy what it holds.
    bool unkept = false;
};

Store& State() {
    static Store store;
    return store;
}

// One entry per line: key, tab, kind letter, tab, value; tab, line break and backslash escaped.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != '\\') {
            plain += text[index];
            continue;
        }
        if (++index == text.size()) return std::nullopt;
        switch (text[index]) {
        case '\\':
            plain += '\\';
            break;
        case 't':
            plain += '\t';
            break;
        case 'n':
            plain += '\n';
            break;
        case 'r':
            plain += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return plain;
}

template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed: "12" parses, while "12x", " 12", an empty text or a number
    // out of range give none.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Number> std::string NumberText(Number number) {
    // Enough for an int or a float: to_chars writes the shortest text that reads back as the same
    // float, such as "0.1", whatever the locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::optional<Value> ParseValue(char kind, std::string_view text) {
    switch (kind) {
    case 'i':
        // The number is parsed only as a check; the text is kept as read, so saving it again
        // writes the same characters.
        if (!ParseNumber<int>(text)) return std::nullopt;
        return Value{kind, std::string(text)};
    case 'f':
        if (!ParseNumber<float>(text)) return std::nullopt;
        return Value{kind, std::string(text)};
    case 's':
        if (auto plain = Unescape(text)) return Value{kind, std::move(*plain)};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The next save would replace what could not be read: the file moves aside first, as the saves do.
// One that cannot be moved is never overwritten.
void KeepAside(Store& store, const std::string& why) {
    const std::filesystem::path folder = ApplicationPaths::DataFolder();
    const std::string stamp = WallClock::FileStamp();
    std::error_code error;
    // The stamp counts whole seconds, so a second file kept within the same second gets "-1", the
    // next "-2".
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string kept = std::string(fileName) + ".unreadable-" + stamp;
        if (attempt > 0) kept += "-" + std::to_string(attempt);
        // The rename could replace an existing file, so a taken name is passed over.
        // symlink_status doesn't follow links, so a dangling link also counts as taken.
        if (std::filesystem::symlink_status(folder / kept, error).type() != std::filesystem::file_type::not_found)
            continue;
        std::filesystem::rename(folder / fileName, folder / kept, error);
        if (error) break;
        Debug::LogError(std::string("The file ") + fileName + " " + why + "; it was kept as " + kept);
        return;
    }
    // Reached when the rename failed or all 100 names were passed over. Save refuses to write
    // while this is set.
    store.unkept = true;
    Debug::LogError(std::string("The file ") + fileName + " " + why +
                    " and could not be kept aside; it will not be overwritten");
}

// A damaged line is skipped and the others still load; the file itself is kept aside.
void LoadLocked(Store& store) {
    // The caller must hold store.lock; the mutex isn't recursive, so it can't be taken again here.
    if (store.loaded) return;
    // Set before reading, so the early returns below also count as loaded and the file isn't tried
    // again on each access.
    store.loaded = true;
    store.values.clear();
    const std::filesystem::path path = ApplicationPaths::DataFolder() / fileName;
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found) return;
    // Anything else than a regular file (a folder, a FIFO that would block the start) is not read.
    if (type != std::filesystem::file_type::regular) {
        KeepAside(store, "is not a regular file");
        return;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        KeepAside(store, "could not be opened");
        return;
    }
    std::string line;
    int unreadable = 0;
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        const std::size_t keyEnd = line.find('\t');
        // Escaping leaves no raw tab inside a key, so the first tab ends it and the second must
        // sit two places on. For key "volume", kind 'f' and value "0.5" the tabs are at 6 and 8,
        // the kind at 7 and the value from 9.
        const bool split = keyEnd != std::string::npos && keyEnd + 2 < line.size() && line[keyEnd + 2] == '\t';
        auto key = split ? Unescape(std::string_view(line).substr(0, keyEnd)) : std::nullopt;
        auto value = split ? ParseValue(line[keyEnd + 1], std::string_view(line).substr(keyEnd + 3)) : std::nullopt;
        // A key that appears twice keeps the value of its later readable line.
        if (key && value)
            store.values.insert_or_assign(std::move(*key), std::move(*value));
        else
            ++unreadable;
    }
    if (unreadable > 0) KeepAside(store, "has lines that could not be read (" + std::to_string(unreadable) + ")");
}

std::optional<std::string> Find(std::string_view key, char kind) {
    Store& store = State();
    std::lock_guard guard(store.lock);
    LoadLocked(store);
    const auto found = store.values.find(key);
    // A value of another kind counts as absent: GetFloat on a key set by SetInt returns the
    // fallback.
    if (found == store.values.end() || found->second.kind != kind) return std::nullopt;
    return found->second.text;
}

void Put(std::string_view key, char kind, std::string text) {
    Store& store = State();
    std::lock_guard guard(store.lock);
    LoadLocked(store);
    store.values.insert_or_assign(std::string(key), Value{kind, std::move(text)});
    store.changed = true;
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, 'i', NumberText(value)); }
int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    const auto text = Find(key, 'i');
    return text ? ParseNumber<int>(*text).value_or(fallback) : fallback;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, 'f', NumberText(value)); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    const auto text = Find(key, 'f');
    return text ? ParseNumber<float>(*text).value_or(fallback) : fallback;
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, 's', std::string(value)); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Find(key, 's').value_or(std::string(fallback));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& store = State();
    std::lock_guard guard(store.lock);
    LoadLocked(store);
    return store.values.find(key) != store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = State();
    std::lock_guard guard(store.lock);
    LoadLocked(store);
    if (const auto found = store.values.find(key); found != store.values.end()) {
        store.values.erase(found);
        store.changed = true;
    }
}

void PlayerPrefs::DeleteAll() {
    Store& store = State();
    std::lock_guard guard(store.lock);
    // Marked as loaded without reading the file, so a later access doesn't bring its old values
    // back.
    store.loaded = true;
    store.values.clear();
    store.changed = true;
}

void PlayerPrefs::Save() {
    Store& store = State();
    std::ostringstream text;
    {
        std::lock_guard guard(store.lock);
        if (!store.changed) return;
        // The changed flag stays set on this path, so later saves report the problem again until
        // Reload.
        if (store.unkept) {
            Debug::LogError(std::string("Player preferences not saved: ") + fileName + " holds what could not be read");
            return;
        }
        // Cleared under the same lock that covers the copy to text, and before the write: a Put
        // during the write sets it again, so the next Save picks that value up.
        store.changed = false;
        for (const auto& [key, value] : store.values)
            text << Escape(key) << '\t' << value.kind << '\t' << (value.kind == 's' ? Escape(value.text) : value.text)
                 << '\n';
    }
    try {
        // The disk work runs without the lock, so reads and changes on other threads don't wait
        // for it.
        const std::filesystem::path folder = ApplicationPaths::DataFolder();
        std::filesystem::create_directories(folder);
        AtomicFile::Write(folder / fileName, text.str());
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Player preferences not saved: ") + error.what());
        std::lock_guard guard(store.lock);
        // The write failed, so the flag comes back and the next Save tries again.
        store.changed = true;
    }
}

void PlayerPrefs::Reload() {
    Store& store = State();
    std::lock_guard guard(store.lock);
    // Unsaved changes are dropped too, and clearing unkept lets the next load judge the file
    // afresh.
    store.loaded = false;
    store.changed = false;
    store.unkept = false;
    store.values.clear();
}

} // namespace Engine
