#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KMatchThree::Core {

class LevelScriptBase;

/// The checks a level file passes before it is played: the text reads without a problem (as the
/// content tool's check reads it) and the graph stands on its nodes (every node reads, IDs are unique,
/// every link joins two existing ports, pushes never come round in a circle, a build node with a field
/// design exists). A level that fails any of them would never start or never end, so it is refused.
class LevelFileCheck final {
public:
    /// Every fault of the text and of the script read from it, in the order found; empty for a sound
    /// level. A null script counts as a text that names no level-script class.
    static std::vector<std::string> Faults(std::string_view text, const LevelScriptBase* script);
    /// The script of the file's text, read completely, or none when it has faults: each is logged as an
    /// error "<file>: <fault>".
    static std::shared_ptr<LevelScriptBase> Read(std::string_view file, std::string_view text);
    /// Logs each fault as an error "<file>: <fault>" followed by the refusal; true when there were none.
    static bool Accept(std::string_view file, const std::vector<std::string>& faults);
};

} // namespace KMatchThree::Core
