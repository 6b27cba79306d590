/*
 * Maps a catalog and a relative path to a file, and loads, replaces or deletes the text there.
 * Loading by catalog goes through GetFullPath, which checks read access and then the path before
 * it asks for the folder; SaveText and RemoveText do the same with write access. Breaking these
 * rules throws, while a file that is not there gives none. LoadTextFromFile takes a finished path
 * and applies neither check, so its callers answer for the path. No state is kept between calls.
 */
#include "framework/serialization/stores/TextData.h"

#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Debug.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/debug/console/QuickCommand.h"
#include "framework/serialization/text/Utf8.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Korvane::Serialization {
namespace {

void RequireWriteAccess(TextCatalog catalog) {
    if (!TextData::HasWriteAccess(catalog))
        throw std::runtime_error("No write access for the catalog: " + std::string(ToString(catalog)));
}

void RequireSafe(std::string_view relativePath) {
    if (!TextData::IsSafeRelativePath(relativePath))
        throw std::invalid_argument("The path leaves its folder: " + std::string(relativePath));
}

// Pairs the bytes that follow the byte-order mark into 16-bit units. The bytes 41 00 give 0x0041
// in little-endian order and 0x4100 in big-endian order.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::vector<std::uint16_t> units;
    units.reserve(bytes.size() / 2);
    // Testing index + 1 keeps the second read in range and drops an odd last byte; an empty text
    // gives no units.
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2) {
        // Without the cast, a byte of 0x80 or above could be a negative char, and its sign bits
        // would spill into the other half of the unit.
        const auto first = static_cast<unsigned char>(bytes[index]);
        const auto second = static_cast<unsigned char>(bytes[index + 1]);
        units.push_back(static_cast<std::uint16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return Utilities::Utf8::FromUtf16(units);
}

} // namespace

std::string_view ToString(TextCatalog catalog) {
    switch (catalog) {
    case TextCatalog::StreamingAssets:
        return "StreamingAssets";
    case TextCatalog::EditorDefaultResources:
        return "EditorDefaultResources";
    case TextCatalog::Persistent:
        return "Persistent";
    case TextCatalog::ProjectFolder:
        return "ProjectFolder";
    }
    return "Unknown";
}

