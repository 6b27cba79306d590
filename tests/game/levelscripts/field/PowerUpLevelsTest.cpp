/*
 * Plays power-ups on shipped levels through the same swap mode a player uses. Open builds the
 * board and subscribes two recorders: made collects the IDs of power-ups that matches create, and
 * blasts keeps the hits of bomb explosions. Each test makes a known swap, checks which power-up
 * came out, sets it off with a second move, and looks at what was struck. The moves rely on the
 * fixed layouts of the level files.
 */
#include "game/levelscripts/field/BuildLevelNode.h"

#include "tests/game/levelscripts/ShippedLevelFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/pages/Page.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/field/Field.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/powerups/Bomb.h"
#include "game/board/powerups/LinedBomb.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/analysis/MatchThreeSolution.h"
#include "game/gameplay/moves/MatchThreeMove.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

// A shipped level of the power-ups, built from its file with the shipped catalogue and played
// through the swap mode without waits, as a player's moves.
class PowerUpLevelsTest : public LevelScriptTest::ShippedLevelFixture {
protected:
    void TearDown() override {
        mode.reset();
        ShippedLevelFixture::TearDown();
    }

    void Open(const std::string& id) {
        const auto script = Shipped(id);
        ASSERT_TRUE(script);
        const auto design = Korvane::Serialization::ISerializableExtensions::Clone(script->GetDesigns().front());
        space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
        space->enabled(true);
        space->context()->SetArgument<LevelScriptBase>(script);
        space->AddItem(std::make_shared<Score>());
        field = KMatchThree::Field::Create(design, space);
        field->SetSimulation(std::make_shared<FastForwardSimulation>());
        space->AddItem(field);
        const auto build = Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
        for (int frame = 0; frame < 600 && !field->IsBuilt(); ++frame) Frame();
        ASSERT_TRUE(field->IsBuilt()) << field->buildFailure.value_or("");
        mode = std::dynamic_pointer_cast<MatchThreeGameplay>(field->gameplay);
        ASSERT_TRUE(mode);
        // Both recorders are attached before Start, so nothing that happens from the first frame
        // of play is missed.
        field->events->onMatchSoultion.Add([this](const std::shared_ptr<MatchThreeSolution>& solution) {
            if (solution->bomb) made.push_back(solution->bomb->ID());
        });
        field->events->onHit.Add([this](const std::shared_ptr<HitContext>& hit) {
            if (hit->reason == HitReason::BombExplosion) blasts.push_back(hit);
        });
        field->Start();
        ASSERT_TRUE(Settle());
    }

    // Steps at least one frame before it looks, then returns as soon as the mode waits and no swap
    // is in progress. After 600 frames it gives up with false, which the callers turn into a test
    // failure.
    bool Settle() {
        for (int frame = 0; frame < 600; ++frame) {
            Frame();
            if (mode->IsWaitingForPlayerTurn() && !mode->swapping) return true;
        }
        return false;
    }

    /// Swaps the two slots as the player does and plays the turn out.
    bool Swap(int2 a, int2 b) {
        mode->SwapByPlayer(field->slots->FindSlot(a), field->slots->FindSlot(b));
        // The mode may still report waiting just after the request; without this loop Settle could
        // return before the turn began. After 30 frames it goes on anyway, so a true result does
        // not prove that a match was made, and the tests check made for that.
        for (int frame = 0; frame < 30 && mode->IsWaitingForPlayerTurn(); ++frame) Frame();
        return Settle();
    }

    /// The first power-up of the kind on the board, in registry order; none without one.
    template <class T> std::shared_ptr<T> FindPowerUp() const {
        // The cast also accepts derived kinds, so tests that care about the exact one compare IDs
        // through made.
        for (const auto& [at, slot] : field->slots->all)
            if (auto found = std::dynamic_pointer_cast<T>(slot->currentContent)) return found;
        return nullptr;
    }
    // Works only while the content sits in a slot, since it reads the slot module; ask before the
    // move that destroys the piece.
    static int2 Where(const SlotContent& content) { return content.slotModule->Center(); }
    /// The right neighbour, or the left one on the board's right edge.
    static int2 Beside(int2 at) { return at.X() < 6 ? int2(at.X() + 1, at.Y()) : int2(at.X() - 1, at.Y()); }

