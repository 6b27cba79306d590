/*
 * Tests blocks that cover several slots of the board: how each kind loses layers or length to
 * matches beside it and to aimed hits, what it scores and emits, and when it frees its slots. A
 * table of hit sequences drives all kinds through one loop; separate tests cover the goal box,
 * placement, the keg's delayed wave, blasts and the written keys. The fixture keeps a five by five
 * board, an open matching pool and recording emitters. Destruction takes frames, so a test lets
 * the board settle before it checks that slots and pool are free.
 */
#include "framework/core/routines/CoroutineExtensions.h"
#include "game/board/bigblocks/BigBlock.h"
#include "game/board/bigblocks/HitAllBlocker.h"
#include "game/board/bigblocks/Scroller.h"
#include "game/board/hits/WaveBombHit.h"
#include "game/board/records/ContentVariables.h"

#include "tests/game/board/SlotFixture.h"
#include "tests/game/board/blocks/BlockKeys.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SlotTest;

class BesideChip final : public SimpleChip {
public:
    // Without the delay, a chip placed beside a block does not slow down a sequence when it is
    // destroyed.
    BesideChip() { destroyingDelay = 0; }
};

/// One hit of a sequence: a match in the slot at `at` (beside the block), or an explosion aimed at
/// the block's slot `at`.
struct Step {
    // True hits the slot itself; false makes a match in it, which the block feels only if the slot
    // adjoins one of its own.
    bool aimed;
    int2 at;
    // The points this step adds, not the running total.
    std::int32_t score;
    std::int32_t left; // layers or count left; -1 for a kind without either
    bool destroyed;
    std::vector<int2> covers; // the slots the block holds after the step
};

struct Sequence {
    const char* kind;
    // A function and not a block, so each block is made on the board in its turn, after the one
    // before has been cleared away.
    std::function<std::shared_ptr<BigBlock>()> make;
    std::vector<Step> steps;
};

const int2 anchor{1, 1};
// Listed in the order in which Covered() collects the slots, because the two lists are compared
// element by element.
const std::vector<int2> square = {int2(1, 1), int2(1, 2), int2(2, 1), int2(2, 2)};

class BigBlocksTest : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        Board(5, 5);
        // The pool hands out a ticket for each running destruction; Settle() and the tests read
        // from it whether any is still under way.
        pool = MatchingPool::Get(field->fieldContext);
        pool->Open();
        // Emitters note the effect's name and make no object. The animated one adds the clip
        // index, so a gold effect with index 1 ends in " 1".
        ContentEffects::SetEmitter([this](const auto&, const std::string& name, Engine::Vector2) {
            effects.push_back(name);
            return std::shared_ptr<Engine::GameObject>();
        });
        ContentEffects::SetAnimatedEmitter(
            [this](const auto&, const std::string& name, Engine::Vector2, std::int32_t clipIndex) {
                effects.push_back(name + " " + std::to_string(clipIndex));
                return std::shared_ptr<Engine::GameObject>();
            });
        field->events->OnHitUpdateGoal.Add(
            [this](std::shared_ptr<SlotContent>, std::shared_ptr<HitContext>) { ++goalHits; });
    }
    void TearDown() override {
        // The emitters capture this fixture and must be removed before it goes away.
        ContentEffects::SetEmitter({});
        ContentEffects::SetAnimatedEmitter({});
        SlotFixture::TearDown();
    }

    std::shared_ptr<BigBlock> Place(const std::shared_ptr<BigBlock>& block) {
        block->destroyingDelay = 0;
        // The anchor's position is only the starting point: a kind that is drawn from its centre
        // moves itself from there.
        block->position(At(anchor.X(), anchor.Y())->position());
        field->AddContent(block);
        At(anchor.X(), anchor.Y())->AddContent(block);
        return block;
    }

    std::vector<int2> Covered(const std::shared_ptr<BigBlock>& block) const {
        std::vector<int2> covered;
        // Searches everything in a slot, not just its current content. A block of two by two sits
        // in four slots as the same object and so yields four coordinates.
        for (const auto& [coordinate, slot] : registry->all)
            for (const auto& piece : slot->GetAllContent())
                if (piece == block) covered.push_back(coordinate);
        return covered;
    }

    /// Frames until every destruction has given its ticket back (a keg's wave takes over a second).
    void Settle() {
        // At least six frames run, even with an empty pool; after that it goes on only while
        // tickets are out. The limit of 300 ends the wait if a ticket never comes back.
        for (int frame = 0; frame < 6 || (!pool->IsEmpty() && frame < 300); ++frame) Frame();
    }

    std::shared_ptr<MatchingPool> pool;
    int goalHits = 0;
};

