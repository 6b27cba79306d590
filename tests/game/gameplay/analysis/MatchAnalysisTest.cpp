/*
 * Checks how matches are found, resolved and turned into power-ups, on small boards drawn as rows
 * of letters. Each test lays out a picture, asks the analysis for the solution at one slot or for
 * those of the whole board, and compares shape, colour, potential and pieces with values worked
 * out by hand. Where whole boards are searched, the slot-by-slot analysis also serves as the
 * reference that the faster search must reproduce, order included. Later tests follow the full
 * path: find the solutions, keep the ones that share no piece, then choose a power-up and its
 * slot. Tables of cases rebuild the fixture for each row.
 */
#include "tests/game/gameplay/MatchBoardFixture.h"

#include "game/gameplay/analysis/MatchThreeCombination.h"
#include "game/gameplay/analysis/OverlapMask.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace MatchTest {
namespace {

using Type = SolutionType;
// Shapes are flags joined with |, so one solution can carry several: five in a row is H | F, and
// an L is H | V | L because both of its arms are lines too.
constexpr Type H = Type::Horizontal, V = Type::Vertical, S = Type::Square, L = Type::Cross_L, T = Type::Cross_T,
               F = Type::Lined_5, N = Type::None;

class MatchAnalysisTest : public MatchBoardFixture {};

// One board, the slot to analyse and the solution expected there.
struct ShapeCase {
    const char* name;
    // Rows run from top to bottom and the last one is y = 0. In {"R", "R", "R", "G"} the G is at
    // (0, 0) and the slot (0, 2) is the middle red piece.
    std::vector<std::string> picture;
    int2 slot;
    // Whether 2x2 blocks count as a shape. The same picture gives S with it and no solution
    // without it.
    bool squares;
    // Compared only when contents is not empty, since without a solution there is no type to read.
    Type type;
    // The order is part of the expectation: the slot itself, then the line pieces to the right,
    // left, top and bottom, then what squares add. The plus at (1, 1) therefore reads (2, 1), (0,
    // 1), (1, 2), (1, 0) after its centre.
    std::vector<int2> contents; // empty: no solution
};

// Runs both ways of judging a slot, the full solution and the bare rating, over the same table, so
// that the two cannot drift apart.
TEST_F(MatchAnalysisTest, FindsTheShapeAtOneSlot) {
    const std::vector<ShapeCase> cases = {
        {"line end", {"RRRG"}, {0, 0}, true, H, {{0, 0}, {1, 0}, {2, 0}}},
        {"line middle: right list before left", {"RRRG"}, {1, 0}, true, H, {{1, 0}, {2, 0}, {0, 0}}},
        {"line of four", {"GRRRR"}, {2, 0}, true, H, {{2, 0}, {3, 0}, {4, 0}, {1, 0}}},
        {"five in a row", {"RRRRR"}, {2, 0}, true, H | F, {{2, 0}, {3, 0}, {4, 0}, {1, 0}, {0, 0}}},
        {"vertical: top list before bottom", {"R", "R", "R", "G"}, {0, 2}, true, V, {{0, 2}, {0, 3}, {0, 1}}},
        {"pair is nothing", {"RRG"}, {0, 0}, true, N, {}},
        {"L at the shared end",
         {"RGG", "RGB", "RRR"},
         {0, 0},
         true,
         H | V | L,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        {"T at the junction", {"BRB", "GRG", "RRR"}, {1, 0}, true, H | V | T, {{1, 0}, {2, 0}, {0, 0}, {1, 1}, {1, 2}}},
        {"plus at the junction",
         {"GRG", "RRR", "GRG"},
         {1, 1},
         true,
         H | V | T,
         {{1, 1}, {2, 1}, {0, 1}, {1, 2}, {1, 0}}},
        {"square at its corner", {"RRG", "RRB"}, {0, 0}, true, S, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"square from the opposite corner", {"RRG", "RRB"}, {1, 1}, true, S, {{1, 1}, {0, 1}, {0, 0}, {1, 0}}},
        {"square without squares", {"RRG", "RRB"}, {0, 0}, false, N, {}},
        {"two squares and a line share pieces: each once, in the order first met",
         {"RRR", "RRR"},
         {1, 0},
         true,
         H | S,
         {{1, 0}, {2, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}}},
        {"line and square", {"RRG", "RRR"}, {0, 0}, true, H | S, {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 1}}},
        {"a block breaks the line", {"RRXR"}, {0, 0}, true, N, {}},
        {"a see-through layer breaks the line", {"RR*R"}, {0, 0}, true, N, {}},
        {"a see-through layer has no solution of its own", {"*RR"}, {0, 0}, true, N, {}},
        {"a missing slot breaks the line", {"RR#RR"}, {1, 0}, true, N, {}},
        {"an empty slot breaks the line", {"RR.R"}, {0, 0}, true, N, {}},
        {"a block has no solution", {"XRR"}, {0, 0}, true, N, {}},
        {"a chain does not break the line", {"RrR"}, {0, 0}, true, H, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // One test body plays many boards, so the fixture is renewed by hand. Tearing down first
        // keeps the calls paired with the SetUp that ran before the body and the TearDown that
        // follows it.
        TearDown();
        SetUp();
        Picture(test.picture);
        const auto solution = Analysis(test.squares).MatchAnaliz(At(test.slot.X(), test.slot.Y()));
        // The rating without a solution counts the same distinct pieces.
        EXPECT_EQ(Analysis(test.squares).PotentialAt(*At(test.slot.X(), test.slot.Y())),
                  static_cast<int>(test.contents.size()));
        // An empty list means that a null solution is the right answer; the case ends here because
        // the checks below read through the pointer.
        if (test.contents.empty()) {
            EXPECT_EQ(solution, nullptr);
            continue;
        }
        ASSERT_NE(solution, nullptr);
        // Compared as numbers so that a failure shows the joined flags as one value.
        EXPECT_EQ(static_cast<int>(solution->type), static_cast<int>(test.type));
        EXPECT_EQ(Coordinates(*solution), test.contents);
        // The potential counts distinct pieces, not the sum of the lines: the L has two arms of
        // three that share a corner, so 3 + 3 - 1 = 5.
        EXPECT_EQ(solution->potential, static_cast<int>(test.contents.size()));
        EXPECT_EQ(solution->center, test.slot);
        EXPECT_EQ(solution->colorInfo, ContentAt(test.slot.X(), test.slot.Y())->colorInfo());
        EXPECT_EQ(solution->context, field->fieldContext);
    }
}

TEST_F(MatchAnalysisTest, LineWalksCoordinatesNotNeighbourLinks) {
    Picture({"RRR"});
    // A neighbour map that skips the middle slot must not change what the line walk sees.
    At(0, 0)->SetNear(Korvane::Utilities::Side::Right, At(2, 0));
    // Following the link from (0, 0) would land on (2, 0) and lose the middle piece; stepping x by
    // one still finds all three.
    const auto solution = Analysis().MatchAnaliz(At(0, 0));
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(Coordinates(*solution), (std::vector<int2>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(MatchAnalysisTest, UniversalChipTakesTheColourOfTheGreaterMatch) {
    // Red pair to the right (a line of three with the universal chip), blue line of four above it
    // (a vertical line of five with it).
    Picture({"BGG", "BGG", "BGG", "BGG", "URR"});
    // Held across both calls below, so that the colour of the very same chip can be read after
    // each.
    const auto chip = ContentAt(0, 0);
    const auto solution = Analysis().MatchAnaliz(At(0, 0));
    ASSERT_NE(solution, nullptr);
    // Taking red gives 1 + 2 = 3 pieces and taking blue gives 1 + 4 = 5, so the solution is blue,
    // whose ID is 2.
    EXPECT_EQ(solution->colorInfo, ItemColorInfo::ByID(2));
    EXPECT_EQ(solution->potential, 5);
    EXPECT_EQ(static_cast<int>(solution->type), static_cast<int>(V | F));
    // The chosen colour belongs to the solution alone. The chip must still be universal after the
    // analysis, and again after the rating below, or a mere look at the board would change it.
    EXPECT_EQ(chip->colorInfo(), ItemColorInfo::Universal);
    EXPECT_EQ(Analysis().PotentialAt(*At(0, 0)), 5);
    EXPECT_EQ(chip->colorInfo(), ItemColorInfo::Universal);
}

TEST_F(MatchAnalysisTest, UniversalChipKeepsTheFirstSideOnEqualMatches) {
    // Red pair to the right and green pair above: equal potential, Right is tried first.
    Picture({"GBB", "GBB", "URR"});
    const auto solution = Analysis().MatchAnaliz(At(0, 0));
    ASSERT_NE(solution, nullptr);
    // Both colours give three pieces. A later side has to be strictly better to replace an earlier
    // one, so red, ID 0, stays.
    EXPECT_EQ(solution->colorInfo, ItemColorInfo::ByID(0));
    EXPECT_EQ(ContentAt(0, 0)->colorInfo(), ItemColorInfo::Universal);
}

// A universal chip needs a neighbour of a known colour to take on. At (0, 0) the only neighbour is
// another universal chip, so there is no colour to try and the rating is 0, not 2.
TEST_F(MatchAnalysisTest, UniversalChipBesideNoKnownColourHasNoSolution) {
    Picture({"UU."});
    EXPECT_EQ(Analysis().MatchAnaliz(At(0, 0)), nullptr);
    EXPECT_EQ(Analysis().PotentialAt(*At(0, 0)), 0);
    EXPECT_EQ(ContentAt(0, 0)->colorInfo(), ItemColorInfo::Universal);
}

// Every slot of a shape may yield its own solution, so the raw list overlaps heavily. In the L
// picture the corner rates 5 and the other slots of its arms rate 3; once the corner's solution is
// taken, theirs share pieces with it and fall away.
TEST_F(MatchAnalysisTest, ResolutionTakesTheGreatestSolutionsThatShareNoPiece) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        // In a plain line of three all slots rate 3, and the one kept is centred on (0, 0), so
        // ties have a fixed outcome that these lists pin down.
        std::vector<int2> centers; // of the final solutions, in order
        std::vector<int> potentials;
    };
    const std::vector<Case> cases = {
        {"a line of three gives one of its three solutions", {"RRRG"}, {{0, 0}}, {3}},
        {"the L wins over the shorter lines", {"RGG", "RGB", "RRR"}, {{0, 0}}, {5}},
        {"the T wins at its junction", {"BRB", "GRG", "RRR"}, {{1, 0}}, {5}},
        {"two separate lines both stay", {"GGGB", "RBRB", "RRRB"}, {{0, 0}, {0, 2}, {3, 0}}, {3, 3, 3}},
        {"a square gives one solution", {"RRG", "RRB"}, {{0, 0}}, {4}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        Picture(test.picture);
        const auto analysis = Analysis();
        // Selection works on the list that the same analysis has just found; the board must not
        // change between the two calls.
        const auto final = analysis.SelectFinal(analysis.FindSolutions());
        std::vector<int2> centers;
        std::vector<int> potentials;
        for (const auto& solution : final) {
            centers.push_back(solution->center);
            potentials.push_back(solution->potential);
        }
        EXPECT_EQ(centers, test.centers);
        EXPECT_EQ(potentials, test.potentials);
    }
}

// What a solution holds, as a whole: its slot, shape, colour, potential and its pieces in order.
struct SolutionDescription {
    int2 center;
    int type;
    std::string colour;
    int potential;
    // Compared by address, so a match means the same pieces in the same order, not merely pieces
    // of equal colour. The pointers own nothing and are used only while the board stands.
    std::vector<const SlotContent*> contents;

    explicit SolutionDescription(const MatchThreeSolution& solution)
        : center(solution.center), type(static_cast<int>(solution.type)), colour(solution.colorInfo.ToString()),
          potential(solution.potential) {
        for (const auto& content : solution.contents) contents.push_back(content.get());
    }
    // Member by member, so a difference in any one field, or in the order of the pieces, makes two
    // descriptions unequal.
    bool operator==(const SolutionDescription&) const = default;
};

// Lets the test library print a description when a comparison fails. Pieces appear only as a
// count, since their addresses would tell a reader nothing.
std::ostream& operator<<(std::ostream& out, const SolutionDescription& solution) {
    out << "(" << solution.center.X() << ", " << solution.center.Y() << ") type " << solution.type << " "
        << solution.colour << " potential " << solution.potential << " of " << solution.contents.size();
    return out;
}

// The board's search against each slot's own analysis, in registry order.
void ExpectTheSlotsOwnSolutions(const MatchAnalysis& analysis, const Slots& registry) {
    // Slots without a solution add no entry, so the lists line up only if the board's search
    // leaves out the same slots.
    std::vector<SolutionDescription> expected;
    for (const auto& [coordinate, slot] : registry.all)
        if (const auto solution = analysis.MatchAnaliz(slot)) expected.emplace_back(*solution);
    std::vector<SolutionDescription> found;
    for (const auto& solution : analysis.FindSolutions()) found.emplace_back(*solution);
    // Comparing whole lists catches a missing, an extra and a misplaced solution alike.
    EXPECT_EQ(found, expected);
    // The yes-or-no search is held to the same reference, since it may stop early and could
    // disagree by itself.
    EXPECT_EQ(analysis.AnySolution(), !expected.empty());
}

TEST_F(MatchAnalysisTest, TheBoardsSolutionsAreThoseItsSlotsHaveInRegistryOrder) {
    // The search of the whole board reads the pieces from a grid of colour codes, where a slot's own
    // analysis looks each one up by coordinate: every shape, its pieces in order, every piece that
    // breaks a line and the universal chip must come out as the slot's own analysis gives them.
    const std::vector<std::pair<std::vector<std::string>, bool>> boards = {
        {{"RRRG", "GBGB"}, true},
        {{"R", "R", "R", "G"}, true},
        {{"RGG", "RGB", "RRR"}, true},
        {{"GRG", "RRR", "GRG"}, true},
        {{"RRG", "RRB"}, true},
        {{"RRG", "RRB"}, false},
        {{"RRG", "BRR"}, true},
        {{"RRXR", "RR*R"}, true},
        {{"*RR", "XRR"}, true},
        {{"RR#RR", "RR.RR"}, true},
        {{"RrR", "GGr"}, true},
        {{"BGG", "BGG", "BGG", "BGG", "URR"}, true},
        {{"UU.", "GUG"}, true},
        {{"RGB", "GBR", "RGB"}, true},
        {{"#RRR#", "#GRG#", "#####"}, true},
        {{"##U", "#RR", "###"}, true},
        // Crosses, lines of five and more, squares beside lines, and runs that reach the board's edge.
        {{"BRB", "GRG", "RRR"}, true},
        {{"RRRRRR", "GBGBGB"}, true},
        {{"RRR", "RRR", "RRR"}, true},
        {{"RRR", "RRR", "RRR"}, false},
        {{"GRRG", "RRRR", "GRRG"}, true},
        {{"R", "R", "R", "R", "R"}, true},
        // Lines broken by holes, empty slots, blocks, see-through layers and chained pieces.
        {{"RR#R", "R.RR", "RXRR"}, true},
        {{"RRR#RRR", "GGG.GGG"}, true},
        {{"*RRR", "R*RR", "RR*R"}, true},
        {{"rrr", "RrR", "RRr"}, true},
        {{"RRRX", "XRRR", "RXRR"}, false},
        // Universal chips inside and at the ends of lines, and beside each other.
        {{"RUR", "GUG", "BUB"}, true},
        {{"UURR", "GBGB"}, true},
        {{"RRU", "RRU", "GGU"}, true},
        // A board of many colours with shapes of every kind at once.
        {{"RGBYPR", "RRRYPG", "BGRYYY", "BGRBPG", "BBPPPG", "YGRRGG"}, true},
    };
    for (const auto& [picture, squares] : boards) {
        // Some pictures appear twice, with and without squares, so the trace names the setting
        // beside the top row.
        SCOPED_TRACE(picture.front() + (squares ? " with squares" : " without squares"));
        TearDown();
        SetUp();
        Picture(picture);
        ExpectTheSlotsOwnSolutions(Analysis(squares), *registry);
    }
}

TEST_F(MatchAnalysisTest, ASearchAfterAnotherReadsTheBoardAsItIsNow) {
    // One search leaves its reading of the board to the next: every slot must be read again, and the
    // cells the board has no slot for must never hold what an earlier board had there.
    struct Change {
        const char* name;
        // Takes the fixture as an argument because the table is built before the board that the
        // change is applied to.
        std::function<void(MatchAnalysisTest&)> apply;
    };
    const std::vector<Change> changes = {
        {"a piece of another colour",
         [](MatchAnalysisTest& test) { test.ContentAt(1, 2)->SetColorInfo(ItemColorInfo::ByID(2)); }},
        {"a piece whose colour is still to be drawn",
         [](MatchAnalysisTest& test) { test.ContentAt(2, 0)->SetColorInfo(ItemColorInfo(ItemColor::KnownRandom, 0)); }},
        {"a see-through layer", [](MatchAnalysisTest& test) { test.Put<ThroughableBocker>(test.At(0, 2)); }},
        {"a universal piece",
         [](MatchAnalysisTest& test) { test.ContentAt(1, 1)->SetColorInfo(ItemColorInfo::Universal); }},
        {"a piece taken off its slot",
         [](MatchAnalysisTest& test) { test.At(1, 0)->RemoveContent(test.ContentAt(1, 0)); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        TearDown();
        SetUp();
        // Two red lines of three give six solutions. Breaking one leaves three, while the
        // universal centre adds a green row and a red column through itself and raises the count
        // to nine.
        Picture({"RRR", "GBG", "RRR"});
        // The same analysis searches before and after the change, so a reading kept from the first
        // search would show up in the second.
        const auto analysis = Analysis();
        const std::size_t before = analysis.FindSolutions().size();
        change.apply(*this);
        ExpectTheSlotsOwnSolutions(analysis, *registry);
        // Guards the test itself: if the count stayed the same, agreement after the change would
        // prove little.
        EXPECT_NE(analysis.FindSolutions().size(), before) << "the change must matter";
    }

    SCOPED_TRACE("a board of the same bounds with holes where the last one had red pieces");
    TearDown();
    SetUp();
    Picture({"RRR", "RRR", "RRR"});
    // This search matters beyond its check, as it is what leaves a board full of red behind for
    // the next one.
    EXPECT_FALSE(Analysis().FindSolutions().empty());
    TearDown();
    SetUp();
    // Columns 0 and 2 read red, hole, red. A red left over at (0, 1) or (2, 1) would close a line
    // of three that does not exist; the only true line is the green column.
    Picture({"RGR", "#G#", "RGR"});
    ExpectTheSlotsOwnSolutions(Analysis(), *registry);
}

TEST_F(MatchAnalysisTest, ASlotOffItsEntryIsWalkedFromItsOwnCoordinate) {
    // The slot at (2, 0) says it is at (2, 1): its own analysis walks from there, where the red line
    // above and its own entry below make a line and a square, not the bottom row's line.
    Picture({"RRB", "RRR"});
    // Only the slot's own field changes. The registry still files it under (2, 0), so its key and
    // its coordinate now disagree.
    At(2, 0)->coordinate = int2(2, 1);
    const auto analysis = Analysis();
    const auto own = analysis.MatchAnaliz(At(2, 0));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->type, H | S);
    ExpectTheSlotsOwnSolutions(analysis, *registry);

    // Red pieces to the left of (2, 1) make a line with the slot there only: the board has a solution.
    TearDown();
    SetUp();
    Picture({"RRB", "GBR"});
    // From its entry at (2, 0) the slot has blue to the left and above, hence no match; from (2,
    // 1) it joins the reds at (0, 1) and (1, 1).
    At(2, 0)->coordinate = int2(2, 1);
    EXPECT_NE(Analysis().MatchAnaliz(At(2, 0)), nullptr);
    EXPECT_TRUE(Analysis().AnySolution());
}

TEST_F(MatchAnalysisTest, APieceOfNoDrawnColourBreaksALineAndStartsNone) {
    // Only a known or universal colour matches: a piece whose colour is still to be drawn, or that has
    // none, is a gap even when its ID is the line's.
    for (const ItemColor kind : {ItemColor::KnownRandom, ItemColor::None}) {
        SCOPED_TRACE(ToString(kind));
        TearDown();
        SetUp();
        Picture({"RRRR", "GBGB"});
        // The ID stays 0, the same as red, so only the kind tells this piece apart. The top row
        // becomes red, gap, red, red, and its longest run is two.
        At(1, 1)->currentContent->SetColorInfo(ItemColorInfo(kind, 0));
        const auto analysis = Analysis();
        EXPECT_TRUE(analysis.FindSolutions().empty());
        for (const auto& [coordinate, slot] : registry->all) EXPECT_EQ(analysis.MatchAnaliz(slot), nullptr);
    }
}

TEST_F(MatchAnalysisTest, AnySolutionAgreesWithFindSolutions) {
    Picture({"RGB", "GBR", "RGB"});
    EXPECT_FALSE(Analysis().AnySolution());
    EXPECT_TRUE(Analysis().FindSolutions().empty());
    TearDown();
    SetUp();
    Picture({"RGB", "GBR", "RRR"});
    EXPECT_TRUE(Analysis().AnySolution());
    // One solution for each slot of the bottom line, since nothing has been resolved yet.
    EXPECT_EQ(Analysis().FindSolutions().size(), 3u);
}

// Builds a power-up rule: count is the fewest pieces it accepts and type the shape it asks for.
std::shared_ptr<MatchThreeCombination> Rule(std::string bomb, int count, MatchThreeCombination::Type type) {
    auto rule = std::make_shared<MatchThreeCombination>();
    rule->bomb = std::move(bomb);
    rule->count = count;
    rule->type = type;
    return rule;
}

TEST_F(MatchAnalysisTest, PowerUpAndTheSlotItGoesTo) {
    using R = MatchThreeCombination::Type;
    // The order matters because the first rule that passes decides. Five in a row is also a line
    // of more than four, so the rule for five stands ahead of the one for four.
    const std::vector<std::shared_ptr<MatchThreeCombination>> rules = {
        Rule("ColorBomb", 5, R::Lined_5), Rule("RadiusBomb", 5, R::Cross), Rule("LineBomb", 4, R::SingleLine),
        Rule("RadiusBomb", 4, R::Square)};
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        // Given by coordinate because the chips exist only once the picture is laid out. With (4,
        // 0) and (3, 0) in RRRRG, the first is the green piece outside the match, so the second
        // gets the power-up.
        std::vector<int2> swapped; // the last swapped chips, by coordinate
        std::string bomb;          // empty: none
        // Separate from bomb, since a rule can pass while no slot will do: four chained chips
        // still earn a LineBomb but have nowhere to put it.
        std::optional<int2> slot;  // none: no slot
    };
    const std::vector<Case> cases = {
        {"three leave nothing", {"RRRG"}, {}, "", std::nullopt},
        {"four: the inner chip nearest all others", {"RRRRG"}, {}, "LineBomb", int2(1, 0)},
        {"four: the swapped chip", {"RRRRG"}, {{4, 0}, {3, 0}}, "LineBomb", int2(3, 0)},
        {"four vertical", {"G", "R", "R", "R", "R"}, {}, "LineBomb", int2(0, 1)},
        {"five: the middle chip", {"RRRRR"}, {}, "ColorBomb", int2(2, 0)},
        {"five: the swapped chip", {"RRRRRG"}, {{0, 0}, {0, 1}}, "ColorBomb", int2(0, 0)},
        {"L: the corner", {"RGG", "RGB", "RRR"}, {}, "RadiusBomb", int2(0, 0)},
        {"T: the junction", {"BRB", "GRG", "RRR"}, {}, "RadiusBomb", int2(1, 0)},
        {"square: the analysed slot", {"RRG", "RRB"}, {}, "RadiusBomb", int2(0, 0)},
        {"square: the swapped chip", {"RRG", "RRB"}, {{1, 1}}, "RadiusBomb", int2(1, 1)},
        {"never on a chained chip", {"RrRRG"}, {}, "LineBomb", int2(2, 0)},
        {"a swapped chip under a chain is passed over", {"RRRrG"}, {{3, 0}}, "LineBomb", int2(1, 0)},
        {"a line of chained chips leaves no slot", {"rrrrG"}, {}, "LineBomb", std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        Picture(test.picture);
        std::vector<std::shared_ptr<Chip>> swapped;
        for (const int2 at : test.swapped)
            swapped.push_back(std::dynamic_pointer_cast<Chip>(ContentAt(at.X(), at.Y())));
        const auto analysis = Analysis();
        const auto final = analysis.SelectFinal(analysis.FindSolutions());
        // Each picture must resolve to a single solution, which also makes the index 0 below
        // valid.
        ASSERT_EQ(final.size(), 1u);
        analysis.ChooseBomb(*final[0], rules, swapped);
        EXPECT_EQ(final[0]->bomb ? final[0]->bomb->ID() : "", test.bomb);
        if (!test.bomb.empty()) {
            // The solution refers to the catalogue's own item, not to another chip with the same
            // ID.
            EXPECT_EQ(final[0]->bomb, LevelContent::GetItem<Chip>(test.bomb));
        }
        if (test.slot) {
            ASSERT_NE(final[0]->bombSlot, nullptr);
            EXPECT_EQ(final[0]->bombSlot->coordinate, *test.slot);
        } else {
            EXPECT_EQ(final[0]->bombSlot, nullptr);
        }
    }
}

// Unlike a line, a square whose chips are all chained still gets a slot. Which of the four is left
// open, so the test accepts any with x and y up to 1, which keeps out the column at x = 2.
TEST_F(MatchAnalysisTest, SquareOfChainedChipsStillTakesOneOfItsSlots) {
    Picture({"rrG", "rrB"});
    const auto analysis = Analysis();
    const auto final = analysis.SelectFinal(analysis.FindSolutions());
    ASSERT_EQ(final.size(), 1u);
    analysis.ChooseBomb(*final[0], {Rule("RadiusBomb", 4, MatchThreeCombination::Type::Square)}, {});
    ASSERT_NE(final[0]->bombSlot, nullptr);
    const int2 at = final[0]->bombSlot->coordinate;
    EXPECT_TRUE(at.X() <= 1 && at.Y() <= 1);
}

// The line has four pieces. The null rule is skipped, the rule for five fails, and NoSuchChip
// passes with its minimum of three but has no item in the catalogue. The search ends there, so the
// LineBomb rule after it is not used.
TEST_F(MatchAnalysisTest, FirstPassingRuleDecidesEvenWithoutAChip) {
    Picture({"RRRRG"});
    const auto analysis = Analysis();
    auto final = analysis.SelectFinal(analysis.FindSolutions());
    ASSERT_EQ(final.size(), 1u);
    analysis.ChooseBomb(*final[0],
                        {nullptr, Rule("ColorBomb", 5, MatchThreeCombination::Type::Any),
                         Rule("NoSuchChip", 3, MatchThreeCombination::Type::Lined),
                         Rule("LineBomb", 3, MatchThreeCombination::Type::Lined)},
                        {});
    EXPECT_EQ(final[0]->bomb, nullptr);
    EXPECT_EQ(final[0]->bombSlot, nullptr);
}

// The area is three wide and two high, so x runs from 0 to 2 and y from 0 to 1. Setting a cell
// outside it must do nothing, and x and y need separate checks: in a flat layout of width three,
// (3, 0) and (0, 1) would both be index 3.
TEST(OverlapMaskTest, OutsideCoordinatesAreNeverSet) {
    OverlapMask mask(Korvane::Utilities::area(int2(0, 0), int2(3, 2)));
    for (const int2 outside : {int2(-1, 0), int2(3, 0), int2(0, 2), int2(0, -1), int2(1000000, 1000000), int2::Null}) {
        mask.Set(outside, true);
        EXPECT_FALSE(mask.Get(outside));
        EXPECT_FALSE(mask.Contains(outside));
    }
    EXPECT_TRUE(mask.Contains(int2(2, 1)));
    mask.Set(int2(2, 1), true);
    EXPECT_TRUE(mask.Get(int2(2, 1)));
    EXPECT_FALSE(mask.Get(int2(1, 2))); // x and y are not exchanged
    // An empty area has no cells, so even the origin is outside it.
    EXPECT_FALSE(OverlapMask(Korvane::Utilities::area()).Get(int2(0, 0)));
    EXPECT_FALSE(OverlapMask(Korvane::Utilities::area()).Contains(int2(0, 0)));
}

TEST_F(MatchAnalysisTest, PieceOutsideTheBoardAreaIsNeverTaken) {
    Picture({"RRR"});
    // Narrows the area to x = 0 and 1 while the slot at (2, 0) stays registered. A line of three
    // here needs that slot, so the selection must drop each solution whole rather than keep the
    // two pieces inside.
    registry->fieldArea = Korvane::Utilities::area(int2(0, 0), int2(2, 1));
    const auto analysis = Analysis();
    EXPECT_TRUE(analysis.SelectFinal(analysis.FindSolutions()).empty());
}

} // namespace
} // namespace MatchTest
