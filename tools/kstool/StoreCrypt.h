#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Tools {

/// The "enc" and "dec" verbs of kstool: a file encrypted or decrypted to standard output with the
/// default key, or with the pass phrase of a named store ("--store Player"), read from that store's
/// setting so that no secret is typed on a command line.
class StoreCrypt {
public:
    /// True for "enc" and "dec".
    static bool IsVerb(std::string_view verb);
    /// Runs a verb on its arguments (after the verb); returns the process exit code.
    static int Run(std::string_view verb, const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& error);
    /// The usage lines of the verbs.
    static std::string Usage();
};

} // namespace Korvane::Tools