template <class T> std::shared_ptr<BigBlock> Make(std::function<void(T&)> setup = {}) {
    auto block = std::make_shared<T>();
    // Runs on the concrete type before the block joins the field, so layers and rewards are set by
    // the time it is placed.
    if (setup) setup(*block);
    return block;
}

std::int32_t Left(const BigBlock& block) {
    // A kind with neither interface, such as BigSimpleBlock, gives -1, which is what its steps
    // expect.
    if (const auto* layered = dynamic_cast<const ILayered*>(&block)) return layered->layer;
    if (const auto* scrolled = dynamic_cast<const IScrolled*>(&block)) return scrolled->scrollCount;
    return -1;
}

std::shared_ptr<BigBlock> MakeScroller(Side direction, std::int32_t count) {
    auto scroller = std::make_shared<Scroller>();
    ScrolledVariable row;
    // Direction and count go in through the same variable that SetupVariable() reads, not straight
    // into the scroller's fields.
    row.info = ItemScrollInfo(direction, count);
    scroller->SetupVariable(row);
    return scroller;
}

TEST_F(BigBlocksTest, EachKindTakesItsHitsInSequence) {
    const std::vector<int2> none;
    // A scroller of 3 upwards covers (1,1) to (1,3), so a match at (2,3) touches its far end. The
    // hit shortens it to (1,2), and a second match in the same slot no longer adjoins it: it
    // scores 0 and the count stays 2.
    const std::vector<Sequence> sequences = {
        {"BigLayeredBlock with 2 layers, matches beside two different slots",
         [] { return Make<BigLayeredBlock>([](auto& b) { b.layer = b.layersCount = 2; }); },
         {{false, int2(0, 1), 1, 1, false, square}, {false, int2(3, 2), 1, 0, true, square}}},
        {"BigLayeredBlock with 4 layers, a hit on each covered slot",
         [] { return Make<BigLayeredBlock>([](auto& b) { b.layer = b.layersCount = 4; }); },
         {{true, int2(1, 1), 1, 3, false, square},
          {true, int2(1, 2), 1, 2, false, square},
          {true, int2(2, 1), 1, 1, false, square},
          {true, int2(2, 2), 1, 0, true, square}}},
        {"BigLayeredBlock: a match diagonal to its corner is no match beside it",
         [] { return Make<BigLayeredBlock>([](auto& b) { b.layer = b.layersCount = 2; }); },
         {{false, int2(0, 0), 0, 2, false, square}, {false, int2(1, 0), 1, 1, false, square}}},
        {"BigSimpleBlock", [] { return Make<BigSimpleBlock>(); }, {{true, int2(2, 2), 0, -1, true, square}}},
        {"BigSimpleBlock beside, with a reward",
         [] { return Make<BigSimpleBlock>([](auto& b) { b.scoreReward = 6; }); },
         {{false, int2(2, 3), 6, -1, true, square}}},
        {"ExtendAroundBlocker with 3 layers",
         [] { return Make<ExtendAroundBlocker>([](auto& b) { b.layer = b.layersCount = 3; }); },
         {{false, int2(0, 2), 2, 2, false, square},
          {true, int2(2, 1), 2, 1, false, square},
          {true, int2(1, 2), 1, 0, true, square}}},
        {"HitAllBlocker with 2 layers",
         [] { return Make<HitAllBlocker>([](auto& b) { b.layer = b.layersCount = 2; }); },
         {{false, int2(1, 0), 1, 1, false, square}, {true, int2(2, 2), 1, 0, true, square}}},
        {"Scroller of 3 to the right",
         [] { return MakeScroller(Side::Right, 3); },
         {{false, int2(0, 1), 1, 2, false, {int2(1, 1), int2(2, 1)}},
          {true, int2(2, 1), 1, 1, false, {int2(1, 1)}},
          {true, int2(1, 1), 1, 0, true, {int2(1, 1)}}}},
        {"Scroller of 3 upwards, hit beside its far end",
         [] { return MakeScroller(Side::Top, 3); },
         {{false, int2(2, 3), 1, 2, false, {int2(1, 1), int2(1, 2)}},
          {false, int2(2, 3), 0, 2, false, {int2(1, 1), int2(1, 2)}},
          {false, int2(0, 1), 1, 1, false, {int2(1, 1)}}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.kind);
        const auto block = Place(sequence.make());
        // One board serves all sequences, so what a sequence leaves behind has to be cleared
        // before the next one starts.
        gameplay->score = 0;
        for (std::size_t index = 0; index < sequence.steps.size(); ++index) {
            const Step& step = sequence.steps[index];
            SCOPED_TRACE(index);
            const std::int32_t before = gameplay->score;
            const auto slot = At(step.at.X(), step.at.Y());
            if (step.aimed) {
                slot->HitAndScore(HitOf({slot}, HitReason::BombExplosion));
            } else {
                const auto chip = std::make_shared<BesideChip>();
                field->AddContent(chip);
                slot->AddContent(chip);
                // Making the context of a match is enough to reach the blocks beside it. The slot
                // is not hit by a call here, unlike in the branch above.
                HitOf({slot}, HitReason::Matching);
            }
            EXPECT_EQ(gameplay->score - before, step.score);
            EXPECT_EQ(Left(*block), step.left);
            EXPECT_EQ(block->destroyed, step.destroyed);
            // A destroyed block gives up its slots over the next frames, so the list of a breaking
            // step is not compared; the empty board is checked after settling.
            if (!step.destroyed) {
                EXPECT_EQ(Covered(block), step.covers);
            }
        }
        Settle();
        const bool destroyed = sequence.steps.back().destroyed;
        EXPECT_EQ(block->IsAlive(), !destroyed);
        if (destroyed) {
            EXPECT_TRUE(Covered(block).empty()) << "a broken block frees all its slots";
        }
        EXPECT_TRUE(pool->IsEmpty());
        // A block that survived its sequence is removed by hand, then so is any piece still in a
        // slot, such as the chips used for matches.
        if (!destroyed) block->HideAndKill();
        for (const auto& [coordinate, slot] : registry->all)
            for (const auto& piece : slot->GetAllContent()) piece->HideAndKill();
        Settle();
    }
}

TEST_F(BigBlocksTest, TheGoalBoxCountsEveryHitThatDoesNotBreakIt) {
    const auto box = Place(Make<ExtendAroundBlocker>([](auto& b) {
        b.layer = b.layersCount = 2;
        b.hitScoreReward = 10;
        b.hitEffect = "Sparkle";
    }));
    // 10 for a hit that does not break the box plus 1 for the layer. Hit() returns the points, so
    // no score has to be compared.
    EXPECT_EQ(At(2, 2)->Hit(HitOf({At(2, 2)}, HitReason::BombExplosion)), 11);
    EXPECT_EQ(goalHits, 1);
    EXPECT_EQ(At(1, 1)->Hit(HitOf({At(1, 1)}, HitReason::BombExplosion)), 1) << "the breaking hit gives scoreReward";
    // Still 1: the breaking hit is not reported to the goal, although the box goes on saying that
    // it is active.
    EXPECT_EQ(goalHits, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<IHitUpdateGoal>(box)->isActive());
    Settle();
    // The lost layer shows before the goal part of the same hit; the gold's clip is the layers left.
    const std::string gold = ExtendAroundBlocker::goldEffect;
    EXPECT_EQ(effects, (std::vector<std::string>{gold + " 1", "Sparkle", gold + " 0"}))
        << "every lost layer, the last one too, emits the gold";
}

TEST_F(BigBlocksTest, SquaresSitOnTheirCentreAndAtTheEdgeCoverWhatExists) {
    const auto layered = Place(Make<BigLayeredBlock>());
    const Engine::Vector2 corner = At(1, 1)->position();
    // Place() had put the block on its anchor slot; it moved itself by 0.35 on both axes to the
    // middle of its four slots.
    EXPECT_FLOAT_EQ(layered->position().x, corner.x + 0.35f);
    EXPECT_FLOAT_EQ(layered->position().y, corner.y + 0.35f);
    layered->HideAndKill();
    const auto plain = Place(Make<BigSimpleBlock>());
    EXPECT_FLOAT_EQ(plain->position().x, corner.x) << "the plain box is drawn from its anchor";
    plain->HideAndKill();

    // Not through Place(), which would use the anchor. Slot (4,4) is the board's last corner, so
    // the other three slots of the square do not exist and the block covers just one.
    const auto edge = Make<BigLayeredBlock>();
    field->AddContent(edge);
    At(4, 4)->AddContent(edge);
    EXPECT_EQ(Covered(edge), (std::vector<int2>{int2(4, 4)}));
    EXPECT_TRUE(At(4, 4)->HasBlock());
    EXPECT_TRUE(At(4, 4)->GetFallingSlots().empty());
}

/// A box that notes when it loses layers.
class NotingBlock final : public TestBlock {
public:
    void OnChangeLayer(std::int32_t layers) override {
        // The base handles the loss first; the time is then noted if the block has one, so
        // at.size() is the number of losses seen.
        TestBlock::OnChangeLayer(layers);
        if (auto own = time()) at.push_back(own->AbsoluteTime);
    }
    std::vector<float> at;
};

TEST_F(BigBlocksTest, ABreakingKegSendsItsWaveAfterItsFuseAndLeavesItsSlotsAfterTheWave) {
    const auto keg = std::static_pointer_cast<HitAllBlocker>(Place(Make<HitAllBlocker>([](auto& b) {
        // Two rings with 0.1 s between them. A ring is the larger of the two axis distances: (3,3)
        // lies two from the anchor (1,1) on both axes and is in ring 2, while (4,4) would be ring
        // 3.
        b.hit->distance = 2;
        b.hit->hitSpeed = 0.1f;
    })));
    const auto near = Put<NotingBlock>(At(0, 1), 5); // ring 1 from the keg's anchor
    const auto far = Put<NotingBlock>(At(3, 3), 5);  // ring 2
    const auto outside = Put<NotingBlock>(At(4, 4), 5);
    const float start = field->time()->AbsoluteTime;
    At(1, 1)->Hit(HitOf({At(1, 1)}, HitReason::BombExplosion));
    ASSERT_TRUE(keg->destroyed);
    std::vector<bool> heldWhenFarWasHit;
    for (int frame = 0; frame < 200 && keg->IsAlive(); ++frame) {
        // A growing list means the wave reached the far block in this very frame, which is the
        // moment to see whether the keg still holds its anchor slot.
        const std::size_t before = far->at.size();
        Frame();
        if (far->at.size() > before) heldWhenFarWasHit.push_back(At(1, 1)->GetCurrentContent() == keg);
    }
    // Both lists must hold exactly one loss before their first entries are read below.
    ASSERT_EQ(near->at.size(), 1u);
    ASSERT_EQ(far->at.size(), 1u);
    // Frame times are sums of floats, so the difference is rounded to the nearest whole frame
    // instead of being cut off.
    EXPECT_TRUE(outside->at.empty()) << "the wave reaches two rings out, no farther";
    // One frame into the destruction, 0.3 s of fuse, 0.8 s of the clip, ring 0 and its 0.1 s pause, in
    // frames of 1/60 s: a wait ends on the first frame after its time has passed, so the 1.2 s come to 75
    // frames and each pause between rings to 7.
    const int nearFrame = static_cast<int>(std::lround((near->at[0] - start) * 60));
    const int farFrame = static_cast<int>(std::lround((far->at[0] - start) * 60));
    EXPECT_EQ(nearFrame, 75);
    EXPECT_EQ(farFrame - nearFrame, 7);
    EXPECT_EQ(heldWhenFarWasHit, std::vector<bool>{true}) << "the keg holds its slots while the wave runs";
    EXPECT_FALSE(keg->IsAlive());
    // The keg is gone by now, and all four slots have to be free, not just the anchor.
    for (const int2 at : square) EXPECT_FALSE(At(at.X(), at.Y())->HasBlock());
    EXPECT_TRUE(pool->IsEmpty());
}

TEST_F(BigBlocksTest, ABlastTakesAOnceHitBlockOnceAndAnyOtherBigBlockOncePerSlot) {
    for (const bool once : {true, false}) {
        SCOPED_TRACE(once ? "keg" : "big box");
        const auto block = Place(once ? Make<HitAllBlocker>([](auto& b) { b.layer = b.layersCount = 4; })
                                      : Make<BigLayeredBlock>([](auto& b) { b.layer = b.layersCount = 4; }));
        auto wave = std::make_shared<WaveBombHit>();
        // The wave hits each slot, so the block is offered four hits. The keg takes one and goes
        // from 4 layers to 3; the big box takes all four, drops to 0 and breaks.
        wave->allSlotHit = true;
        wave->hitSpeed = 0;
        // The wave has to know its slot and field before it is prepared, and be prepared before
        // its routine runs.
        wave->Initialize(At(0, 0)->GetTempModule(), field->fieldContext);
        wave->Prepare();
        const auto routine = Korvane::Coroutines::CoroutineExtensions::Run(wave->Logic());
        // Run() may give no routine, and the frame limit keeps a wave that never ends from hanging
        // the test.
        for (int frame = 0; frame < 20 && routine && !routine->IsComplete(); ++frame) Frame();
        EXPECT_EQ(Left(*block), once ? 3 : 0);
        EXPECT_EQ(block->destroyed, !once);
        Settle();
        if (block->IsAlive()) block->HideAndKill();
        Settle();
    }
}

TEST_F(BigBlocksTest, PrototypeKeysOfEachKindInWritingOrder) {
    const std::vector<std::string> head = {"shortName",        "useGoalAni",  "miniIcon",
                                           "destroyingEffect", "scoreReward", "destroyingDelay"};
    const std::vector<std::string> layered = {"layer", "layersCount", "layerScoreReward", "layerDownEffect"};
    // Chains the lists in the order given. The result is compared as a sequence, so a key that
    // only changes its place fails too: "hit" comes after "blockingType", while the goal box
    // writes its own keys before it.
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    EXPECT_EQ(BlockTest::OwnKeys(BigLayeredBlock()), join({head, layered, {"color", "blockingType"}}));
    EXPECT_EQ(BlockTest::OwnKeys(BigSimpleBlock()), join({head, {"color", "blockingType"}}));
    EXPECT_EQ(BlockTest::OwnKeys(ExtendAroundBlocker()),
              join({head, layered, {"color", "hitScoreReward", "hitEffect", "makeGoalEffect", "blockingType"}}));
    EXPECT_EQ(BlockTest::OwnKeys(Scroller()), join({head, {"countScoreReward", "color", "blockingType"}}));
    EXPECT_EQ(BlockTest::OwnKeys(HitAllBlocker()), join({head, layered, {"color", "blockingType", "hit"}}));
}

} // namespace
