#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// The outcome of evaluating a formula: a number, or the reason there is none.
struct FormulaResult {
    /// The value; none when the formula could not be evaluated.
    std::optional<double> value;
    /// What went wrong (empty on success).
    std::string error;
};

/// Evaluates formula texts over named numeric arguments: arithmetic, the usual functions, and
/// comparisons and logical operators that give 1 for true and 0 for false ("A == B", "A > 2 && B").
class Formula {
public:
    /// A named argument of a formula.
    using Argument = std::pair<std::string, double>;

    /// Evaluates the expression with the arguments; an unknown name, a bad name or a syntax error
    /// gives no value and the parser's message, never an exception.
    static FormulaResult Evaluate(const std::string& expression, const std::vector<Argument>& arguments);
};

} // namespace Engine