std::optional<std::filesystem::path> TextData::GetPath(TextCatalog catalog) {
    switch (catalog) {
    case TextCatalog::StreamingAssets:
        return Engine::ApplicationPaths::ContentFolder();
    case TextCatalog::EditorDefaultResources:
        return Engine::ApplicationPaths::ContentFolder() / "Editor Default Resources";
    case TextCatalog::Persistent:
        return Engine::ApplicationPaths::DataFolder();
    case TextCatalog::ProjectFolder:
        // A sibling of the content folder: content in /game/Content gives /game/Storage.
        return Engine::ApplicationPaths::ContentFolder().parent_path() / "Storage";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    Engine::Debug::LogError("Unknown type of catalog");
    return std::nullopt;
}

bool TextData::HasReadAccess(TextCatalog catalog) {
    return catalog == TextCatalog::StreamingAssets || catalog == TextCatalog::Persistent;
}

bool TextData::HasWriteAccess(TextCatalog catalog) { return catalog == TextCatalog::Persistent; }

bool TextData::IsSafeRelativePath(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(relativePath);
    // A path can have a root without being absolute, such as "C:file" on Windows, and joining it
    // to the folder would replace the folder.
    if (path.is_absolute() || path.has_root_path()) return false;
    // Whole parts are compared, so "a..b/c" passes, while "a/../b" is refused although it would
    // end up inside the folder.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> TextData::GetFullPath(std::string_view relativePath, TextCatalog catalog) {
    if (!HasReadAccess(catalog))
        throw std::runtime_error("No read access for the catalog: " + std::string(ToString(catalog)));
    RequireSafe(relativePath);
    const auto folder = GetPath(catalog);
    // An empty folder counts as none: joined to it, the relative path would resolve against the
    // working directory.
    if (!folder || folder->empty()) return std::nullopt;
    return *folder / relativePath;
}

std::optional<std::string> TextData::LoadText(std::string_view relativePath, TextCatalog catalog) {
    const auto fullPath = GetFullPath(relativePath, catalog);
    if (!fullPath) return std::nullopt;
    return LoadTextFromFile(*fullPath);
}

std::optional<std::string> TextData::LoadTextFromFile(const std::filesystem::path& fullPath) {
    std::error_code error;
    // The overload with an error code answers false instead of throwing, so a missing file, a
    // folder and a path that cannot be examined all give none.
    if (!std::filesystem::is_regular_file(fullPath, error)) return std::nullopt;
    // Binary mode keeps line ends and byte-order marks exactly as stored.
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    std::string text = std::move(content).str();
    // The mark is cut off so it does not become the first character of the text. A text without a
    // mark is returned byte for byte, and an empty file gives an empty text, not none.
    if (text.starts_with("\xEF\xBB\xBF")) return text.substr(3);
    if (text.starts_with("\xFF\xFE")) return FromUtf16(std::string_view(text).substr(2), false);
    if (text.starts_with("\xFE\xFF")) return FromUtf16(std::string_view(text).substr(2), true);
    return text;
}

// The path and callback are taken by value because the coroutine may run after the caller's
// arguments are gone. The body never suspends: the whole file is read and the callback called in
// one step, also when there is no file.
Enumerator TextData::LoadTextProcess(std::string relativePath, std::function<void(std::optional<std::string>)> callback,
                                     TextCatalog catalog) {
    const auto fullPath = GetFullPath(relativePath, catalog);
    std::optional<std::string> text = fullPath ? LoadTextFromFile(*fullPath) : std::nullopt;
    if (callback) callback(std::move(text));
    co_return;
}

std::string TextData::LoadTextCommand(std::string_view relativePath) {
    // Checked here first so that a bad path becomes a console line; GetFullPath would throw for
    // it.
    if (!IsSafeRelativePath(relativePath))
        return Console::ConsoleMarkup::Error("The path leaves the content folder: " + std::string(relativePath));
    std::optional<std::string> text;
    const auto routine = Coroutines::CoroutineCore::Routine::Create(
        LoadTextProcess(
            std::string(relativePath), [&text](std::optional<std::string> loaded) { text = std::move(loaded); },
            TextCatalog::StreamingAssets),
        Coroutines::CoroutineOptions::Default, Coroutines::CoroutineCore::Loop::Update, 0);
    // The callback writes to the local text by reference, so the routine has to finish before that
    // text is read and before this function returns.
    routine->Complete();
    if (!text || text->empty()) return Console::ConsoleMarkup::Error("The file is empty or doesn't exist");
    return Console::ConsoleMarkup::Alias(*text);
}

void TextData::RegisterCommands() {
    Console::QuickCommand::Register(
        Console::QuickCommand("loadtext", "Data/Pages.ks", "Load StreamingAssets/Data/Pages.ks file and show text"),
        Console::QuickMethod::Of("LoadTextCommand", &TextData::LoadTextCommand));
}

void TextData::SaveText(std::string_view relativePath, std::string_view text, TextCatalog catalog) {
    // Both checks come before the disk is touched, so a refused call leaves no new folders behind.
    RequireWriteAccess(catalog);
    RequireSafe(relativePath);
    const auto folder = GetPath(catalog);
    if (!folder || folder->empty()) return;
    const std::filesystem::path path = *folder / relativePath;
    // The file may lie in subfolders that do not exist yet; existing ones are no error, and a
    // failure to create them throws.
    std::filesystem::create_directories(path.parent_path());
    Engine::AtomicFile::Write(path, text);
}

void TextData::RemoveText(std::string_view relativePath, TextCatalog catalog) {
    RequireWriteAccess(catalog);
    RequireSafe(relativePath);
    const auto folder = GetPath(catalog);
    if (!folder || folder->empty()) return;
    // With the error code given, deleting a file that does not exist, or one the system refuses to
    // delete, does not throw.
    std::error_code error;
    std::filesystem::remove(*folder / relativePath, error);
}

} // namespace Korvane::Serialization
