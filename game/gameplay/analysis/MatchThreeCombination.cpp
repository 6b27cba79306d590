/*
 * Weighs a found match against one power-up rule, its size first and its shape second, and keeps
 * the rule as serialized text.
 */
#include "game/gameplay/analysis/MatchThreeCombination.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/gameplay/analysis/MatchThreeSolution.h"

namespace KMatchThree::Core {

bool MatchThreeCombination::Passes(const MatchThreeSolution& solution, bool squaresMatch) const {
    // These bits are numbered differently from SolutionType (a square is 16 here and 8 there), so
    // each one is translated by its own test and never cast across.
    const auto bits = static_cast<std::int32_t>(type);
    const auto has = [bits](std::int32_t mask) { return (bits & mask) == mask; };
    if (solution.count() < count) return false;
    if (has(1 | 16)) return true;
    if (has(16) && !(squaresMatch && solution.Has(SolutionType::Square))) return false;
    if (has(32) && !solution.Has(SolutionType::Cross_L)) return false;
    if (has(64) && !solution.Has(SolutionType::Cross_T)) return false;
    // Without bit 1 no line is asked for, so None (0) passes on its count alone.
    if (!has(1)) return true;
    if (has(1 | 2) && !solution.Has(SolutionType::Horizontal)) return false;
    if (has(1 | 4) && !solution.Has(SolutionType::Vertical)) return false;
    // SingleLine (9) needs exactly one direction, so a match with both fails; Cross (7) passes
    // through the two tests above instead.
    if (has(1 | 8) && solution.Has(SolutionType::Horizontal) == solution.Has(SolutionType::Vertical)) return false;
    if (has(1 | 128) && !solution.Has(SolutionType::Lined_5)) return false;
    return true;
}

void MatchThreeCombination::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("bomb", bomb);
    writer.Write("count", count);
    writer.Write("ctype", type);
}

void MatchThreeCombination::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("bomb", bomb);
    reader.Read("count", count);
    reader.Read("ctype", type);
}

} // namespace KMatchThree::Core
