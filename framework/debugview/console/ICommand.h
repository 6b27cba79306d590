#pragma once

#include "framework/debugview/console/CommandRoutine.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvane::Console {

/// A console command found by scanning: the first word of a line picks it by name (in any case), the
/// other words are its arguments.
class ICommand {
public:
    virtual ~ICommand() = default;
    /// The command word.
    virtual std::string GetName() const = 0;
    /// The routine that runs the command with the words after its name.
    virtual CommandRoutine Execute(std::vector<std::string> arguments) = 0;
    /// Help lines separated by line breaks; none keeps the command out of the help listing.
    virtual std::optional<std::string> Help() const { return std::nullopt; }
};

} // namespace Korvane::Console
