/*
 * Swaps power-ups with neighbours as a player would and follows the resulting mixes to their end.
 * The swap finds a recipe, the recipe names a mix in the test catalogue, and that mix lets its
 * leading chip decide what is struck. A colour bomb takes the partner's colour, everything, or
 * line bombs as its result, and a jumping bomb carries a copy of its partner. Pieces are recorded
 * before the swap, because their slots no longer hold them afterwards.
 */
#include "game/gameplay/mixes/MixableChipMix.h"

#include "tests/game/gameplay/BombFixture.h"

#include "framework/core/values/KRandom.h"
#include "game/board/hits/LinedBombHit.h"
#include "game/board/powerups/LinedBomb.h"
#include "game/gameplay/jumping/JumpingBomb.h"
#include "game/gameplay/nodebombs/NodeBomb.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MatchTest {
namespace {

/// The swap board with a colour bomb that mixes with chips, with itself and with line bombs.
class MixableChipMixTest : public BombFixture {
protected:
    void SetUp() override {
        BombFixture::SetUp();
        auto horizontal = Prototype<LinedBomb>("HorizontalLineBomb");
        horizontal->hit->side = Korvane::Utilities::Side::Right | Korvane::Utilities::Side::Left;
        auto vertical = Prototype<LinedBomb>("VerticalLineBomb");
        vertical->hit->side = Korvane::Utilities::Side::Top | Korvane::Utilities::Side::Bottom;
        // With no destroying delay, line bombs that go off during a mix are cleared without extra
        // waiting.
        for (const auto& bomb : {horizontal, vertical}) bomb->destroyingDelay = 0;
        // Recipes and mixes refer to content by name, so each name used by the recipes below,
        // LeadMix included, needs an entry in this catalogue.
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{
            Prototype<SlotTest::TestGenerator>("Generator"), Prototype<ChainBloker>("Chain"),
            Prototype<ThroughableBocker>("Glass"), Prototype<SlotTest::TestChip>("Chip"),
            Prototype<NodeBomb>("ColorBomb"), Prototype<JumpingBomb>("JumpingBomb"), horizontal, vertical,
            Prototype<MixableChipMix>("LeadMix")});
        Slot::ResetBaseKinds();
        mode->mixes.clear();
        // The colour bomb is named first in each recipe, yet a swap from either side works, since
        // recipes match a pair in both orders.
        for (const char* other : {"Chip", "ColorBomb", "HorizontalLineBomb", "VerticalLineBomb"})
            mode->mixes.push_back(Recipe("ColorBomb", other));
        mode->mixes.push_back(Recipe("JumpingBomb", "HorizontalLineBomb"));
        // Line bombs entering the level are collected here, including those a test places itself.
        // Tests that count the bombs made by a mix therefore clear the list after the set-up.
        field->fieldContext->onAdd.Add([this](const Korvane::ContentManager::LiveContext::Item& item) {
            if (auto bomb = std::dynamic_pointer_cast<LinedBomb>(item)) made.push_back(bomb);
        });
    }
    static std::shared_ptr<ChipMixRecipe> Recipe(std::string first, std::string second) {
        auto recipe = std::make_shared<ChipMixRecipe>();
        recipe->SetFirstChip(std::move(first));
        recipe->SetSecondChip(std::move(second));
        recipe->mix = "LeadMix";
        return recipe;
    }
    std::shared_ptr<NodeBomb> ColourBomb(int x, int y) {
        return PutPiece<NodeBomb>(x, y, "ColorBomb", ItemColorInfo::None);
    }
    std::shared_ptr<LinedBomb> LineBomb(int x, int y, ItemColorInfo colour) {
        auto bomb = PutPiece<LinedBomb>(x, y, "HorizontalLineBomb", colour);
        bomb->hit->side = Korvane::Utilities::Side::Right | Korvane::Utilities::Side::Left;
        return bomb;
    }
    // Returns the pieces standing there now, not their slots, so the list still names the same
    // pieces after they are struck. Case matters: a chained red chip shows as 'r' and is not found
    // by 'R'.
    std::vector<std::shared_ptr<SlotContent>> ContentsOf(char letter) const {
        std::vector<std::shared_ptr<SlotContent>> found;
        for (const auto& [coordinate, slot] : registry->all)
            if (Letter(slot) == letter) found.push_back(slot->currentContent);
        return found;
    }
    std::vector<std::shared_ptr<LinedBomb>> made;
};

TEST_F(MixableChipMixTest, AColourBombSwappedOntoAChipStrikesItsColourButNotTheChipItself) {
    Play({"GRBGY", "RBGRB", "YGRYG"});
    const auto bomb = ColourBomb(0, 1);
    StartAndSettle();
    // Holding the chip itself keeps its colour readable after the mix has destroyed it.
    const auto second = At(1, 1)->currentContent;
    ASSERT_EQ(Letter(At(1, 1)), 'B');
    const auto blues = ContentsOf('B');
    const auto others = ContentsOf('G');
    mode->SwapByPlayer(At(0, 1), At(1, 1));
    ASSERT_TRUE(AfterMix());
    EXPECT_EQ(bomb->targetColor, second->colorInfo());
    EXPECT_EQ(std::count(bomb->hit->targets.begin(), bomb->hit->targets.end(), At(1, 1)), 0)
        << "the second chip of the mix is gone before the targets are taken";
    // The board has three blue chips, at (1, 1), at (4, 1) and in the column x = 2. The swapped
    // one at (1, 1) is used up by the mix, so 3 - 1 = 2 slots are targets.
    EXPECT_EQ(bomb->hit->targets.size(), blues.size() - 1);
    EXPECT_TRUE(Alive(blues).empty());
    EXPECT_FALSE(bomb->IsAlive());
    // The same pieces must be alive, not merely as many green ones, so a struck and refilled slot
    // would be noticed.
    EXPECT_EQ(Alive(others), others) << "no other colour was struck";
}

