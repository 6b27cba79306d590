#pragma once

#include "engine/regex/Regex.h"
#include "framework/debug/console/ConsoleMarkup.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Korvane::Console {

/// The parameter types a quick command's method may take.
enum class QuickParameter { Text, Integer, Float, Unsupported };

/// One argument read from a typed line, by the parameter's type.
using QuickArgument = std::variant<std::string, std::int32_t, float>;

/// A static method that the console calls with the arguments read from a line.
struct QuickMethod {
    /// What the method gives back: nothing, a text to print, or a routine (held in the any).
    enum class Returns { Nothing, Text, Routine };

    std::string name;
    std::vector<QuickParameter> parameters;
    Returns returns = Returns::Nothing;
    std::function<std::any(const std::vector<QuickArgument>&)> invoke;

    /// Describes a function: texts, 32-bit integers and floats are the supported parameters; a
    /// text result is printed, a void one prints nothing, any other result is a routine.
    template <class R, class... A> static QuickMethod Of(std::string name, R (*function)(A...)) {
        QuickMethod method;
        method.name = std::move(name);
        method.parameters = {ParameterOf<std::remove_cvref_t<A>>()...};
        if constexpr (std::is_void_v<R>)
            method.returns = Returns::Nothing;
        else if constexpr (std::is_same_v<std::remove_cvref_t<R>, std::string>)
            method.returns = Returns::Text;
        else
            method.returns = Returns::Routine;
        method.invoke = [function](const std::vector<QuickArgument>& arguments) -> std::any {
            return Call(function, arguments, std::index_sequence_for<A...>{});
        };
        return method;
    }

private:
    template <class P> static constexpr QuickParameter ParameterOf() {
        if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
            return QuickParameter::Text;
        else if constexpr (std::is_same_v<P, std::int32_t>)
            return QuickParameter::Integer;
        else if constexpr (std::is_same_v<P, float>)
            return QuickParameter::Float;
        else
            return QuickParameter::Unsupported;
    }
    template <class P> static P ArgumentAs(const QuickArgument& argument) {
        if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
            return P(std::get<std::string>(argument));
        else if constexpr (std::is_same_v<P, std::int32_t> || std::is_same_v<P, float>)
            return std::get<P>(argument);
        else
            return P{};
    }
    template <class R, class... A, std::size_t... I>
    static std::any Call(R (*function)(A...), const std::vector<QuickArgument>& arguments, std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(A)) throw std::invalid_argument("Wrong number of arguments");
        if constexpr (std::is_void_v<R>) {
            function(ArgumentAs<std::remove_cvref_t<A>>(arguments[I])...);
            return {};
        } else {
            return std::any(function(ArgumentAs<std::remove_cvref_t<A>>(arguments[I])...));
        }
    }
};

/// A debug-console command made of a fixed command body followed by the method's parameters; the
/// pattern is searched anywhere in a typed line. Registered by the libraries that declare them, bound
/// to their methods when the console builds its registry.
class QuickCommand {
public:
    /// The body is trimmed and every run of white space in it becomes one space.
    explicit QuickCommand(std::string_view commandBody, std::optional<std::string> parametersExample = std::nullopt,
                          std::optional<std::string> description = std::nullopt);

    /// Binds the method and compiles the pattern: the body, then " (?<argN>...)" per parameter.
    /// A parameter of another type than text, integer or float throws the method's name followed by
    /// " has parameters with unsupported types. You can use only int, float and string.".
    void SetMethod(QuickMethod bound);
    /// The pattern built by SetMethod (empty before).
    std::string Pattern() const;
    /// The arguments read from the text when the pattern occurs in it, none otherwise; a number that
    /// does not parse throws.
    std::optional<std::vector<QuickArgument>> Match(std::string_view text) const;
    /// The help line ("body example - description"), none without a description.
    std::optional<std::string> Help() const;

    std::string commandBody;
    std::optional<std::string> parametersExample;
    std::optional<std::string> description;
    QuickMethod method;

    /// Adds a command with its method to the registry, in registration (discovery) order.
    static void Register(QuickCommand attribute, QuickMethod method);
    /// Every registered command with its method, not yet bound, in registration order.
    static std::vector<QuickCommand> All();
    /// The first registered command of that body, or none.
    static std::optional<QuickCommand> Find(std::string_view commandBody);
    /// Runs the first registered command whose pattern occurs in the line and gives its text (a method
    /// giving nothing or a routine gives an empty text); none when no command accepts the line. For
    /// callers that need a command's output at once, outside the console.
    static std::optional<std::string> Execute(std::string_view line);
    /// Forgets every registered command (a fresh process, for tests).
    static void Clear();

private:
    std::shared_ptr<const Engine::Regex> regex;
};

} // namespace Korvane::Console
