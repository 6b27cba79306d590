#include "engine/formula/Formula.h"

#include <muParser.h>

#include <cmath>
#include <deque>

namespace Engine {

FormulaResult Formula::Evaluate(const std::string& expression, const std::vector<Argument>& arguments) {
    try {
        mu::Parser parser;
        // The parser keeps pointers to the variables, so they need stable addresses for its whole life.
        std::deque<double> values;
        for (const auto& [name, value] : arguments) {
            values.push_back(value);
            parser.DefineVar(name, &values.back());
        }
        parser.SetExpr(expression);
        const double result = parser.Eval();
        if (std::isnan(result)) return {std::nullopt, "The formula \"" + expression + "\" gives no number"};
        return {result, {}};
    } catch (const mu::Parser::exception_type& error) {
        return {std::nullopt, error.GetMsg()};
    }
}

} // namespace Engine
