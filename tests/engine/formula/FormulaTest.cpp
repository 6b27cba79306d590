/*
 * Evaluates formulas over named numbers and checks that a result carries either a value or an
 * error message, not both. Both tests are tables of expressions with their arguments; the first
 * compares exact values, the second only requires that there is no value and some message.
 */
#include "engine/formula/Formula.h"

#include <gtest/gtest.h>

namespace {

using Engine::Formula;

// An empty expected value marks a formula that cannot be evaluated.
struct FormulaCase {
    const char* expression;
    std::vector<Formula::Argument> arguments;
    std::optional<double> expected;
};

TEST(FormulaTest, EvaluatesArithmeticComparisonsAndLogicOverNamedArguments) {
    // Comparisons and logic give 1 or 0 as numbers: with A = 1 and B = 0, "A >= 2 || B" has two
    // false sides and gives 0.
    const std::vector<FormulaCase> cases = {
        {"A == B", {{"A", 3}, {"B", 3}}, 1},
        {"A == B", {{"A", 3}, {"B", 4}}, 0},
        {"A > 2 && B < 1", {{"A", 3}, {"B", 0}}, 1},
        {"A >= 2 || B", {{"A", 1}, {"B", 0}}, 0},
        {"A != B", {{"A", 1}, {"B", 2}}, 1},
        {"(Lives + 1) * 2.5", {{"Lives", 3}}, 10},
        {"min(A, 4) - 1", {{"A", 9}}, 3},
        {"7", {}, 7},
    };
    for (const FormulaCase& item : cases) {
        const auto result = Engine::Formula::Evaluate(item.expression, item.arguments);
        // Compares the optionals themselves, so a formula without a value fails its row and the
        // rest still run.
        EXPECT_EQ(result.value, item.expected) << item.expression;
        EXPECT_TRUE(result.error.empty()) << item.expression << ": " << result.error;
    }
}

TEST(FormulaTest, UnusableFormulasGiveNoNumberAndAMessage) {
    const std::vector<FormulaCase> cases = {
        {"A == B", {{"A", 1}}, std::nullopt},   // B is unknown
        {"A ==", {{"A", 1}}, std::nullopt},     // syntax
        {"", {}, std::nullopt},                 // nothing to evaluate
        {"A + 1", {{"1bad", 1}}, std::nullopt}, // not a variable name
        {"sqrt(-1)", {}, std::nullopt},         // not a number
    };
    for (const FormulaCase& item : cases) {
        const auto result = Engine::Formula::Evaluate(item.expression, item.arguments);
        EXPECT_FALSE(result.value) << item.expression;
        // The wording of the message is left open; it just has to be there.
        EXPECT_FALSE(result.error.empty()) << item.expression;
    }
}

} // namespace
