#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace KMatchThree::Tools {

/// Builds a shipped level's board headless and prints it as text: a legend, then one line per row
/// from the top, one character per slot.
class BoardDump {
public:
    /// Runs "LEVEL_ID [--seed N] [--content-dir DIR]"; 0 when the board was printed, 1 when the
    /// level cannot be built (the reason on err), 2 for a wrong command line.
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

} // namespace KMatchThree::Tools
