#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace KMatchThree::Tools {

/// The level maker's command line: compact level sources in, level files and catalogue entries out.
class LevelMaker {
public:
    /// Runs "[--out DIR] [--catalogue FILE] [--check] SOURCE...": writes DIR/level_ID.ks for every
    /// source (DIR defaults to content/LevelScriptOrdered) and puts its entry into the catalogue
    /// (DIR/LevelsPreview.ks by default). With --check nothing is written; every level file and catalogue
    /// entry that differs from its source is named. 0 when all went well, 1 on a faulty source or a
    /// difference, 2 for a wrong command line or a file that cannot be read or written.
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

} // namespace KMatchThree::Tools
