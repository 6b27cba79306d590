/*
 * Folds loosely typed values into one boolean, taken from a push's arguments or from answers
 * pulled through a node. Both paths stop at the first value that settles the result and otherwise
 * fall back to the rule's default. The cast matches the exact type, so an int 1 is skipped, not
 * read as true.
 */
#include "framework/flow/logic/BooleanCombination.h"

namespace Korvane::Nodes {
namespace {

// The fold's value once this boolean is seen, or none while the fold is still open.
std::optional<bool> Decided(BooleanCombination::Rule rule, bool value) {
    // Over true, false, true, Every ends at the second value with false, and Any ends at the first
    // with true.
    if (rule == BooleanCombination::Rule::Every && !value) return false;
    if (rule == BooleanCombination::Rule::Any && value) return true;
    return std::nullopt;
}

bool Undecided(BooleanCombination::Rule rule) { return rule == BooleanCombination::Rule::Every; }

bool FoldAnswers(BooleanCombination::Rule rule, const Extensions::Sequence<Answer>& answers) {
    for (const Answer& answer : answers) {
        if (!answer) continue;
        for (const std::any& value : *answer)
            if (const bool* flag = std::any_cast<bool>(&value))
                if (const auto decided = Decided(rule, *flag)) return *decided;
    }
    return Undecided(rule);
}

} // namespace

bool BooleanCombination::Fold(Rule rule, const Arguments& values) {
    for (const std::any& value : values)
        if (const bool* flag = std::any_cast<bool>(&value))
            if (const auto decided = Decided(rule, *flag)) return *decided;
    return Undecided(rule);
}

Values BooleanCombination::FoldPulled(Rule rule, const Node& node, const Port& valuesPort) {
    // No node is asked yet: FoldAnswers asks them one by one as it walks, so an early result
    // leaves the later ones unasked.
    const Extensions::Sequence<Answer> answers = node.PullAll(valuesPort);
    return Values([rule, answers] {
        const bool result = FoldAnswers(rule, answers);
        return Values::Producer([result, given = false]() mutable -> std::optional<std::any> {
            if (given) return std::nullopt;
            given = true;
            return std::any(result);
        });
    });
}

} // namespace Korvane::Nodes
