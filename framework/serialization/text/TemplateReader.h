#pragma once

#include "engine/scene/Template.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Serialization {

/// Reads templates (trees of objects with their components and fields) from the key/value text
/// format. An object block holds "name", "active" ("1" or "0"), "tag", "rect" ("1" for a UI element),
/// "transform" (a block of the transform's values), "components" (keyless blocks, each with its
/// class in "type" and its fields beside it) and "children" (keyless object blocks). Missing keys
/// keep the defaults; what cannot be read is left out.
class TemplateReader {
public:
    /// The template in a text; none when the text holds no object block.
    static std::optional<Engine::TemplateObject> Parse(std::string_view text);
    /// Reads a file and registers its template under the name; false, with an engine error, when
    /// the file is not a regular file, cannot be read or holds no template.
    static bool LoadFile(const std::filesystem::path& path, const std::string& name);
    /// Registers every "*.ks" file directly in the folder under its file name without extension,
    /// in file-name order; returns how many were registered.
    static std::size_t LoadFolder(const std::filesystem::path& folder);
};

} // namespace Korvane::Serialization
