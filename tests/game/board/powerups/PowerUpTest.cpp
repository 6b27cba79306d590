/*
 * Checks the bombs and the block that stops lines on a board whose chips are worth 10 points each.
 * The board tests replace a chip with a power-up, open the matching pool, hit the power-up or its
 * slot and play frames of 0.02 s. They then compare the struck slots, the score, the life of the
 * power-up and whether the pool is empty again. The serialization checks cover the order of the
 * written keys and what a copy gets back.
 */
#include "game/board/powerups/BombChipBase.h"

#include "tests/game/board/hits/HitFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/hits/BombHit.h"
#include "game/board/hits/LinedBombHit.h"
#include "game/board/powerups/BlockChipPowerUpHit.h"
#include "game/board/powerups/Bomb.h"
#include "game/board/powerups/LinedBomb.h"

#include <gtest/gtest.h>

namespace {

using namespace HitTest;
using Korvane::Utilities::Side;

class PowerUpTest : public HitFixture {
protected:
    void SetUp() override {
        HitFixture::SetUp();
        // With the same reward on each chip, the score tells how many chips a bomb destroyed.
        for (const auto& [at, slot] : registry->all)
            if (const auto chip = slot->GetContent<SlotTest::TestChip>()) chip->scoreReward = 10;
    }

    /// Takes the chip off the slot and puts the power-up there.
    template <class T> std::shared_ptr<T> PutPowerUp(int x, int y, std::int32_t reward = 0) {
        // The chip has to go first, or the slot would hold the chip and the power-up together.
        if (const auto chip = At(x, y)->GetContent<Chip>()) chip->HideAndKill();
        auto bomb = std::make_shared<T>();
        // Without a delay of its own, the frames a test plays go to the hit and its strikes.
        bomb->destroyingDelay = 0;
        // The reward has to be set before the field takes the bomb, since entering the board moves
        // it from scoreReward to scorePoints.
        bomb->scoreReward = reward;
        field->AddContent(bomb);
        At(x, y)->AddContent(bomb);
        return bomb;
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame(0.02f);
    }
};

TEST_F(PowerUpTest, APowerUpRecordsItsOverlayAndActivationAfterTheSlotContentKeys) {
    auto bomb = std::make_shared<LinedBomb>();
    bomb->overlayID = "Overlay_Line";
    bomb->SetActivationType(BombActivationType::Swap);
    bomb->hit->side = Side::Top | Side::Bottom;
    const std::string text = Korvane::Serialization::Serializator::ToRaw(
        std::static_pointer_cast<const Korvane::Serialization::ISerializable>(bomb));
    // The quotes around the key keep a short one such as "hit" from being found inside a longer
    // key.
    const auto at = [&text](const char* key) { return text.find(std::string("\"") + key + "\""); };
    EXPECT_LT(at("scoreReward"), at("overlay"));
    EXPECT_LT(at("overlay"), at("activationType"));
    EXPECT_LT(at("activationType"), at("hit"));
    const auto copy = Korvane::Serialization::Serializator::FromTextData<LinedBomb>(text);
    ASSERT_TRUE(copy && copy->hit);
    EXPECT_EQ(copy->overlayID, "Overlay_Line");
    EXPECT_EQ(copy->activationType(), BombActivationType::Swap);
    EXPECT_EQ(copy->hit->side, Side::Top | Side::Bottom);
    // With a shared hit, changing the sides of one bomb would change the other bomb too.
    EXPECT_NE(copy->hit, bomb->hit);

    struct Case {
        BombActivationType own;
        BombActivationType asked;
        bool allowed;
    };
    // The cast builds a combined value, so its row shows that the type asked for is looked up
    // inside the bomb's value and not compared for equality.
    const auto both = static_cast<BombActivationType>(3);
    for (const auto& entry : std::vector<Case>{{BombActivationType::Default, BombActivationType::Swap, false},
                                               {BombActivationType::Swap, BombActivationType::Swap, true},
                                               {BombActivationType::Swap, BombActivationType::DoubleTap, false},
                                               {both, BombActivationType::DoubleTap, true},
                                               {BombActivationType::Default, BombActivationType::Default, true}}) {
        bomb->SetActivationType(entry.own);
        EXPECT_EQ(bomb->ActivatesBy(entry.asked), entry.allowed)
            << static_cast<int>(entry.own) << " asked " << static_cast<int>(entry.asked);
    }
}

TEST_F(PowerUpTest, TheRadiusBombScoresItsRewardWithItsStrikesAndHoldsTheMatchingUntilItEnds) {
    const auto bomb = PutPowerUp<Bomb>(2, 2, 50);
    EXPECT_EQ(bomb->scoreReward, 0) << "entering the board moves the reward aside";
    EXPECT_EQ(bomb->scorePoints, 50);
    const auto pool = OpenPool();

    EXPECT_EQ(At(2, 2)->Hit(HitOf({At(2, 2)}, HitReason::Matching)), 0) << "the destroying hit scores nothing";
    // The loop stops at the first frame that scores, so the checks below still meet the bomb in
    // its pause; ten frames are the limit if no score comes.
    for (int frame = 0; frame < 10 && gameplay->score == 0; ++frame) Frames(1);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {2, 1}, {3, 1}, {3, 2}})
        EXPECT_TRUE(Struck(x, y)) << x << ", " << y;
    EXPECT_FALSE(Struck(0, 2));
    // The total also guards against a sixth chip, which the list above would not notice: it would
    // make the score 110.
    EXPECT_EQ(gameplay->score, 100) << "the reward and five chips of 10";
    EXPECT_FALSE(pool->IsEmpty()) << "the bomb pauses 0.1 s before it ends";
    EXPECT_TRUE(bomb->IsAlive());
    // Ten frames of 0.02 s are 0.2 s, twice the pause of 0.1 s.
    Frames(10);
    EXPECT_FALSE(bomb->IsAlive());
    EXPECT_TRUE(pool->IsEmpty());
    pool->Dispose();
}