    /// The coordinates of the slots of a blast.
    static std::set<std::pair<int, int>> Struck(const HitContext& hit) {
        std::set<std::pair<int, int>> struck;
        // A set drops the order and the repeats of the group, so blasts compare by shape.
        for (const auto& slot : hit.group) struck.insert({slot->coordinate.X(), slot->coordinate.Y()});
        return struck;
    }
    static std::set<std::pair<int, int>> Column(int x, int height) {
        std::set<std::pair<int, int>> column;
        // Column(2, 7) gives (2,0) to (2,6).
        for (int y = 0; y < height; ++y) column.insert({x, y});
        return column;
    }

    std::shared_ptr<MatchThreeGameplay> mode;
    std::vector<std::string> made;
    std::vector<std::shared_ptr<HitContext>> blasts;
};

TEST_F(PowerUpLevelsTest, ARowOfFourLeavesALineBombThatASwapSetsOff) {
    Open("6");
    ASSERT_TRUE(Swap(int2(3, 1), int2(3, 2)));
    ASSERT_EQ(made, std::vector<std::string>{"VerticalLineBomb"}) << "a row of four makes a column striker";
    const auto bomb = FindPowerUp<LinedBomb>();
    ASSERT_TRUE(bomb);
    EXPECT_EQ(Where(*bomb), int2(3, 1)) << "the bomb takes the place of the swapped chip";
    EXPECT_TRUE(blasts.empty());

    ASSERT_TRUE(Swap(int2(3, 1), int2(2, 1)));
    EXPECT_FALSE(bomb->IsAlive());
    ASSERT_FALSE(blasts.empty());
    // The bomb went off in the slot it was swapped into, striking that whole column.
    EXPECT_EQ(Struck(*blasts.front()), Column(2, 7));
}

TEST_F(PowerUpLevelsTest, ACrossOfFiveLeavesARadiusBombThatASwapSetsOff) {
    Open("7");
    ASSERT_TRUE(Swap(int2(3, 3), int2(3, 4)));
    ASSERT_EQ(made, std::vector<std::string>{"RadiusBomb"});
    const auto bomb = FindPowerUp<Bomb>();
    ASSERT_TRUE(bomb);
    // The bomb will stand here after the swap, so the blast is measured from this slot and not
    // from where it was made.
    const int2 target = Beside(Where(*bomb));

    ASSERT_TRUE(Swap(Where(*bomb), target));
    EXPECT_FALSE(bomb->IsAlive());
    ASSERT_FALSE(blasts.empty());
    std::set<std::pair<int, int>> square;
    // The square is cut at coordinates 0 and 6: a target at (6,3) gives x 5 to 6 and y 2 to 4, so
    // six slots.
    for (int x = std::max(0, target.X() - 1); x <= std::min(6, target.X() + 1); ++x)
        for (int y = std::max(0, target.Y() - 1); y <= std::min(6, target.Y() + 1); ++y) square.insert({x, y});
    EXPECT_EQ(Struck(*blasts.front()), square) << "the 3 x 3 square around the slot it was swapped into";
}

