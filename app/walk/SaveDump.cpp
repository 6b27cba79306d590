/*
 * Flattens the save's module texts into a sorted map of paths to values, and converts that map to
 * line-based text and back. Live passes the raw data to Of, which parses each text and lets
 * Flatten walk its tree; Write stores the Text of Live. Line breaks inside values become spaces,
 * so Parse does not restore them.
 */
#include "app/walk/SaveDump.h"

#include "framework/serialization/text/Reader.h"
#include "game/meta/player/PlayerData.h"

#include <fstream>
#include <sstream>

namespace KMatchThree {
namespace {

// Recurses down to entries without children; one that also has no value still yields a field, with
// empty text.
void Flatten(const Korvane::Serialization::Entry& entry, const std::string& path, SaveDump::Fields& fields) {
    if (entry.childs.empty()) {
        fields[path] = entry.value.value_or("");
        return;
    }
    int keyless = 0;
    for (const auto& child : entry.childs) {
        // Only keyless children advance the counter: keyless, "a", keyless become 0, a, 1.
        const std::string name = child.key ? *child.key : std::to_string(keyless++);
        Flatten(child, path + "." + name, fields);
    }
}

} // namespace

SaveDump::Fields SaveDump::Live() { return Of(Meta::PlayerData::GetRawData()); }

SaveDump::Fields SaveDump::Of(const std::map<std::string, std::string>& moduleTexts) {
    Fields fields;
    for (const auto& [key, text] : moduleTexts) {
        const Korvane::Serialization::Reader reader(text);
        Flatten(reader.data(), key, fields);
    }
    return fields;
}

std::string SaveDump::Text(const Fields& fields) {
    std::string text;
    // A value never holds a line break of its own in the dump: the comparison is line by line.
    for (const auto& [path, value] : fields) {
        std::string flat = value;
        for (char& c : flat)
            if (c == '\n' || c == '\r') c = ' ';
        text += path + " " + flat + "\n";
    }
    return text;
}

std::optional<SaveDump::Fields> SaveDump::Parse(const std::string& text) {
    Fields fields;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Splitting at the first space lets values contain spaces or be empty; a blank line fails
        // the whole parse.
        const auto space = line.find(' ');
        if (space == std::string::npos || space == 0) return std::nullopt;
        fields[line.substr(0, space)] = line.substr(space + 1);
    }
    return fields;
}

bool SaveDump::Write(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Text(Live());
    // Flushing first makes a failed write show in the stream's state.
    return static_cast<bool>(out.flush());
}

} // namespace KMatchThree
