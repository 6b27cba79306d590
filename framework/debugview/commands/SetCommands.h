#pragma once

#include "framework/debugview/console/ICommand.h"

#include <functional>
#include <map>

namespace Korvane::Console {

/// "set": the screen settings of a running game (resolution, target frame rate, vertical sync).
/// Sub-command words are matched exactly; an unknown one, or none, does nothing.
class SetCommands final : public ICommand {
public:
    /// Reads the screen size as the default resolution.
    SetCommands();
    std::string GetName() const override { return "set"; }
    CommandRoutine Execute(std::vector<std::string> arguments) override;
    std::optional<std::string> Help() const override;

private:
    using Sublogic = std::function<CommandRoutine(std::vector<std::string>)>;
    std::map<std::string, Sublogic, std::less<>> sublogics;
    int defaultWidth;
    int defaultHeight;
};

} // namespace Korvane::Console