TEST_F(PowerUpLevelsTest, AColumnOfFourLeavesARowStrikerThatAMatchSetsOff) {
    Open("8");
    ASSERT_TRUE(Swap(int2(2, 3), int2(3, 3)));
    ASSERT_EQ(made, std::vector<std::string>{"HorizontalLineBomb"});
    const auto bomb = FindPowerUp<LinedBomb>();
    ASSERT_TRUE(bomb);

    // The first swap of two other chips whose match takes the bomb in.
    std::optional<MatchThreeMove> found;
    for (const auto& [at, slot] : field->slots->all) {
        // Looking only one step up in x and in y covers each pair of neighbours once.
        for (const int2 other : {int2(at.X() + 1, at.Y()), int2(at.X(), at.Y() + 1)}) {
            const auto neighbour = field->slots->FindSlot(other);
            // Pairs with the bomb are left out, because swapping it would set it off directly and
            // not through a match. A coordinate without a slot is passed over, and once a move is
            // found the rest is skipped.
            if (found || !neighbour || slot->currentContent == bomb || neighbour->currentContent == bomb) continue;
            MatchThreeMove move{at, other, nullptr, 0};
            // The move is tried on the board and undone by a second TemporarySwap with the same
            // move, so the next pair meets the original layout.
            mode->TemporarySwap(move);
            for (const auto& solution : mode->FindSolutions())
                if (std::find(solution->contents.begin(), solution->contents.end(), bomb) != solution->contents.end())
                    found = move;
            mode->TemporarySwap(move);
        }
    }
    ASSERT_TRUE(found) << "the board after the first move has a match for the bomb";
    // The row is read now, since the bomb may no longer have a slot to ask once it is struck.
    const int row = Where(*bomb).Y();
    // Clears hits from the first turn, so a matching row can come only from this one.
    blasts.clear();
    ASSERT_TRUE(Swap(found->A, found->B));
    EXPECT_FALSE(bomb->IsAlive());
    ASSERT_FALSE(blasts.empty());
    std::set<std::pair<int, int>> wholeRow;
    for (int x = 0; x < 7; ++x) wholeRow.insert({x, row});
    // The bomb's hit need not be the first, as the turn may bring other explosions, so one match
    // among them is enough.
    EXPECT_TRUE(std::any_of(blasts.begin(), blasts.end(), [&](const auto& hit) { return Struck(*hit) == wholeRow; }))
        << "the bomb struck its whole row";
}

TEST_F(PowerUpLevelsTest, ARowOfFiveLeavesAColourBombThatClearsTheColourItIsSwappedWith) {
    Open("8");
    // The bottom row holds two and two of one colour around a gap that the chip above it fills.
    ASSERT_TRUE(Swap(int2(2, 1), int2(2, 0)));
    ASSERT_EQ(made, std::vector<std::string>{"ColorBomb"});
    const auto bomb = field->slots->FindSlot(int2(2, 0))->currentContent;
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->ID(), "ColorBomb") << "the bomb takes the place of the swapped chip";

    const int2 partner(2, 1);
    const auto partnerChip = field->slots->FindSlot(partner)->currentContent;
    ASSERT_TRUE(partnerChip);
    const ItemColorInfo colour = partnerChip->colorInfo();
    ASSERT_EQ(colour.type, ItemColor::Known);
    // Chips are collected before the swap, and the shared pointers keep them readable after they
    // leave the board.
    std::vector<std::shared_ptr<SlotContent>> sameColour;
    std::int32_t otherColours = 0;
    for (const auto& [at, slot] : field->slots->all) {
        const auto chip = slot->currentContent;
        if (!chip || chip == bomb) continue;
        if (chip->colorInfo().type == ItemColor::Known && chip->colorInfo().ID == colour.ID) {
            sameColour.push_back(chip);
        } else {
            ++otherColours;
        }
    }
    // An empty list would let the loop over the struck chips pass without testing anything.
    ASSERT_FALSE(sameColour.empty());
    ASSERT_GT(otherColours, 0);

    ASSERT_TRUE(Swap(int2(2, 0), partner));
    EXPECT_FALSE(bomb->IsAlive());
    for (const auto& chip : sameColour) EXPECT_FALSE(chip->IsAlive()) << "every chip of the partner's colour is struck";
    std::int32_t survivors = 0;
    for (const auto& [at, slot] : field->slots->all)
        if (const auto& chip = slot->currentContent)
            if (chip->IsAlive() && chip->colorInfo().type == ItemColor::Known && chip->colorInfo().ID != colour.ID)
                ++survivors;
    EXPECT_GT(survivors, 0) << "chips of the other colours stay";
}

} // namespace
