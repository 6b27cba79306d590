#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/debug/console/QuickCommand.h"
#include "framework/debugview/console/CommandRoutine.h"
#include "framework/debugview/console/ICommand.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Console {

/// The console's command registry and dispatcher. The registry is built on first use from every
/// registered ICommand class and every registered quick command, and lives until Reset.
class Commands {
public:
    /// Receives each line a command prints.
    using Output = std::function<void(const std::string&)>;

    /// The routine that runs one line: its first word (in lower case) names a command, else the first
    /// quick command whose pattern occurs in the line runs, else "This command is not found" is
    /// printed. Texts the command yields are printed; an error it raises is printed in the error style
    /// and ends it.
    static Enumerator Execute(std::string text, Output output);
    /// The words of a line, split at every run of white space.
    static std::vector<std::string> Split(std::string_view text);
    /// The command of that lower-case name, or none (builds the registry).
    static std::shared_ptr<ICommand> Find(const std::string& name);
    /// The bound quick commands, in discovery order (builds the registry).
    static const std::vector<QuickCommand>& QuickCommands();
    /// Runs a bound quick command on a line: true with its routine when its pattern occurs and its
    /// arguments and call succeed; a failure goes to the engine log and gives false.
    static std::pair<bool, CommandRoutine> TryExecute(const QuickCommand& command, std::string_view text);
    /// Every help line of every command and quick command, trimmed and sorted.
    static std::vector<std::string> HelpLines();
    /// Forgets the registry (a fresh process, for tests); the next use builds it again.
    static void Reset();

private:
    struct Registry {
        std::map<std::string, std::shared_ptr<ICommand>> commands;
        std::vector<QuickCommand> quickCommands;
    };
    static std::unique_ptr<Registry>& Slot();
    static Registry& Get();
    static CommandRoutine Dispatch(const std::string& text, const std::vector<std::string>& words,
                                   const Output& output);
};

} // namespace Korvane::Console
