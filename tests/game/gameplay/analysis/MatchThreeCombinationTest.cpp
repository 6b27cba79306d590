/*
 * Checks which solutions a match-three rule accepts and how such a rule is stored as text. The
 * first test builds solutions of a chosen shape and size and hands them to Passes together with
 * the flag that lets squares match. The second writes one rule, reads it back into a fresh object,
 * then reads an empty record to pin the defaults.
 */
#include "game/gameplay/analysis/MatchThreeCombination.h"

#include "framework/core/launch/CoreTypes.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/pieces/Chip.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/gameplay/analysis/MatchThreeSolution.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
using Rule = MatchThreeCombination::Type;
using Shape = SolutionType;

constexpr Shape H = Shape::Horizontal, V = Shape::Vertical, S = Shape::Square, L = Shape::Cross_L, T = Shape::Cross_T,
                F = Shape::Lined_5;

// Shape and count are set independently: the count comes from freshly made chips, and the type is
// overwritten after construction. A case can therefore ask for H | S with 4 contents without
// laying out a board.
MatchThreeSolution SolutionOf(Shape shape, int count) {
    std::vector<std::shared_ptr<SlotContent>> contents;
    for (int index = 0; index < count; ++index) contents.push_back(std::make_shared<SimpleChip>());
    MatchThreeSolution solution(contents, nullptr);
    solution.type = shape;
    return solution;
}

TEST(MatchThreeCombinationTest, RulesReadTheShapeBitByBit) {
    struct Case {
        Rule rule;
        int ruleCount;
        Shape shape;
        int count;
        bool squares;
        bool passes;
    };
    const Shape none = Shape::None;
    // A row reads rule, required count, shape, number of contents, squares flag, expected answer.
    // With a required count of 4, three contents fail even for Any, while four pass.
    const std::vector<Case> cases = {
        // count comes first, whatever the type
        {Rule::Any, 4, H, 3, true, false},
        {Rule::Any, 4, H, 4, true, true},
        {Rule::None, 4, H, 3, true, false},
        {Rule::None, 3, none, 3, true, true},
        // Lined and Any: every solution with enough contents, squares included even without squaresMatch
        {Rule::Lined, 3, S, 4, false, true},
        {Rule::Any, 3, S, 4, false, true},
        {Rule::Lined, 3, V, 3, true, true},
        // Horizontal and Vertical
        {Rule::Horizontal, 3, H, 3, true, true},
        {Rule::Horizontal, 3, V, 3, true, false},
        {Rule::Vertical, 3, V, 3, true, true},
        {Rule::Vertical, 3, H | S, 4, true, false},
        // Cross: both lines
        {Rule::Cross, 5, H | V | L, 5, true, true},
        {Rule::Cross, 5, H | F, 5, true, false},
        // SingleLine: one direction only, a square may join
        {Rule::SingleLine, 3, H, 3, true, true},
        {Rule::SingleLine, 3, V | S, 5, true, true},
        {Rule::SingleLine, 3, H | V | T, 5, true, false},
        {Rule::SingleLine, 3, S, 4, true, false},
        // Square: only while squares match
        {Rule::Square, 4, S, 4, true, true},
        {Rule::Square, 4, S, 4, false, false},
        {Rule::Square, 4, H, 4, true, false},
        {Rule::Square, 4, H | S, 5, true, true},
        // Cross_L and Cross_T
        {Rule::Cross_L, 5, H | V | L, 5, true, true},
        {Rule::Cross_L, 5, H | V | T, 5, true, false},
        {Rule::Cross_T, 5, H | V | T, 5, true, true},
        {Rule::Cross_T, 5, H | V | L, 5, true, false},
        // Lined_5: five or more in a row
        {Rule::Lined_5, 5, H | F, 5, true, true},
        {Rule::Lined_5, 5, H | V | L, 5, true, false},
        {Rule::Lined_5, 4, V | F, 6, true, true},
        // bit sets beyond the named types: Cross_L without Lined needs only the L
        {static_cast<Rule>(32 | 2), 5, H | V | L, 5, true, true},
        {static_cast<Rule>(16 | 4), 4, S, 4, true, true},
        {static_cast<Rule>(1 | 2 | 4), 3, H, 3, true, false},
    };
    for (const auto& test : cases) {
        // Rule and shape are streamed as ints, so a failing row can be found even when its
        // combined bits have no name. EXPECT_EQ is not fatal, so the rows after it still run.
        SCOPED_TRACE(::testing::Message() << "rule " << static_cast<int>(test.rule) << " count " << test.ruleCount
                                          << " shape " << static_cast<int>(test.shape) << " of " << test.count
                                          << (test.squares ? "" : " without squares"));
        MatchThreeCombination combination;
        combination.type = test.rule;
        combination.count = test.ruleCount;
        EXPECT_EQ(combination.Passes(SolutionOf(test.shape, test.count), test.squares), test.passes);
    }
}

TEST(MatchThreeCombinationTest, KeysAreWrittenInOrderAndMissingKeysKeepDefaults) {
    // The value packers, for a run of this test alone.
    Korvane::RegisterCoreTypes();
    Korvane::RegisterSerializationTypes();
    MatchThreeCombination combination;
    combination.bomb = "LineBomb";
    combination.count = 5;
    combination.type = Rule::Lined_5;
    Korvane::Serialization::Writer writer;
    combination.Serialize(writer);
    const std::string text = writer.ToString();
    // Count and type go out as quoted numbers. Lined_5 is written as 129, so renumbering the enum
    // would change the meaning of stored records.
    EXPECT_EQ(text, R"( "bomb":"LineBomb", "count":"5", "ctype":"129")");

    MatchThreeCombination back;
    // The writer's text holds the fields without enclosing braces; they are added here to give the
    // reader a whole object.
    back.Deserialize(Korvane::Serialization::Reader("{" + text + "}"));
    EXPECT_EQ(back.bomb, "LineBomb");
    EXPECT_EQ(back.count, 5);
    EXPECT_EQ(back.type, Rule::Lined_5);

    // With no keys to read, the values must be those a new rule starts with: no bomb, a count of 4
    // and type None.
    MatchThreeCombination empty;
    empty.Deserialize(Korvane::Serialization::Reader(std::string("{}")));
    EXPECT_EQ(empty.bomb, "");
    EXPECT_EQ(empty.count, 4);
    EXPECT_EQ(empty.type, Rule::None);
}

} // namespace
