#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {
class LevelScriptBase;
} // namespace KMatchThree::Core

namespace KMatchThree::Tools {

/// Builds a shipped level's board headless and prints it as text: a legend, then one line per row
/// from the top, one character per slot.
class BoardDump {
public:
    /// Runs "LEVEL_ID [--seed N] [--content-dir DIR]"; 0 when the board was printed, 1 when the
    /// level cannot be built (the reason on err), 2 for a wrong command line.
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
    /// Builds the board of the script's first field design in a space of its own, in the fast-forward
    /// simulation, within that many frames; the built field, or none with the reason in failure.
    static std::shared_ptr<Field> Build(const std::shared_ptr<Core::LevelScriptBase>& script,
                                        std::optional<std::int64_t> seed, int frames, std::string& failure);
    /// Registers the types of every library a level's build uses, in the application's order.
    static void RegisterTypes();
};

} // namespace KMatchThree::Tools
