/*
 * Checks the life of a slot's content on a board of 3 by 3: how hits take layers and score, which
 * hits a piece ignores, and how it leaves its slot. Without fast simulation, the hit that takes
 * the last layer starts a destruction that runs on over the following frames. Until it ends, the
 * piece keeps its slot and the matching pool is not empty. The fixture logs three field events in
 * one list so that the tests can compare their order.
 */
#include "game/board/slotcontent/SlotContent.h"

#include "tests/game/board/SlotFixture.h"

#include "framework/serialization/text/Reader.h"
#include "game/board/events/PuzzleSimulation.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotTest;

class SlotContentTest : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        Board(3, 3);
        pool = MatchingPool::Get(field->fieldContext);
        pool->Open();
        field->events->onStartDestroying.Add(
            [this](std::shared_ptr<SlotContent>, std::shared_ptr<HitContext>) { told.push_back("start destroying"); });
        field->events->onSlotContentDestroyed.Add(
            [this](std::shared_ptr<SlotContent>) { told.push_back("destroyed"); });
        field->events->onSomeContentDestroyed.Add([this] { told.push_back("some destroyed"); });
    }
    std::shared_ptr<MatchingPool> pool;
    std::vector<std::string> told;
};

TEST_F(SlotContentTest, AThreeLayerPieceLosesItsLayersThenItsLife) {
    // Only the variant for one layer left exists. The first hit leaves 2 layers and finds no
    // Crack_2, so the plain effect plays; the second leaves 1 and finds Crack_1.
    RegisterBodies({Body("Crack_1")});
    const auto slot = At(1, 1);
    const auto block = Put<TestBlock>(slot, 3);
    block->layerScoreReward = 2;
    block->scoreReward = 30;
    block->layerDownEffect = "Crack";
    block->destroyingEffect = "Dust";

    EXPECT_EQ(slot->Hit(HitOf({slot}, HitReason::Matching)), 2);
    EXPECT_EQ(slot->Hit(HitOf({slot}, HitReason::Matching)), 2);
    EXPECT_EQ(block->changes, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(effects, (std::vector<std::string>{"Crack", "Crack_1"})) << "the numbered variant wins where it exists";
    EXPECT_TRUE(pool->IsEmpty());

    // Going from 3 layers to 2 and from 2 to 1 scored the layer reward of 2 each time; the last
    // hit scores the piece's own 30 instead, not 32.
    EXPECT_EQ(slot->Hit(HitOf({slot}, HitReason::Matching)), 30);
    EXPECT_TRUE(block->destroyed);
    EXPECT_EQ(slot->Hit(HitOf({slot}, HitReason::Matching)), 0) << "a piece being destroyed takes no hit";
    EXPECT_FALSE(pool->IsEmpty()) << "the destruction holds the matching open";
    // The hit has marked the piece as destroyed, but the events wait for the frames played below.
    EXPECT_TRUE(told.empty());
    for (int frame = 0; frame < 4 && block->IsAlive(); ++frame) Frame();
    EXPECT_EQ(told, (std::vector<std::string>{"start destroying", "destroyed", "some destroyed"}));
    EXPECT_EQ(effects.back(), "Dust");
    EXPECT_FALSE(block->IsAlive());
    EXPECT_EQ(slot->GetCurrentContent(), nullptr);
    EXPECT_TRUE(pool->IsEmpty());
    EXPECT_TRUE(pool->IsDirty());
}

TEST_F(SlotContentTest, ANearHitComesOncePerHitContext) {
    const auto block = Put<TestNearBlock>(At(1, 1), 3);
    block->layerScoreReward = 5;
    Put<TestChip>(At(0, 1));
    Put<TestChip>(At(1, 0));
    Put<TestChip>(At(0, 0));
    // No slot is hit by hand in this test, because building the hit already reaches the
    // neighbours. The block at (1, 1) touches (0, 1) and (1, 0), while (0, 0) is only diagonal to
    // it.
    HitOf({At(0, 1), At(1, 0), At(0, 0)}, HitReason::Matching);
    EXPECT_EQ(block->layer, 2) << "two matched chips touch it, one layer goes";
    EXPECT_EQ(gameplay->score, 5);
    // Each of these two hits fails one condition: the first is beside the block but no match, the
    // second is a match but only diagonal.
    HitOf({At(0, 1)}, HitReason::BombExplosion);
    HitOf({At(0, 0)}, HitReason::Matching);
    EXPECT_EQ(block->layer, 2) << "only matches count, and only next to it";
    Put<ChainBloker>(At(1, 0));
    HitOf({At(1, 0)}, HitReason::Matching);
    EXPECT_EQ(block->layer, 2) << "a chained slot's match does not reach it";
    // The neighbour without a chain still gets through, so the block was not simply closed to
    // further hits.
    HitOf({At(0, 1)}, HitReason::Matching);
    EXPECT_EQ(block->layer, 1);
}

TEST_F(SlotContentTest, APieceBornInTheMatchIsSparedByItsHitsButNotByThePlayer) {
    const auto chip = Put<TestChip>(At(0, 0));
    gameplay->date = 4;
    // The piece counts as born in this match because its birth date equals the current date, both
    // 4.
    chip->birthDate = 4;
    EXPECT_EQ(chip->Hit(HitOf({At(0, 0)}, HitReason::Matching)), 0);
    EXPECT_EQ(chip->Hit(nullptr), 0) << "a hit without context is no player's";
    EXPECT_FALSE(chip->destroyed);
    // A reward other than 0 lets the next result tell a hit that counted from one that was
    // ignored.
    chip->scoreReward = 7;
    EXPECT_EQ(chip->Hit(HitOf({At(0, 0)}, HitReason::Player)), 7);
    EXPECT_TRUE(chip->destroyed);
}

TEST_F(SlotContentTest, WithoutWaitsADestructionTakesOnlyTheDelaysPass) {
    // The passes after the hit until the piece has left its slot.
    struct Case {
        const char* name;
        bool fast;
        float delay;
        int passes;
    };
    const Case cases[] = {
        {"general, no delay: the clip's pass, then the ending one", false, 0.0f, 2},
        {"fast, no delay: gone inside the hit", true, 0.0f, 0},
        {"fast, a delay: its one pass", true, 0.2f, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh board, as the simulation and the pool would carry over. The pair
        // stays balanced because it runs inside the framework's own SetUp and TearDown. The event
        // log is a member that SetUp does not empty, so it is cleared by hand.
        TearDown();
        SetUp();
        told.clear();
        if (row.fast) field->SetSimulation(std::make_shared<FastForwardSimulation>());
        const auto slot = At(1, 1);
        const auto block = Put<TestBlock>(slot, 1);
        block->destroyingDelay = row.delay;
        slot->Hit(HitOf({slot}, HitReason::Matching));
        int passes = 0;
        // Life is checked before a pass is played, so a piece that is gone inside the hit counts 0
        // passes; 20 is only a limit against a piece that never goes.
        for (; passes < 20 && block->IsAlive(); ++passes) {
            EXPECT_EQ(slot->GetCurrentContent(), block) << "the piece holds its slot until it is gone";
            Frame();
        }
        EXPECT_EQ(passes, row.passes);
        // The same three events come in the same order in each row, even where the hit did
        // everything at once.
        EXPECT_EQ(told, (std::vector<std::string>{"start destroying", "destroyed", "some destroyed"}));
        EXPECT_EQ(slot->GetCurrentContent(), nullptr);
        EXPECT_TRUE(pool->IsEmpty()) << "the ticket went back";
        EXPECT_TRUE(pool->IsDirty());
    }
}

TEST_F(SlotContentTest, NoEffectSkipsThePlainChipsDestroyingEffect) {
    const auto chip = Put<TestChip>(At(0, 0));
    chip->destroyingEffect = "Pop";
    // The context is made directly because its last argument, true, asks for the hit to play no
    // effect.
    const auto hit = HitContext::Create(field->fieldContext, At(0, 0), HitReason::Matching, true);
    At(0, 0)->Hit(hit);
    for (int frame = 0; frame < 4 && chip->IsAlive(); ++frame) Frame();
    EXPECT_FALSE(chip->IsAlive());
    EXPECT_TRUE(effects.empty());
}

TEST_F(SlotContentTest, PrototypeKeysFollowTheCapabilities) {
    TestBlock block;
    block.layer = 2;
    block.layersCount = 3;
    block.scoreReward = 9;
    block.destroyingEffect = "Dust";
    const std::string text = BoardTest::Text(block);
    for (const char* key : {"\"shortName\"", "\"destroyingEffect\"", "\"scoreReward\"", "\"layer\"", "\"layersCount\"",
                            "\"layerDownEffect\"", "\"color\""})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    EXPECT_EQ(text.find("\"hitScoreReward\""), std::string::npos);
    EXPECT_EQ(BoardTest::Text(TestChip()).find("\"color\""), std::string::npos) << "a coloured piece has no tint key";

    TestBlock copy;
    // The copy starts with a delay other than 0, so the 0 at the end can only come from reading.
    copy.destroyingDelay = 0.5f;
    // The outer braces are added only when the text comes without them.
    copy.Deserialize(Korvane::Serialization::Reader(text.front() == '{' ? text : "{" + text + "}"));
    EXPECT_EQ(copy.layer, 2);
    EXPECT_EQ(copy.layersCount, 3);
    EXPECT_EQ(copy.scoreReward, 9);
    EXPECT_EQ(copy.destroyingEffect, "Dust");
    EXPECT_FLOAT_EQ(copy.destroyingDelay, 0.0f);
}

} // namespace
