#pragma once

#include "framework/debugview/console/ICommand.h"

namespace Korvane::Console {

/// "help": prints every help line of every command, sorted.
class HelpCommand final : public ICommand {
public:
    std::string GetName() const override { return "help"; }
    CommandRoutine Execute(std::vector<std::string> arguments) override;
    std::optional<std::string> Help() const override { return "help - show the list of commands"; }
};

/// "hide": closes the console; its output stays for the next time it opens.
class HideCommand final : public ICommand {
public:
    std::string GetName() const override { return "hide"; }
    CommandRoutine Execute(std::vector<std::string> arguments) override;
    std::optional<std::string> Help() const override { return "hide - close the console"; }
};

/// "clear": empties the output and greets again.
class ClearCommand final : public ICommand {
public:
    std::string GetName() const override { return "clear"; }
    CommandRoutine Execute(std::vector<std::string> arguments) override;
    std::optional<std::string> Help() const override { return "clear - clear the console"; }
};

/// "hello": greets, then prints each argument word a second of game time apart.
class HelloCommand final : public ICommand {
public:
    std::string GetName() const override { return "hello"; }
    CommandRoutine Execute(std::vector<std::string> arguments) override;
};

} // namespace Korvane::Console
