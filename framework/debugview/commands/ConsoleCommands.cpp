/*
 * Small built-in console commands written as coroutines, which hand the console a text to print, a
 * wait, or null when there is nothing to show.
 */
#include "framework/debugview/commands/ConsoleCommands.h"

#include "engine/scene/GameObject.h"
#include "framework/core/routines/Waits.h"
#include "framework/debugview/console/Commands.h"
#include "framework/debugview/console/KConsole.h"

namespace Korvane::Console {

CommandRoutine HelpCommand::Execute(std::vector<std::string>) {
    for (std::string line : Commands::HelpLines()) co_yield line;
}

CommandRoutine HideCommand::Execute(std::vector<std::string>) {
    if (const auto console = KConsole::Instance()) console->gameObject()->SetActive(false);
    co_yield nullptr;
}

CommandRoutine ClearCommand::Execute(std::vector<std::string>) {
    // Without a console there is nothing to clear; otherwise the greeting must follow the
    // clearing, or it would be wiped too.
    if (const auto console = KConsole::Instance()) {
        console->ClearOutput();
        console->Hello();
    }
    co_yield nullptr;
}

CommandRoutine HelloCommand::Execute(std::vector<std::string> arguments) {
    std::string greeting = "Hello buddy! :)";
    co_yield greeting;
    for (std::string word : arguments) {
        co_yield word;
        // The wait also follows the last word.
        Enumerator wait = Coroutines::Wait(1.0f);
        co_yield wait;
    }
}

} // namespace Korvane::Console
