#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace KMatchThree {

/// The player's save as flat fields, "module.key value" one a line: every scalar of every save module's
/// text, nested keys joined with dots and keyless entries numbered from 0. Two saves are compared field
/// by field, and a walk checks one field of the live save.
class SaveDump {
public:
    /// Field path → value, in path order.
    using Fields = std::map<std::string, std::string>;

    /// The fields of the live save modules.
    static Fields Live();
    /// The fields of module texts by key, as the player data's raw data holds them.
    static Fields Of(const std::map<std::string, std::string>& moduleTexts);
    /// The text of a dump: "path value" lines in path order.
    static std::string Text(const Fields& fields);
    /// Reads a dump's text back; none when a line is not "path value".
    static std::optional<Fields> Parse(const std::string& text);
    /// Writes the live save's dump to the file; false when it cannot be written.
    static bool Write(const std::filesystem::path& file);
};

} // namespace KMatchThree