TEST_F(MixableChipMixTest, AChipTakenByAMixCannotBeSwappedIntoASecondOne) {
    Play({"GRBGY", "RBGRB", "YGRYG"});
    const auto bomb = ColourBomb(1, 1);
    StartAndSettle();
    int mixes = 0;
    // Counts mixes as they enter the level, so a second one is caught even if it ends at once.
    field->fieldContext->onAdd.Add([&mixes](const Korvane::ContentManager::LiveContext::Item& item) {
        if (std::dynamic_pointer_cast<ChipMix>(item)) ++mixes;
    });
    mode->SwapByPlayer(At(1, 1), At(2, 1));
    WhileSwapping();
    ASSERT_EQ(mixes, 1);
    // The bomb still stands in its slot while its mix waits for the matching; a move at once (a bot
    // can make one in the same frame) must not mix it again.
    ASSERT_TRUE(bomb->IsAlive());
    // The neighbour at (1, 2) is a plain chip, and a recipe for colour bomb and chip exists. Only
    // the fact that the bomb is already taken can stop this second mix.
    mode->SwapByPlayer(At(1, 1), At(1, 2));
    WhileSwapping();
    EXPECT_EQ(mixes, 1);
    EXPECT_TRUE(AfterMix());
}

TEST_F(MixableChipMixTest, TwoColourBombsStrikeEveryChipWhateverItsColour) {
    Play({"GRBGY", "RBGRB", "YGRYG"});
    ColourBomb(0, 1);
    ColourBomb(1, 1);
    StartAndSettle();
    mode->SwapByPlayer(At(0, 1), At(1, 1));
    ASSERT_TRUE(AfterMix());
    // All 15 slots are empty, those of the two bombs included.
    EXPECT_EQ(Picture(), (std::vector<std::string>{".....", ".....", "....."}));
}

TEST_F(MixableChipMixTest, AColourBombWithALineBombTurnsItsTargetsIntoLineBombsOfBothDirections) {
    Play({"GRBRYRG", "YBGYBGY", "RGrGRGR"});
    const auto bomb = ColourBomb(3, 1);
    // The bomb's own generator, fixed so that its six draws give both directions.
    bomb->random(std::make_shared<Korvane::Utilities::KRandom>(99999));
    const auto line = LineBomb(4, 1, ItemColorInfo::ByID(0));
    StartAndSettle();
    // Forgets the line bomb placed above, so the list holds only bombs made by the mix.
    made.clear();
    auto reds = ContentsOf('R');
    // The line bomb is red too but is the partner in the mix, not one of the chips to be turned
    // into bombs.
    std::erase(reds, std::static_pointer_cast<SlotContent>(line));
    // The six are the plain red chips, three in each outer row. The chained 'r' is not among them,
    // so six new line bombs are expected although seven red chips are struck.
    ASSERT_EQ(reds.size(), 6u);
    mode->SwapByPlayer(At(3, 1), At(4, 1));
    ASSERT_TRUE(AfterMix(1200));
    ASSERT_EQ(made.size(), reds.size()) << "every plain red chip became a line bomb; the chained one was only struck";
    int horizontal = 0;
    for (const auto& bomb : made) {
        EXPECT_EQ(bomb->colorInfo(), ItemColorInfo::ByID(0));
        horizontal += bomb->ID() == "HorizontalLineBomb" ? 1 : 0;
        EXPECT_TRUE(bomb->ID() == "HorizontalLineBomb" || bomb->ID() == "VerticalLineBomb") << bomb->ID();
    }
    // With six bombs, one to five horizontal ones prove that both directions were drawn. All six
    // alike would fail one of the two checks.
    EXPECT_GT(horizontal, 0);
    EXPECT_LT(horizontal, static_cast<int>(made.size()));
}

TEST_F(MixableChipMixTest, AJumpingBombCarriesACopyOfTheLineBombToItsTarget) {
    Play({"GRBGY", "RBGRB", "YGRYG"});
    auto jumper = PutPiece<JumpingBomb>(0, 1, "JumpingBomb", ItemColorInfo::None);
    LineBomb(1, 1, ItemColorInfo::ByID(3));
    StartAndSettle();
    made.clear();
    mode->SwapByPlayer(At(0, 1), At(1, 1));
    ASSERT_TRUE(AfterMix());
    ASSERT_TRUE(jumper->target());
    ASSERT_TRUE(jumper->mixedChip);
    // The jumping bomb has no colour of its own, so the colour of the mix falls to the line bomb
    // and is passed on to the copy.
    EXPECT_EQ(jumper->mixedChip->colorInfo(), ItemColorInfo::ByID(3)) << "the mix colour is the line bomb's";
    EXPECT_FALSE(jumper->mixedChip->IsAlive()) << "the copy went off at the target";
    // Just one line bomb entered after the list was cleared, and it is the carried copy: the
    // partner was not placed anew and no second copy was made.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front(), jumper->mixedChip);
}

} // namespace
} // namespace MatchTest