TEST_F(PowerUpTest, WithoutWaitingTheRadiusBombEndsRightAfterItsStrikes) {
    // This simulation leaves out the pause, which would take five frames of 0.02 s, so two frames
    // are enough below.
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    const auto bomb = PutPowerUp<Bomb>(2, 2);
    // With distance 0 and no reward, no chip adds its 10 points and the score has to stay at 0.
    bomb->hit->distance = 0;
    const auto pool = OpenPool();
    At(2, 2)->Hit(HitOf({At(2, 2)}, HitReason::Matching));
    Frames(2);
    EXPECT_FALSE(bomb->IsAlive());
    EXPECT_TRUE(pool->IsEmpty());
    EXPECT_EQ(gameplay->score, 0) << "nothing to score, so nothing is added";
    pool->Dispose();
}

TEST_F(PowerUpTest, ALineBombStrikesItsOwnSlotOnlyWhenARainbowDestroysIt) {
    for (const HitReason reason : {HitReason::Matching, HitReason::Rainbow}) {
        const auto bomb = PutPowerUp<LinedBomb>(2, 2);
        bomb->hit->side = Side::Right | Side::Left;
        // The jelly measures strikes on the bomb's own slot: it keeps both layers after a match
        // and is down to one after a rainbow.
        const auto jelly = Put<SlotTest::TestJelly>(At(2, 2), 2);
        const auto pool = OpenPool();
        // The bomb itself is hit, so only the line may reach the jelly under it.
        bomb->Hit(HitOf({At(2, 2)}, reason));
        Frames(30);
        EXPECT_TRUE(Struck(0, 2) && Struck(1, 2) && Struck(3, 2) && Struck(4, 2));
        EXPECT_FALSE(Struck(2, 1) || Struck(2, 4));
        EXPECT_EQ(jelly->layer, reason == HitReason::Rainbow ? 1 : 2) << static_cast<int>(reason);
        EXPECT_FALSE(bomb->IsAlive());
        EXPECT_TRUE(pool->IsEmpty());
        ASSERT_EQ(bomb->GetDestroyingEffectCallbacks().size(), 1u);
        pool->Dispose();
        jelly->HideAndKill();
        // The line took the chips of this row, so the next reason needs new ones to strike. Only
        // slots without a chip are filled, which keeps a slot from holding two.
        for (int x = 0; x < 5; ++x)
            if (!At(x, 2)->GetContent<Chip>()) Put<SlotTest::TestChip>(At(x, 2));
    }
}

TEST_F(PowerUpTest, ABlockChipStopsALineAndOnlyHitsDestroyIt) {
    const auto block = PutPowerUp<BlockChipPowerUpHit>(3, 2);
    block->breakLines = true;
    EXPECT_FALSE(dynamic_cast<const IColored*>(block.get())) << "without a colour it never matches";
    const auto bomb = PutPowerUp<LinedBomb>(1, 2);
    // From (1, 2) the line runs right through (2, 2) and reaches the block at (3, 2), where it
    // ends before (4, 2).
    bomb->hit->side = Side::Right;
    const auto pool = OpenPool();
    bomb->Hit(HitOf({At(1, 2)}, HitReason::Matching));
    Frames(30);
    EXPECT_TRUE(Struck(2, 2));
    EXPECT_FALSE(block->IsAlive()) << "the breaker's own slot is struck";
    EXPECT_FALSE(Struck(4, 2)) << "nothing behind the breaker";
    pool->Dispose();

    // The block is already destroyed here, yet it can still be written; the flag comes out as a
    // quoted 1.
    const std::string text = Korvane::Serialization::Serializator::ToRaw(
        std::static_pointer_cast<const Korvane::Serialization::ISerializable>(block));
    EXPECT_NE(text.find("\"breakLines\":\"1\""), std::string::npos) << text;
}

} // namespace
