#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Console {

/// A debug-console command: the words typed after its text are its parameters, its result is its output.
struct QuickCommand {
    using Action = std::function<std::string(const std::vector<std::string>& words)>;

    std::string command;
    std::string parameterExample;
    std::string description;
    Action action;

    /// Adds a command to the console's registry; a command of the same text is replaced.
    static void Register(QuickCommand command);
    /// Every command, in registration order.
    static std::vector<QuickCommand> All();
    /// The command of that text, or none.
    static std::optional<QuickCommand> Find(std::string_view command);
    /// Runs a typed line: its first word picks the command, the rest are its words. None when the
    /// command is unknown; a failing command's output is its error, marked up as an error.
    static std::optional<std::string> Execute(std::string_view line);
    /// Forgets every command (a fresh process, for tests).
    static void Clear();
};

/// Console mark-up of texts.
class KConsole {
public:
    /// The text in the error style (red italics).
    static std::string Error(std::string_view text);
    /// The text in the alias style (cyan).
    static std::string Alias(std::string_view text);
};

} // namespace Korvane::Console
