#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/stores/TextCatalog.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Serialization {

/// The one way the framework reads and writes its text files: a path relative to a catalog's
/// folder. Relative paths must stay inside their folder: no absolute paths, no "..".
class TextData {
public:
    /// The folder of a catalog; none (and the error "Unknown type of catalog" logged) for other values.
    static std::optional<std::filesystem::path> GetPath(TextCatalog catalog);
    /// True for the content and data folders.
    static bool HasReadAccess(TextCatalog catalog);
    /// True for the data folder only.
    static bool HasWriteAccess(TextCatalog catalog);
    /// True: files are read synchronously on every platform of this build.
    static bool HasFastLoadingSupport() { return true; }
    /// The full path of a file. Throws std::runtime_error "No read access for the catalog: <name>" for
    /// a catalog that cannot be read, std::invalid_argument for a path that leaves its folder; none
    /// when the catalog has no folder.
    static std::optional<std::filesystem::path> GetFullPath(std::string_view relativePath, TextCatalog catalog);
    /// The file's text, or none when there is no file. Throws like GetFullPath.
    static std::optional<std::string> LoadText(std::string_view relativePath, TextCatalog catalog);
    /// A routine that reads the file and hands its text (none for a missing file) to the callback.
    static Enumerator LoadTextProcess(std::string relativePath,
                                      std::function<void(std::optional<std::string>)> callback, TextCatalog catalog);
    /// The debug console's "loadtext": the text of a content-folder file in the alias style, or an
    /// error-style line when it is empty, missing or outside the content folder.
    static std::string LoadTextCommand(std::string_view relativePath);
    /// Registers "loadtext" with the debug console.
    static void RegisterCommands();
    /// The text of a file (UTF-8, or UTF-16 with a byte-order mark), or none when no file can be read there.
    static std::optional<std::string> LoadTextFromFile(const std::filesystem::path& fullPath);
    /// Replaces the file's text atomically, creating its folders. Throws std::runtime_error "No write
    /// access for the catalog: <name>" for any catalog but the data folder, std::invalid_argument for a
    /// path that leaves its folder and std::system_error when the disk refuses the write.
    static void SaveText(std::string_view relativePath, std::string_view text, TextCatalog catalog);
    /// Deletes the file when it exists; access and path rules as for SaveText.
    static void RemoveText(std::string_view relativePath, TextCatalog catalog);
    /// Whether a relative path stays inside its folder (not empty, not absolute, no ".." part).
    static bool IsSafeRelativePath(std::string_view relativePath);
};

} // namespace Korvane::Serialization
