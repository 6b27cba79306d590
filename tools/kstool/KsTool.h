#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Korvane::Tools {

/// The content authors' tool for key/value text files: canonical formatting and checking.
class KsTool {
public:
    /// Runs one command line; returns the exit code (0 clean, 1 problems found, 2 usage or file errors).
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
    /// The text rewritten in the writer's canonical form.
    static std::string Canonical(const std::string& text);

private:
    static int Format(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
    static int Check(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
};

} // namespace Korvane::Tools
