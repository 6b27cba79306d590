/*
 * Matches typed lines against registered commands and calls the bound function with the parsed
 * arguments. Register stores a command with its method but compiles no pattern; SetMethod does
 * that, and until then Match finds nothing. Execute works on a copy of the registry: it binds each
 * command in registration order, lets Match search the line and read the arguments, and invokes
 * the first that fits. The registry is shared behind a mutex, while the command objects handed out
 * are independent copies.
 */
#include "framework/debug/console/QuickCommand.h"

#include <charconv>
#include <mutex>
#include <stdexcept>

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

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v'; }

// A space is written only once a further visible character arrives, which drops trailing white
// space, and none is noted while the result is empty, which drops leading white space. "  add \t
// gold " becomes "add gold".
std::string CollapseSpaces(std::string_view text) {
    std::string result;
    bool pendingSpace = false;
    for (const char ch : text) {
        if (IsSpace(ch)) {
            pendingSpace = !result.empty();
            continue;
        }
        if (pendingSpace) result += ' ';
        pendingSpace = false;
        result += ch;
    }
    return result;
}

std::int32_t ParseInteger(const std::string& text) {
    std::int32_t value = 0;
    // The whole text must be consumed and fit the range: 2147483647 is read, while 2147483648
    // throws.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("Not a 32-bit integer: " + text);
    return value;
}

// Commas group thousands, as the invariant number parsing reads them; the one dot is the decimal point.
float ParseFloat(const std::string& text) {
    // "1,234.5" is read as 1234.5. "1.2.3" passes the command pattern, but parsing stops at the
    // second dot, so the unread rest makes it throw.
    std::string digits;
    for (const char ch : text)
        if (ch != ',') digits += ch;
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("Not a number: " + text);
    return value;
}

// Finishes the named group that SetMethod opens. A text argument ends at white space, so it is a
// single word; an integer takes digits without a sign.
std::string_view GroupSuffix(QuickParameter parameter) {
    switch (parameter) {
    case QuickParameter::Text:
        return ">\\S+)";
    case QuickParameter::Integer:
        return ">\\d+)";
    case QuickParameter::Float:
        return ">[\\d\\.\\,]+)";
    case QuickParameter::Unsupported:
        break;
    }
    return {};
}

} // namespace

QuickCommand::QuickCommand(std::string_view commandBody, std::optional<std::string> parametersExample,
                           std::optional<std::string> description)
    : commandBody(CollapseSpaces(commandBody)), parametersExample(std::move(parametersExample)),
      description(std::move(description)) {}

void QuickCommand::SetMethod(QuickMethod bound) {
    // Groups are numbered by parameter position, each after one space. For the body "give" with a
    // text and an integer, the line "give sword 5" yields arg0 "sword" and arg1 "5".
    std::string pattern = commandBody;
    for (std::size_t index = 0; index < bound.parameters.size(); ++index) {
        if (bound.parameters[index] == QuickParameter::Unsupported)
            throw std::invalid_argument(
                bound.name + " has parameters with unsupported types. You can use only int, float and string.");
        pattern += " (?<arg" + std::to_string(index);
        pattern += GroupSuffix(bound.parameters[index]);
    }
    // Both members change only after all parameters were accepted and the pattern compiled, so a
    // throw leaves the earlier binding intact.
    regex = std::make_shared<const Engine::Regex>(pattern);
    method = std::move(bound);
}

std::string QuickCommand::Pattern() const { return regex ? regex->pattern() : std::string(); }

std::optional<std::vector<QuickArgument>> QuickCommand::Match(std::string_view text) const {
    if (!regex) return std::nullopt;
    const std::optional<Engine::Regex::Match> match = regex->Search(text);
    if (!match) return std::nullopt;
    std::vector<QuickArgument> arguments;
    for (const QuickParameter parameter : method.parameters) {
        // The count of arguments read so far is also the index of the next group, matching the
        // numbering in SetMethod.
        const std::optional<std::string> captured = match->Group("arg" + std::to_string(arguments.size()));
        if (!captured) throw std::invalid_argument("Missing argument " + std::to_string(arguments.size()));
        if (parameter == QuickParameter::Integer)
            arguments.emplace_back(ParseInteger(*captured));
        else if (parameter == QuickParameter::Float)
            arguments.emplace_back(ParseFloat(*captured));
        else
            arguments.emplace_back(*captured);
    }
    return arguments;
}

std::optional<std::string> QuickCommand::Help() const {
    if (!description) return std::nullopt;
    std::string line = commandBody;
    if (parametersExample && !parametersExample->empty()) line += " " + *parametersExample;
    return line + " - " + *description;
}

void QuickCommand::Register(QuickCommand attribute, QuickMethod method) {
    attribute.method = std::move(method);
    CommandState& state = State();
    std::lock_guard guard(state.lock);
    state.commands.push_back(std::move(attribute));
}

std::vector<QuickCommand> QuickCommand::All() {
    CommandState& state = State();
    std::lock_guard guard(state.lock);
    return state.commands;
}

// The given body is compared as it stands with the collapsed one, so it must already have single
// spaces and no outer white space.
std::optional<QuickCommand> QuickCommand::Find(std::string_view commandBody) {
    CommandState& state = State();
    std::lock_guard guard(state.lock);
    for (const QuickCommand& known : state.commands)
        if (known.commandBody == commandBody) return known;
    return std::nullopt;
}

std::optional<std::string> QuickCommand::Execute(std::string_view line) {
    // All returns copies and releases the lock before the loop, so an invoked command may itself
    // use the registry without a deadlock.
    for (QuickCommand command : All()) {
        // SetMethod takes its parameter by value, so the method is copied before the member it
        // came from is assigned.
        command.SetMethod(command.method);
        const auto arguments = command.Match(line);
        if (!arguments) continue;
        const std::any result = command.method.invoke(*arguments);
        // The pointer form of any_cast gives null instead of throwing when the result is empty or
        // of another type, which leads to the empty text below.
        if (const auto* text = std::any_cast<std::string>(&result)) return *text;
        return std::string();
    }
    return std::nullopt;
}

void QuickCommand::Clear() {
    CommandState& state = State();
    std::lock_guard guard(state.lock);
    state.commands.clear();
}

} // namespace Korvane::Console
