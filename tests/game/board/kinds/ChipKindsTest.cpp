/*
 * Puts single special pieces on tiny boards and checks how each kind differs from a plain chip:
 * what it turns into, what breaks it, what it remembers and which keys it writes. Pieces reach the
 * field through Put or AddContent, and several rules take effect at that moment, so the tests set
 * a piece up before it joins and read it afterwards. Breaking takes frames, so a hit is followed
 * by a few of them before the slot is looked at.
 */
#include "game/board/kinds/SimpleChip.h"

#include "tests/game/board/PieceKeys.h"
#include "tests/game/board/SlotFixture.h"

#include "game/board/kinds/BlockChip.h"
#include "game/board/kinds/ClimbBlocker.h"
#include "game/board/kinds/CoconutCandy.h"
#include "game/board/kinds/Ingredient.h"
#include "game/board/kinds/RanbomChip.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/modifiers/IngredientTarget.h"
#include "game/board/modifiers/LevelSpaceLists.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotTest;

class ChipKindsTest : public SlotFixture {
public:
    // The level-wide lists are reached through static calls and belong to no fixture, so they are
    // emptied before and after each test. Otherwise an ingredient from one test could be counted
    // in the next.
    void SetUp() override {
        SlotFixture::SetUp();
        LevelSpaceLists::Reset();
    }
    void TearDown() override {
        LevelSpaceLists::Reset();
        SlotFixture::TearDown();
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }
    // Without a delay a struck piece is gone within the four frames the tests step. The delay is
    // cleared once the piece is on its slot, before anything hits it.
    template <class T> std::shared_ptr<T> Quick(const std::shared_ptr<Slot>& slot, std::int32_t layers = 1) {
        auto piece = Put<T>(slot, layers);
        piece->destroyingDelay = 0;
        return piece;
    }
};

TEST_F(ChipKindsTest, APlainChipTakesTheLevelsChipBodyWhenTheLevelNamesOne) {
    auto script = std::make_shared<LevelScriptOrdered>();
    // The script is stored under its base type and has to be in place before a chip joins, since
    // joining is when the body name is settled.
    field->fieldContext->SetArgument<LevelScriptBase>(script);
    for (const auto& [named, expected] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {std::nullopt, "OwnBody"}, {std::string(""), "OwnBody"}, {std::string("Candy"), "Candy"}}) {
        script->chipBody = named;
        auto chip = std::make_shared<TestChip>();
        chip->bodyName("OwnBody");
        // The chip carries its own name until here, so a different name on the next line can come
        // from the level alone. A new chip is made for each row because the change lasts.
        field->AddContent(chip);
        EXPECT_EQ(chip->bodyName(), expected) << named.value_or("(none)");
    }
}

TEST_F(ChipKindsTest, AMysteryChipTurnsIntoItsHiddenPieceWhereItBrokeOrBreaksPlainWithoutOne) {
    Board(2, 1);
    const auto plain = Quick<RanbomChip>(At(0, 0));
    EXPECT_FALSE(plain->nextContent()) << "no mystery generator, nothing hidden";
    const auto mystery = Quick<RanbomChip>(At(1, 0));
    const auto hidden = std::make_shared<TestBlock>();
    mystery->nextContent(hidden);

    // Both chips get the same kind of hit, each on its own slot, so the hidden piece is the one
    // thing that makes their ends differ.
    for (const int x : {0, 1}) At(x, 0)->Hit(HitOf({At(x, 0)}, HitReason::Matching));
    Frames(4);
    EXPECT_FALSE(plain->IsAlive());
    EXPECT_FALSE(At(0, 0)->GetCurrentContent());
    EXPECT_FALSE(mystery->IsAlive());
    EXPECT_EQ(At(1, 0)->GetCurrentContent(), hidden);
    EXPECT_TRUE(hidden->IsAlive()) << "the hidden piece entered the field";
}

TEST_F(ChipKindsTest, ACoconutIsUniversalWhateverColourItsRecordGave) {
    Board(1, 1);
    auto coconut = std::make_shared<CoconutCandy>();
    // The colour is given before the piece joins the field, as a level record would do it, and
    // joining must override it.
    coconut->SetColorInfo(ItemColorInfo::ByID(3));
    field->AddContent(coconut);
    EXPECT_EQ(coconut->colorInfo().type, ItemColor::Universal);
}

