#include "framework/debug/console/QuickCommand.h"

#include <exception>
#include <mutex>
#include <sstream>

namespace Korvane::Console {
namespace {

struct CommandState {
    std::mutex lock;
    std::vector<QuickCommand> commands;
};

CommandState& State() {
    static CommandState state;
    return state;
}

std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

} // namespace

void QuickCommand::Register(QuickCommand command) {
    CommandState& state = State();
    std::lock_guard guard(state.lock);
    for (QuickCommand& known : state.commands) {
        if (known.command == command.command) {
            known = std::move(command);
            return;
        }
    }
    state.commands.push_back(std::move(command));
}

std::vector<QuickCommand> QuickCommand::All() {
    CommandState& state = State();
    std::lock_guard guard(state.lock);
    return state.commands;
}

std::optional<QuickCommand> QuickCommand::Find(std::string_view command) {
    CommandState& state = State();
    std::lock_guard guard(state.lock);
    for (const QuickCommand& known : state.commands)
        if (known.command == command) return known;
    return std::nullopt;
}

std::optional<std::string> QuickCommand::Execute(std::string_view line) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return std::nullopt;
    const std::optional<QuickCommand> command = Find(words.front());
    if (!command || !command->action) return std::nullopt;
    words.erase(words.begin());
    try {
        return command->action(words);
    } catch (const std::exception& exception) {
        return KConsole::Error(exception.what());
    }
}

void QuickCommand::Clear() {
    CommandState& state = State();
    std::lock_guard guard(state.lock);
    state.commands.clear();
}

std::string KConsole::Error(std::string_view text) { return "<color=red><i>" + std::string(text) + "</i></color>"; }

std::string KConsole::Alias(std::string_view text) { return "<color=cyan>" + std::string(text) + "</color>"; }

} // namespace Korvane::Console
