/*
 * Turns one typed line into a routine that runs a command and prints what it yields. Execute
 * splits the line and lets Dispatch choose: a named command first, then the quick commands through
 * TryExecute, else a not-found message. Execute then steps the chosen routine, sends its texts to
 * the output and passes its waits on to whoever steps Execute. Lookups and help share one lazily
 * built registry, which Reset drops.
 */
#include "framework/debugview/console/Commands.h"

#include "engine/platform/Debug.h"
#include "framework/core/types/TypeRegistry.h"

#include <algorithm>
#include <any>
#include <optional>

namespace Korvane::Console {
namespace {

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v'; }

// Folds ASCII letters only, so the result does not depend on the locale; bytes of other characters
// pass unchanged.
std::string Lower(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

// A text method is called when its routine first steps, so its output comes in the console's order.
CommandRoutine CallForText(QuickMethod method, std::vector<QuickArgument> arguments) {
    // The result is kept outside the try block, so only the call itself is guarded and the yield
    // comes after it. A throw, or a result that is not a string, leaves this empty and the routine
    // ends without printing.
    std::optional<std::string> text;
    try {
        std::any result = method.invoke(arguments);
        if (auto* value = std::any_cast<std::string>(&result)) text = std::move(*value);
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
    }
    if (text) {
        std::string line = std::move(*text);
        co_yield line;
    }
}

// The co_return makes this a coroutine that starts suspended, so the method runs at the first
// MoveNext and not when TryExecute creates the routine.
CommandRoutine CallForNothing(QuickMethod method, std::vector<QuickArgument> arguments) {
    try {
        method.invoke(arguments);
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
    }
    co_return;
}

// Takes the output by value because the body runs at the first step, after Dispatch and its
// reference parameter are gone.
CommandRoutine NotFound(Commands::Output output) {
    output("This command is not found");
    co_return;
}

} // namespace

std::unique_ptr<Commands::Registry>& Commands::Slot() {
    static std::unique_ptr<Registry> registry;
    return registry;
}

Commands::Registry& Commands::Get() {
    auto& registry = Slot();
    if (registry) return *registry;
    // Built aside and kept only when whole: a quick command that cannot be bound fails the build
    // again on the next use instead of leaving half a registry.
    auto made = std::make_unique<Registry>();
    auto& types = TypeRegistry::Instance();
    for (const TypeInfo* type : types.FindInheritors<ICommand>()) {
        if (!type->IsInstanceReady()) continue;
        // Names are stored in lower case to match the lookup in Dispatch. If two names differ only
        // in case, the one visited later replaces the earlier one.
        if (auto command = types.Create<ICommand>(*type)) made->commands[Lower(command->GetName())] = command;
    }
    // Works on a copy of each quick command, so the shared list stays unbound. The method is
    // copied out first and then handed back through SetMethod, which may throw and abandon the
    // build.
    for (QuickCommand quick : QuickCommand::All()) {
        QuickMethod method = quick.method;
        quick.SetMethod(std::move(method));
        made->quickCommands.push_back(std::move(quick));
    }
    registry = std::move(made);
    return *registry;
}

// References obtained from QuickCommands dangle after this; a command obtained from Find is shared
// and stays valid.
void Commands::Reset() { Slot().reset(); }

std::vector<std::string> Commands::Split(std::string_view text) {
    std::vector<std::string> words;
    std::size_t index = 0;
    while (index < text.size()) {
        while (index < text.size() && IsSpace(text[index])) ++index;
        const std::size_t start = index;
        while (index < text.size() && !IsSpace(text[index])) ++index;
        // Trailing white space leaves start at the end of the text, and this test keeps that from
        // adding an empty word: "  load  a " gives "load" and "a".
        if (index > start) words.emplace_back(text.substr(start, index - start));
    }
    return words;
}

// The name is compared as given, so a caller must lower it first, as Dispatch does.
std::shared_ptr<ICommand> Commands::Find(const std::string& name) {
    const auto& commands = Get().commands;
    const auto found = commands.find(name);
    return found == commands.end() ? nullptr : found->second;
}

const std::vector<QuickCommand>& Commands::QuickCommands() { return Get().quickCommands; }

// Text and Nothing methods are only wrapped here, so the line counts as accepted before they run,
// and a later throw is logged by the wrapper. A Routine method is called at once because its
// result decides which kind of routine to return; if that call throws, the answer is false and
// Dispatch tries the next quick command.
std::pair<bool, CommandRoutine> Commands::TryExecute(const QuickCommand& command, std::string_view text) {
    try {
        std::optional<std::vector<QuickArgument>> arguments = command.Match(text);
        if (!arguments) return {false, {}};
        switch (command.method.returns) {
        case QuickMethod::Returns::Text:
            return {true, CallForText(command.method, std::move(*arguments))};
        case QuickMethod::Returns::Nothing:
            return {true, CallForNothing(command.method, std::move(*arguments))};
        case QuickMethod::Returns::Routine:
            break;
        }
        std::any result = command.method.invoke(*arguments);
        if (auto* routine = std::any_cast<CommandRoutine>(&result)) return {true, std::move(*routine)};
        if (auto* routine = std::any_cast<Enumerator>(&result)) return {true, CommandRoutine::From(*routine)};
        // A result of neither routine type still accepts the line; the empty routine ends at its
        // first step.
        return {true, CommandRoutine()};
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        return {false, {}};
    }
}

std::vector<std::string> Commands::HelpLines() {
    std::vector<std::string> texts;
    for (const auto& [name, command] : Get().commands)
        if (auto help = command->Help()) texts.push_back(*help);
    for (const QuickCommand& quick : Get().quickCommands)
        if (auto help = quick.Help()) texts.push_back(*help);
    std::vector<std::string> lines;
    for (const std::string& text : texts) {
        std::size_t start = 0;
        // With "a\nb" the passes cover 0 to 1 and 2 to 3, then start becomes 4, past the size of
        // 3, and the loop stops. A missing line break is clamped to the text's end, and blank
        // lines are dropped below.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string line = Trim(std::string_view(text).substr(start, end - start));
            if (!line.empty()) lines.push_back(std::move(line));
            start = end + 1;
        }
    }
    std::stable_sort(lines.begin(), lines.end());
    return lines;
}

// The word list must not be empty, which Execute checks first. Quick commands get the whole line
// in its original case, not the split words.
CommandRoutine Commands::Dispatch(const std::string& text, const std::vector<std::string>& words,
                                  const Output& output) {
    if (auto command = Find(Lower(words.front()))) {
        std::vector<std::string> arguments(words.begin() + 1, words.end());
        return command->Execute(std::move(arguments));
    }
    for (const QuickCommand& quick : QuickCommands()) {
        auto [accepted, routine] = TryExecute(quick, text);
        // The move is needed because a structured binding is not moved implicitly on return.
        if (accepted) return std::move(routine);
    }
    return NotFound(output);
}

// Text and output are taken by value so that they live in the coroutine frame between steps.
Enumerator Commands::Execute(std::string text, Output output) {
    const std::vector<std::string> words = Split(text);
    if (words.empty()) co_return;
    std::optional<CommandRoutine> routine;
    try {
        routine = Dispatch(text, words, output);
    } catch (const std::exception& error) {
        output(ConsoleMarkup::Error(error.what()));
        co_return;
    }
    while (true) {
        std::optional<CommandYield> current;
        try {
            // Only the command's own step is guarded. A throw is printed and ends the loop, while
            // lines already printed stay.
            if (!routine->MoveNext()) break;
            current = routine->Current();
        } catch (const std::exception& error) {
            output(ConsoleMarkup::Error(error.what()));
            break;
        }
        if (const auto* line = std::get_if<std::string>(&*current)) {
            output(*line);
            // Waiting a frame after each text means a command that yields three texts prints them
            // over three steps.
            co_yield nullptr;
        } else if (const auto* nested = std::get_if<Enumerator>(&*current)) {
            Enumerator wait = *nested;
            co_yield wait;
        } else if (const auto* operation = std::get_if<std::shared_ptr<Engine::AsyncOperation>>(&*current)) {
            std::shared_ptr<Engine::AsyncOperation> pending = *operation;
            co_yield pending;
        } else {
            co_yield nullptr;
        }
    }
}

} // namespace Korvane::Console