TEST_F(ChipKindsTest, AClimbingBlockerRemembersTheFirstSlotItWasPutOn) {
    Board(1, 3);
    const auto climber = Quick<ClimbBlocker>(At(0, 2));
    EXPECT_TRUE(climber->remembered);
    EXPECT_EQ(climber->rememberedCoordinate, int2(0, 2));
    // The move to another slot leaves the remembered coordinate alone because the remembered flag
    // is still set. Once it is cleared below, the next slot, (0, 1), is recorded.
    At(0, 0)->AddContent(climber);
    EXPECT_EQ(climber->rememberedCoordinate, int2(0, 2)) << "falling keeps the settled row";
    climber->remembered = false;
    At(0, 1)->AddContent(climber);
    EXPECT_EQ(climber->rememberedCoordinate, int2(0, 1)) << "a cleared mark records the next slot";
}

TEST_F(ChipKindsTest, AnIngredientIgnoresHitsUntilItStandsOnATargetWhereCollectingScoresAndBreaksIt) {
    Board(2, 1);
    const auto loose = Quick<Ingredient>(At(0, 0));
    const auto home = Quick<Ingredient>(At(1, 0));
    home->scoreReward = 50;
    // The two ingredients differ in nothing that matters to IsCollected but the target on this
    // slot, so the answer depends on where the piece stands.
    Put<IngredientTarget>(At(1, 0));
    EXPECT_EQ(At(0, 0)->Hit(HitOf({At(0, 0)}, HitReason::BombExplosion)), 0);
    Frames(4);
    EXPECT_TRUE(loose->IsAlive() && !loose->destroying);
    EXPECT_FALSE(loose->IsCollected());
    EXPECT_TRUE(home->IsCollected());
    EXPECT_EQ(LevelSpaceLists::Sinkers().size(), 2u);

    // The points arrive during the call itself, before any frame is stepped. Leaving the slot and
    // the sinker list is checked after the break has run, when just the loose ingredient is still
    // listed.
    home->Collect();
    EXPECT_EQ(gameplay->score, 50);
    Frames(4);
    EXPECT_FALSE(home->IsAlive());
    EXPECT_FALSE(At(1, 0)->hasChip);
    EXPECT_EQ(LevelSpaceLists::Sinkers(), (std::vector<std::shared_ptr<Ingredient>>{loose}));
}

TEST_F(ChipKindsTest, BlockChipsBreakFromAMatchBesideThemAndLayeredOnesLoseALayer) {
    Board(3, 1);
    const auto block = Quick<BlockChip>(At(0, 0));
    Quick<TestChip>(At(1, 0));
    const auto layered = Quick<LayerBlockChip>(At(2, 0), 2);
    // The returned context is not used: making it for a match at (1, 0) is already enough to reach
    // the pieces on both sides. The layered one goes from 2 layers to 1 and stays.
    HitOf({At(1, 0)}, HitReason::Matching);
    EXPECT_TRUE(block->destroying || block->destroyed);
    EXPECT_EQ(layered->layer, 1);
    EXPECT_FALSE(layered->destroying);
    Frames(4);
    EXPECT_FALSE(At(0, 0)->hasChip) << "a block chip frees its slot when it breaks";
}

TEST_F(ChipKindsTest, OnlyColouredKindsAreColoured) {
    // Each piece is a temporary that lives to the end of its statement, so the cast is good for a
    // null check and its pointer must not be kept.
    EXPECT_TRUE(dynamic_cast<IColored*>(std::make_shared<CoconutCandy>().get()));
    EXPECT_TRUE(dynamic_cast<IColored*>(std::make_shared<ClimbBlocker>().get()));
    EXPECT_TRUE(dynamic_cast<IContentWithOverlay*>(std::make_shared<RanbomChip>().get()));
    EXPECT_FALSE(dynamic_cast<IColored*>(std::make_shared<Ingredient>().get()));
    EXPECT_FALSE(dynamic_cast<IColored*>(std::make_shared<Virus>().get()));
}

TEST_F(ChipKindsTest, ChipKindPrototypesWriteTheirKeysInOrder) {
    // These six keys open every list below, and the other lists are built by adding to them, so a
    // change in their order shows up for every kind.
    const std::vector<std::string> white = {"shortName",        "useGoalAni",  "miniIcon",
                                            "destroyingEffect", "scoreReward", "destroyingDelay"};
    auto block = white;
    block.insert(block.end(), {"color", "breakLines"});
    auto virus = block;
    virus.push_back("eating");
    auto ingredient = white;
    ingredient.push_back("color");
    auto layered = white;
    // Layered blocks cannot extend the block list: their layer keys come between the shared six
    // and the pair color and breakLines.
    layered.insert(layered.end(),
                   {"layer", "layersCount", "layerScoreReward", "layerDownEffect", "color", "breakLines"});
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<SimpleChip>()), white);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<RanbomChip>()), white);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<CoconutCandy>()), white);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<ClimbBlocker>()), white);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<BlockChip>()), block);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<Virus>()), virus);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<LayerBlockChip>()), layered);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<Ingredient>()), ingredient);
}

} // namespace
