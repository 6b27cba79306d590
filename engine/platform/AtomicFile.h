#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// Whole-file writes that a crash cannot tear: the file on disk is always either the old one or the new one.
class AtomicFile {
public:
    /// Replaces the file's content with the bytes: writes "<name>.tmp-<process id>" in the same folder, flushes it
    /// to disk, renames it over the file and flushes the folder. The folder must exist. Throws
    /// std::system_error naming the file on any failure; the old file is then left as it was.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
};

} // namespace Engine
