#include "tests/game/gameplay/MatchBoardFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/gameplay/moves/MoveFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace MatchTest {
namespace {

class MoveFinderTest : public MatchBoardFixture {
protected:
    // Each board starts with recipes of its own: a case may change them in place.
    void SetUp() override {
        MatchBoardFixture::SetUp();
        mixes = MakeMixes();
    }
    // One list for the whole test, as a mode keeps its recipes for the whole level.
    std::vector<std::shared_ptr<ChipMixRecipe>> Mixes() const { return mixes; }
    MoveFinder Finder() const { return MoveFinder(Analysis(), Mixes()); }

    /// Every slot's current content, to show that the very same pieces stand where they stood.
    std::vector<std::shared_ptr<SlotContent>> Contents() const {
        std::vector<std::shared_ptr<SlotContent>> found;
        for (const auto& [coordinate, slot] : registry->all) found.push_back(slot->currentContent);
        return found;
    }

private:
    static std::vector<std::shared_ptr<ChipMixRecipe>> MakeMixes() {
        auto recipe = std::make_shared<ChipMixRecipe>();
        recipe->SetFirstChip("LineBomb");
        recipe->SetSecondChip("LineBomb");
        recipe->mix = "LineLineMix";
        return {recipe};
    }

    std::vector<std::shared_ptr<ChipMixRecipe>> mixes = MakeMixes();
};

struct Found {
    int2 a, b;
    int potencial;
    bool operator==(const Found&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Found& move) {
    return out << "(" << move.a.X() << "," << move.a.Y() << ")-(" << move.b.X() << "," << move.b.Y()
               << "):" << move.potencial;
}

TEST_F(MoveFinderTest, FindsAndRatesEveryMoveInSearchOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        std::vector<Found> moves;
    };
    const std::vector<Case> cases = {
        {"one horizontal move", {"RRGR"}, {{{2, 0}, {3, 0}, 3}}},
        {"one vertical move", {"R", "G", "R", "R"}, {{{0, 2}, {0, 3}, 3}}},
        {"right pass before top pass, registry order in each",
         {"GRGG", "RGRR"},
         {{{0, 0}, {1, 0}, 3}, {{0, 1}, {1, 1}, 3}, {{1, 0}, {1, 1}, 8}}},
        {"a swap-flagged power-up is a move without a line", {"SGB"}, {{{0, 0}, {1, 0}, 100}}},
        {"a double-tap power-up is no swap move", {"DGB"}, {}},
        {"a mix pair is rated 1000 before the power-up", {"SSG"}, {{{0, 0}, {1, 0}, 1000}, {{1, 0}, {2, 0}, 100}}},
        {"two chips of one colour are never a move of their own", {"RRB"}, {}},
        {"a universal chip's only move is beside a chip it also matches", {"URGG"}, {{{0, 0}, {1, 0}, 3}}},
        {"a square that shares pieces with a line counts each piece once",
         {"RRB", "RGR", "BRB"},
         {{{0, 0}, {1, 0}, 3},
          {{0, 1}, {1, 1}, 3},
          {{1, 1}, {2, 1}, 5},
          {{1, 0}, {1, 1}, 5},
          {{1, 1}, {1, 2}, 3},
          {{2, 1}, {2, 2}, 3}}},
        {"a chained chip is never moved", {"RRgR", "GBGB"}, {}},
        {"no move on an empty board", {"..", ".."}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        Picture(test.picture);
        const auto before = Contents();
        std::vector<Found> moves;
        for (const auto& move : Finder().FindMoves()) {
            moves.push_back({move.A, move.B, move.potencial});
            EXPECT_EQ(Contents(), before);
        }
        EXPECT_EQ(moves, test.moves);
        // The ratings alone: the same moves in the same order, and no solution built.
        std::vector<Found> rated;
        for (const auto& move : Finder().Ratings()) {
            rated.push_back({move.A, move.B, move.potencial});
            EXPECT_EQ(move.solution, nullptr);
        }
        EXPECT_EQ(rated, test.moves);
        EXPECT_EQ(Contents(), before);
        EXPECT_EQ(Finder().AnyMove(), !test.moves.empty());
        EXPECT_EQ(Picture(), test.picture);
    }
}

// The ratings read a flat copy of the board, the solutions read the slots: on boards of every piece
// the pictures know, holes and missing slots included, both give the same moves in the same order.
TEST_F(MoveFinderTest, RatingsAgreeWithTheSolutionsOnMixedBoards) {
    const std::string pieces = "RRRRGGGGBBBYYPUrgb*XSD..#";
    std::uint32_t draw = 12345;
    const auto next = [&draw] {
        draw = draw * 1664525u + 1013904223u;
        return draw >> 8;
    };
    for (int board = 0; board < 300; ++board) {
        SCOPED_TRACE(board);
        TearDown();
        SetUp();
        const int width = 2 + static_cast<int>(next() % 7);
        const int height = 2 + static_cast<int>(next() % 7);
        std::vector<std::string> rows(static_cast<std::size_t>(height));
        for (auto& row : rows)
            for (int column = 0; column < width; ++column) row += pieces[next() % pieces.size()];
        Picture(rows);
        std::vector<Found> solved;
        for (const auto& move : Finder().FindMoves()) solved.push_back({move.A, move.B, move.potencial});
        // On every other board the wait's question comes first, and the ratings go on from its answer.
        if (board % 2 == 0) {
            EXPECT_EQ(Finder().AnyMove(), !solved.empty());
        }
        std::vector<Found> rated;
        for (const auto& move : Finder().Ratings()) rated.push_back({move.A, move.B, move.potencial});
        EXPECT_EQ(rated, solved);
        EXPECT_EQ(Finder().AnyMove(), !solved.empty());
        EXPECT_EQ(Picture(), rows);
    }
}

// A tutorial layer that keeps the player to the slots it names.
class OnlyThese : public SlotLayerBase {
public:
    explicit OnlyThese(std::vector<int2> kept) : kept(std::move(kept)) {}
    bool Contains(const Level&, const SlotInfo&) const override { return false; }
    bool Contains(const Level&, int2 coordinate) const override {
        return std::find(kept.begin(), kept.end(), coordinate) != kept.end();
    }

private:
    std::vector<int2> kept;
};

// The wait asks whether a board has a move and the player's search rates the same board after it:
// whatever changes in between, in place or through the board's own operations, the ratings are
// those of the board as it is then.
TEST_F(MoveFinderTest, RatingsAfterAChangeAreThoseOfTheChangedBoard) {
    using Change = std::function<MoveFinder()>;
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        Change change;
        // What the board holds before the first search, when it is more than the picture.
        std::function<void()> before = {};
    };
    const auto same = [this] { return Finder(); };
    std::shared_ptr<KMatchThree::Field> elsewhere;
    const std::vector<Case> cases = {
        {"a piece's colour, in place",
         {"RRGR", "BGBY"},
         [this, same] {
             ContentAt(3, 1)->SetColorInfo(ItemColorInfo::ByID(3));
             return same();
         }},
        {"a piece's life, in place",
         {"RRGR", "BGBY"},
         [this, same] {
             ContentAt(0, 1)->Kill();
             return same();
         }},
        // A piece in no space is killed where it lies: nothing but its life changes.
        {"a piece's life, in place, with nothing else moved",
         {"RRGR", "BGBY"},
         [this, same] {
             ContentAt(0, 1)->Kill();
             return same();
         },
         [this] {
             auto loose = std::make_shared<SlotTest::TestChip>();
             loose->SetColorInfo(ItemColorInfo::ByID(0));
             At(0, 1)->RemoveContent(ContentAt(0, 1));
             At(0, 1)->AddContent(loose);
         }},
        // Three steps from the moving chip, only the run it makes reaches the piece.
        {"a piece's colour at the far end of a run, in place",
         {"BRRGR"},
         [this, same] {
             ContentAt(0, 0)->SetColorInfo(ItemColorInfo::ByID(0));
             return same();
         }},
        {"a chain, in place",
         {"RRGR", "BGBY"},
         [this, same] {
             At(2, 1)->SetChained(true);
             return same();
         }},
        // A slot whose chip becomes movable in place must join the slots the search walks.
        {"a chain taken off, in place",
         {"RRgR", "BGBY", "GBGG"},
         [this, same] {
             At(2, 2)->SetChained(false);
             return same();
         }},
        {"a see-through top layer, in place",
         {"RRGR", "BGBY"},
         [this, same] {
             At(1, 1)->SetThroughableTopLayer(true);
             return same();
         }},
        {"a tutorial's interaction layer",
         {"RRGR", "BGBY"},
         [this, same] {
             field->level = std::make_shared<Level>();
             field->interactionLayer = std::make_shared<OnlyThese>(std::vector<int2>{{0, 0}, {1, 0}});
             return same();
         }},
        // The search asks one board for all the slots on it: a slot on another board answers for itself.
        {"a slot put on another board whose layer keeps it out",
         {"RRGR", "BGBY"},
         [this, same, &elsewhere] {
             // In the space, so the space's end ends it: a board's context holds the board till then.
             elsewhere = KMatchThree::Field::Create(std::make_shared<Level>(), space);
             space->AddItem(elsewhere);
             elsewhere->interactionLayer = std::make_shared<OnlyThese>(std::vector<int2>{});
             At(2, 1)->field(elsewhere);
             return same();
         }},
        {"a tutorial's interaction layer taken off",
         {"RRGR", "BYBY", "GGBG"},
         [this, same] {
             field->interactionLayer.reset();
             return same();
         },
         [this] {
             field->level = std::make_shared<Level>();
             field->interactionLayer = std::make_shared<OnlyThese>(std::vector<int2>{{2, 2}, {3, 2}});
         }},
        {"a slot put on a board that has ended",
         {"RRGR", "BGBY"},
         [this, same, &elsewhere] {
             elsewhere = KMatchThree::Field::Create(std::make_shared<Level>(), space);
             space->AddItem(elsewhere);
             elsewhere->Kill();
             At(2, 1)->field(elsewhere);
             return same();
         }},
        {"a swap-flagged power-up set off by double taps only",
         {"SGB"},
         [this, same] {
             std::dynamic_pointer_cast<BombChipBase>(ContentAt(0, 0))->SetActivationType(BombActivationType::DoubleTap);
             return same();
         }},
        // The same piece is taken off and put back as another chip: only the slot's count of piece
        // changes tells the search to read its place among the recipes again.
        {"a piece put back as a chip of no recipe",
         {"SSG"},
         [this, same] {
             const auto piece = ContentAt(1, 0);
             At(1, 0)->RemoveContent(piece);
             piece->ID("OtherBomb");
             At(1, 0)->AddContent(piece);
             return same();
         }},
        {"two pieces exchanged",
         {"RRGR", "BGBY"},
         [this, same] {
             MoveFinder::TemporarySwap(*registry, {int2(2, 1), int2(3, 1), nullptr, 0});
             return same();
         }},
        // Only the slots' current pieces change, as the search's own trial exchange changes them.
        {"two current pieces exchanged in the open",
         {"RRGR", "BGBY"},
         [this, same] {
             std::swap(At(2, 1)->currentContent, At(3, 1)->currentContent);
             return same();
         }},
        {"a slot taken from the registry",
         {"RRGR", "BGBY"},
         [this, same] {
             registry->all.erase(int2(0, 1));
             return same();
         }},
        // The registry's walk may put a slot into an entry, or take it out, without a change of the
        // set of slots.
        {"a registry entry emptied in place",
         {"RRGR", "BGBY"},
         [this, same] {
             registry->all.find(int2(0, 1))->second.reset();
             return same();
         }},
        {"a slot moved into another's entry",
         {"RRGR", "BGBY"},
         [this, same] {
             auto& from = registry->all.find(int2(0, 0))->second;
             registry->all.find(int2(0, 1))->second = from;
             from.reset();
             return same();
         }},
        {"a slot's neighbour cut",
         {"RRGR", "BGBY"},
         [this, same] {
             At(2, 1)->SetNear(Korvane::Utilities::Side::Right, nullptr);
             return same();
         }},
        {"other recipes", {"SSG"}, [this] { return MoveFinder(Analysis(), {}); }},
        {"a recipe's chip renamed, in place",
         {"SSG"},
         [this, same] {
             Mixes().front()->SetSecondChip("OtherBomb");
             return same();
         }},
        {"a recipe read again from text, in place",
         {"SSG"},
         [this, same] {
             Korvane::Serialization::Serializator::FromTextData(
                 *Mixes().front(),
                 R"({"type":"KMatchThree.Core.ChipMixRecipe","first":"OtherBomb","second":"OtherBomb",)"
                 R"("mix":"LineLineMix"})");
             return same();
         }},
        {"squares no longer count", {"RRB", "RGR", "BRB"}, [this] { return MoveFinder(Analysis(false), Mixes()); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TearDown();
        SetUp();
        Picture(test.picture);
        if (test.before) test.before();
        ASSERT_TRUE(Finder().AnyMove());
        std::vector<Found> before;
        for (const auto& move : Finder().Ratings()) before.push_back({move.A, move.B, move.potencial});
        const MoveFinder changed = test.change();
        std::vector<Found> solved;
        for (const auto& move : changed.FindMoves()) solved.push_back({move.A, move.B, move.potencial});
        std::vector<Found> rated;
        for (const auto& move : changed.Ratings()) rated.push_back({move.A, move.B, move.potencial});
        EXPECT_NE(solved, before) << "the change must matter to the ratings";
        EXPECT_EQ(rated, solved);
        EXPECT_EQ(changed.AnyMove(), !solved.empty());
    }
}

// A bake lays the neighbours out from the coordinates again, and so mends one that was cut, without
// setting any: the search rated in between must see the mended board.
TEST_F(MoveFinderTest, RatingsFollowNeighboursABakeLaysOutAgain) {
    Picture({"RRGR", "BGBY"});
    const auto rated = [this] {
        std::vector<Found> found;
        for (const auto& move : Finder().Ratings()) found.push_back({move.A, move.B, move.potencial});
        return found;
    };
    const auto solved = [this] {
        std::vector<Found> found;
        for (const auto& move : Finder().FindMoves()) found.push_back({move.A, move.B, move.potencial});
        return found;
    };
    const auto whole = rated();
    At(2, 1)->SetNear(Korvane::Utilities::Side::Right, nullptr);
    const auto cut = rated();
    ASSERT_NE(cut, whole);
    EXPECT_EQ(cut, solved());
    registry->Bake(false);
    EXPECT_EQ(rated(), whole);
    EXPECT_EQ(solved(), whole);
}

TEST_F(MoveFinderTest, MoveCarriesTheBetterSolutionOrTheTwoChips) {
    Picture({"GRGG", "RGRR"});
    const auto moves = Finder().FindMoves().ToVector();
    ASSERT_EQ(moves.size(), 3u);
    // Both slots of the vertical swap make a line of four: the neighbour's solution on equal potential.
    ASSERT_NE(moves[2].solution, nullptr);
    EXPECT_EQ(moves[2].solution->center, int2(1, 1));
    EXPECT_EQ(moves[2].solution->potential, 4);

    TearDown();
    SetUp();
    Picture({"SSG"});
    const auto mix = Finder().FindMoves().ToVector();
    ASSERT_EQ(mix.size(), 2u);
    for (const auto& move : mix) {
        ASSERT_NE(move.solution, nullptr);
        EXPECT_EQ(move.solution->potential, 0);
        EXPECT_EQ(move.solution->contents, (std::vector<std::shared_ptr<SlotContent>>{
                                               ContentAt(move.A.X(), move.A.Y()), ContentAt(move.B.X(), move.B.Y())}));
    }
}

TEST_F(MoveFinderTest, WalkStoppedEarlyLeavesTheBoardUnchanged) {
    Picture({"GRGG", "RGRR"});
    const auto before = Contents();
    {
        const auto moves = Finder().FindMoves();
        auto walk = moves.begin();
        ASSERT_FALSE(walk == moves.end());
        ++walk;
        EXPECT_EQ(Contents(), before);
    }
    EXPECT_EQ(Contents(), before);
    for (const auto& [coordinate, slot] : registry->all)
        EXPECT_EQ(slot->currentContent->slotModule->Center(), coordinate);
}

TEST_F(MoveFinderTest, TemporarySwapTwiceRestoresTheBoard) {
    Picture({"RGB"});
    const auto before = Contents();
    const MatchThreeMove move{int2(0, 0), int2(1, 0), nullptr, 0};
    MoveFinder::TemporarySwap(*registry, move);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"GRB"}));
    EXPECT_EQ(ContentAt(1, 0)->slotModule->Center(), int2(1, 0));
    MoveFinder::TemporarySwap(*registry, move);
    EXPECT_EQ(Contents(), before);
    // A slot without a chip: nothing moves.
    TearDown();
    SetUp();
    Picture({"R.B"});
    MoveFinder::TemporarySwap(*registry, move);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"R.B"}));
}

TEST_F(MoveFinderTest, HintCandidatesAreTheBestMovesSharingNoPiece) {
    Picture({"GRGG", "RGRR"});
    const auto kept = MoveFinder::HintCandidates(Finder().FindMoves().ToVector());
    std::vector<Found> found;
    for (const auto& move : kept) found.push_back({move.A, move.B, move.potencial});
    EXPECT_EQ(found, (std::vector<Found>{{{1, 0}, {1, 1}, 8}, {{0, 0}, {1, 0}, 3}}));

    TearDown();
    SetUp();
    Picture({"RRGR", "BSSY"});
    const auto mixFirst = MoveFinder::HintCandidates(Finder().FindMoves().ToVector());
    ASSERT_FALSE(mixFirst.empty());
    EXPECT_EQ(mixFirst.front().potencial, 1000);
    EXPECT_TRUE(MoveFinder::HintCandidates({}).empty());
}

} // namespace
} // namespace MatchTest
