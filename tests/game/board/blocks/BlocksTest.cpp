/*
 * Drives the block kinds through matches and explosions on a 3x3 board and checks what they score,
 * when they break and what they write when serialized. A test places a block with Place and hits
 * it, either by matching a chip in the slot to its left or by aiming at its own slot. Score,
 * layers and the destroyed flag are read right after a hit, while leaving the slot and returning
 * the pool ticket are read after Settle has let some frames pass. The tests share the fixture's
 * field, so a block has to be gone from a slot before the next one is placed there.
 */
#include "game/board/blocks/LayoutBlock.h"
#include "game/board/blocks/PermanentBlock.h"
#include "game/board/blocks/SimpleBlock.h"
#include "game/board/blocks/SpreadBlocker.h"

#include "tests/game/board/SlotFixture.h"
#include "tests/game/board/blocks/BlockKeys.h"

#include "framework/serialization/text/Reader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace SlotTest;

/// A chip of a known colour, to match beside a block.
class ColourChip final : public SimpleChip {
public:
    // With no delay the chip's destruction fits into the few frames that Settle runs.
    ColourChip() { destroyingDelay = 0; }
};

/// How a step of a sequence reaches the block at (1, 1).
enum class Way {
    Beside,      // a match of colour 0 in the slot to its left
    BesideOther, // a match of colour 1 in the slot to its left
    Aimed,       // an explosion aimed at its slot
};

// The expected outcome of one hit. The steps of a sequence act on the same block, so the order in
// the list matters.
struct Step {
    Way way;
    // Points gained by this step alone, not the running total: the test subtracts the score it
    // read before the hit.
    std::int32_t score;
    std::int32_t layers; // layers left after the step; -1 for a kind without layers
    bool destroyed;
};

// One block kind with the hits it takes. The block comes from a factory, so it is built only when
// its sequence runs.
struct Sequence {
    const char* kind;
    std::function<std::shared_ptr<Block>()> make;
    std::vector<Step> steps;
};

class BlocksTest : public SlotFixture {
protected:
    // The base set-up comes first, because the pool is taken from the field's context. It is
    // opened here so that the tests can check with IsEmpty that no destruction is left pending in
    // it.
    void SetUp() override {
        SlotFixture::SetUp();
        Korvane::TypeRegistry::Instance().Register<ColourChip, SimpleChip>("Test.ColourChip");
        Board(3, 3);
        pool = MatchingPool::Get(field->fieldContext);
        pool->Open();
    }

    // Puts the block on the field and then in the slot. Its delay is cleared for the same reason
    // as the chip's: a break must be over when Settle returns.
    std::shared_ptr<Block> Place(const std::shared_ptr<Block>& block, const std::shared_ptr<Slot>& slot) {
        block->destroyingDelay = 0;
        field->AddContent(block);
        slot->AddContent(block);
        return block;
    }

    // Names only the left slot in the hit; a block at (1, 1) is reached as its neighbour. Nothing
    // is returned, so a caller has to compare gameplay->score before and after.
    void MatchBeside(int colour) {
        const auto chip = std::make_shared<ColourChip>();
        chip->SetColorInfo(ItemColorInfo::ByID(colour));
        field->AddContent(chip);
        At(0, 1)->AddContent(chip);
        HitOf({At(0, 1)}, HitReason::Matching);
    }

    // Runs a fixed number of frames instead of waiting for the block to vanish, so a block that
    // should survive also gets the time in which it could have broken.
    void Settle() {
        for (int frame = 0; frame < 6; ++frame) Frame();
    }

    std::shared_ptr<MatchingPool> pool;
};

// Builds a block of kind T. Layers are set only for kinds that have them, and 0 keeps the kind's
// own defaults. The current layer and the layer count get the same value, so the block starts
// whole. The setup runs last and can therefore override anything set before it.
template <class T> std::shared_ptr<Block> Make(std::int32_t layers = 0, std::function<void(T&)> setup = {}) {
    auto block = std::make_shared<T>();
    if constexpr (std::is_base_of_v<ILayered, T>)
        if (layers > 0) block->layer = block->layersCount = layers;
    if (setup) setup(*block);
    return block;
}

// Covers how the kinds differ: some react to a match beside them, DistroyableBlock only to the
// aimed hit, and LayoutBlock to neither. Steps that expect a score of 0 matter as much as the
// others, since they show which hits are ignored.
TEST_F(BlocksTest, EachKindTakesItsHitsInSequence) {
    const std::vector<Sequence> sequences = {
        {"SimpleBlock with 3 layers",
         [] { return Make<SimpleBlock>(3); },
         {{Way::Beside, 1, 2, false}, {Way::Aimed, 1, 1, false}, {Way::BesideOther, 1, 0, true}}},
        {"SimpleBlock with rewards",
         [] {
             // With 2 layers the first hit pays the layer reward of 4 and the breaking hit pays 30
             // instead of it, not 34. A third hit on the broken block pays nothing.
             return Make<SimpleBlock>(2, [](SimpleBlock& b) {
                 b.layerScoreReward = 4;
                 b.scoreReward = 30;
             });
         },
         {{Way::Aimed, 4, 1, false}, {Way::Aimed, 30, 0, true}, {Way::Aimed, 0, 0, true}}},
        {"ColoredSimpleBlock of colour 0",
         [] {
             // A match counts only in the block's own colour, so colour 1 leaves both layers and
             // colour 0 takes one. The explosion has no colour to compare and takes the last.
             return Make<ColoredSimpleBlock>(2, [](ColoredSimpleBlock& b) { b.SetColorInfo(ItemColorInfo::ByID(0)); });
         },
         {{Way::BesideOther, 0, 2, false}, {Way::Beside, 1, 1, false}, {Way::Aimed, 1, 0, true}}},
        {"DistroyableBlock",
         [] { return Make<DistroyableBlock>(); },
         {{Way::Beside, 0, -1, false}, {Way::BesideOther, 0, -1, false}, {Way::Aimed, 1, -1, true}}},
        {"LayoutBlock",
         [] { return Make<LayoutBlock>(); },
         {{Way::Beside, 0, -1, false}, {Way::Aimed, 0, -1, false}, {Way::Aimed, 0, -1, false}}},
        {"PermanentBlock",
         [] { return Make<PermanentBlock>(0, [](PermanentBlock& b) { b.hitScoreReward = 5; }); },
         {{Way::Beside, 5, -1, false}, {Way::Aimed, 5, -1, false}, {Way::BesideOther, 5, -1, false}}},
        {"SpreadBlocker",
         [] { return Make<SpreadBlocker>(); },
         {{Way::BesideOther, 0, -1, true}, {Way::Aimed, 0, -1, true}}},
        {"SpreadBlocker with a reward",
         [] { return Make<SpreadBlocker>(0, [](SpreadBlocker& b) { b.scoreReward = 9; }); },
         {{Way::Aimed, 9, -1, true}}},
    };
    // The sequences share the slot at (1, 1), so each pass has to end with that slot empty.
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.kind);
        const auto slot = At(1, 1);
        const auto block = Place(sequence.make(), slot);
        gameplay->score = 0;
        for (std::size_t index = 0; index < sequence.steps.size(); ++index) {
            const Step& step = sequence.steps[index];
            SCOPED_TRACE(index);
            const std::int32_t before = gameplay->score;
            if (step.way == Way::Aimed)
                slot->HitAndScore(HitOf({slot}, HitReason::BombExplosion));
            else
                MatchBeside(step.way == Way::Beside ? 0 : 1);
            EXPECT_EQ(gameplay->score - before, step.score);
            // Kinds without layers skip this check, so the -1 in their steps is never compared
            // with anything.
            if (const auto* layered = dynamic_cast<const ILayered*>(block.get())) {
                EXPECT_EQ(layered->layer, step.layers);
            }
            // The flag is read straight after the hit, before a frame has passed; whether the
            // block is really gone is checked after Settle.
            EXPECT_EQ(block->destroyed, step.destroyed);
        }
        Settle();
        // The last step decides for the whole sequence, as a broken block stays broken under later
        // hits.
        const bool destroyed = sequence.steps.back().destroyed;
        EXPECT_EQ(block->IsAlive(), !destroyed);
        EXPECT_EQ(slot->GetCurrentContent() == block, !destroyed);
        EXPECT_EQ(slot->HasBlock(), !destroyed) << "a broken block frees its slot for falling";
        EXPECT_TRUE(pool->IsEmpty()) << "every destruction gave its ticket back";
        // A surviving block is taken away by hand, and the frames after it let it leave before the
        // next kind is placed.
        if (!destroyed) block->HideAndKill();
        Settle();
    }
}

// The block is bound to a goal by its ID. Hits score 3 and are reported to the goal until
// onEndGoal comes with exactly that ID.
TEST_F(BlocksTest, APermanentBlockSwitchesOffOnlyWhenItsOwnGoalEnds) {
    const auto block = std::static_pointer_cast<PermanentBlock>(
        Place(Make<PermanentBlock>(0, [](PermanentBlock& b) { b.hitScoreReward = 3; }), At(1, 1)));
    block->ID("GoldTile");
    int goalHits = 0;
    field->events->OnHitUpdateGoal.Add([&](std::shared_ptr<SlotContent> piece, std::shared_ptr<HitContext>) {
        EXPECT_EQ(piece, block);
        ++goalHits;
    });
    // Hit returns the points directly, so the two active hits are checked without reading
    // gameplay->score.
    EXPECT_EQ(At(1, 1)->Hit(HitOf({At(1, 1)}, HitReason::Matching)), 3);
    field->events->onEndGoal.Invoke("Crate");
    EXPECT_TRUE(block->isActive()) << "another goal's end changes nothing";
    EXPECT_EQ(At(1, 1)->Hit(HitOf({At(1, 1)}, HitReason::BombExplosion)), 3);
    EXPECT_EQ(goalHits, 2);

    field->events->onEndGoal.Invoke("GoldTile");
    EXPECT_FALSE(block->isActive());
    // Both ways of reaching the block are tried once the goal is over: the match beside it shows
    // in gameplay->score, the direct hit in its return value.
    gameplay->score = 0;
    MatchBeside(0);
    EXPECT_EQ(At(1, 1)->Hit(HitOf({At(1, 1)}, HitReason::BombExplosion)), 0);
    EXPECT_EQ(gameplay->score, 0);
    EXPECT_EQ(goalHits, 2) << "an ended goal hears no more hits";
    EXPECT_TRUE(block->IsAlive());
    EXPECT_EQ(At(1, 1)->GetCurrentContent(), block) << "it never breaks";
}

/// A stand-in for the field's spreading-blocker reaction, under its class name.
class TestSpreadReaction final : public LevelContent, public ISpreadBlockerReaction {
public:
    std::type_index GetContentBaseType() const override { return typeid(TestSpreadReaction); }
    void MarkHit() override { ++hits; }
    int hits = 0;
};

// The case without a registered reaction has to come first, because the test does not take the
// registration back afterwards.
TEST_F(BlocksTest, SpreadBlockersShareTheFieldsReactionAndMarkItWhenOneBreaks) {
    auto lonely = Place(Make<SpreadBlocker>(), At(2, 2));
    EXPECT_EQ(std::static_pointer_cast<SpreadBlocker>(lonely)->reaction, nullptr)
        << "without the reaction's class there is nothing to make";
    lonely->HideAndKill();

    Korvane::TypeRegistry::Instance().Register<TestSpreadReaction, LevelContent>(SpreadBlocker::reactionType);
    const auto first = std::static_pointer_cast<SpreadBlocker>(Place(Make<SpreadBlocker>(), At(1, 1)));
    // This block stands diagonally to (0, 1), so the match there reaches the first block and
    // leaves this one alone.
    const auto second = std::static_pointer_cast<SpreadBlocker>(Place(Make<SpreadBlocker>(), At(1, 2)));
    const auto reaction = std::dynamic_pointer_cast<TestSpreadReaction>(first->reaction);
    ASSERT_NE(reaction, nullptr);
    EXPECT_EQ(second->reaction, first->reaction) << "one reaction per field";
    EXPECT_EQ(field->fieldContext->GetAll<TestSpreadReaction>().size(), 1u);

    MatchBeside(0);
    EXPECT_EQ(reaction->hits, 0) << "the flag goes up when the destruction plays, not at the hit";
    Settle();
    EXPECT_EQ(reaction->hits, 1);
    EXPECT_FALSE(first->IsAlive());
    EXPECT_TRUE(second->IsAlive());
}

TEST_F(BlocksTest, PrototypeKeysOfEachKindInWritingOrder) {
    // The key groups that several kinds share, in writing order. A kind's list joins the groups it
    // has and adds its own keys at the end.
    const std::vector<std::string> head = {"shortName", "useGoalAni", "miniIcon"};
    const std::vector<std::string> destroyable = {"destroyingEffect", "scoreReward", "destroyingDelay"};
    const std::vector<std::string> layered = {"layer", "layersCount", "layerScoreReward", "layerDownEffect"};
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* kind;
        std::shared_ptr<Block> block;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {"SimpleBlock", std::make_shared<SimpleBlock>(),
         join({head, destroyable, layered, {"color", "breakLines", "blockingType"}})},
        {"ColoredSimpleBlock", std::make_shared<ColoredSimpleBlock>(),
         join({head, destroyable, layered, {"breakLines", "blockingType"}})},
        {"DistroyableBlock", std::make_shared<DistroyableBlock>(),
         join({head, destroyable, {"color", "blockingType"}})},
        {"LayoutBlock", std::make_shared<LayoutBlock>(), join({head, {"color", "blockingType", "slotRenderer"}})},
        {"PermanentBlock", std::make_shared<PermanentBlock>(),
         join({head, {"color", "breakLines", "hitScoreReward", "hitEffect", "makeGoalEffect", "blockingType"}})},
        {"SpreadBlocker", std::make_shared<SpreadBlocker>(),
         join({head, destroyable, {"color", "breakLines", "blockingType", "eating"}})},
    };
    for (const Case& c : cases) EXPECT_EQ(BlockTest::OwnKeys(*c.block), c.keys) << c.kind;

    // A round trip with values set on purpose, including the nested "eating" block, whose inner
    // keys OwnKeys does not look into.
    SpreadBlocker spread;
    spread.blockingType = BlockingType::Hole;
    spread.eating->radius = 1.5f;
    spread.eating->force = 2;
    SpreadBlocker copy;
    const std::string text = BoardTest::Text(spread);
    // The text can come without outer braces, which OwnKeys relies on when it takes keys at depth
    // 0. The reader gets a whole object, so they are added when absent.
    copy.Deserialize(Korvane::Serialization::Reader(text.front() == '{' ? text : "{" + text + "}"));
    EXPECT_EQ(copy.blockingType, BlockingType::Hole);
    EXPECT_FLOAT_EQ(copy.eating->radius, 1.5f);
    EXPECT_FLOAT_EQ(copy.eating->force, 2);
}

// The number beside each type is the row a chip in the top slot falls to. A hole lets it pass to
// row 0, a top block lets it into the block's own row 1, and -1 stands for no target.
TEST_F(BlocksTest, TheBlockingTypeDecidesWhetherChipsFallThroughOrInto) {
    // A column of three: a chip on top, the block in the middle, the bottom slot empty.
    for (const auto& [type, target] : std::vector<std::pair<BlockingType, int>>{
             {BlockingType::Obstacle, -1}, {BlockingType::Hole, 0}, {BlockingType::Top, 1}}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto block = std::make_shared<SimpleBlock>();
        block->blockingType = type;
        Place(block, At(1, 1));
        // The bake comes after the block is placed, so that the falling targets are found with the
        // block in the way.
        registry->Bake(false);
        const auto falling = At(1, 2)->GetFallingSlots();
        if (target < 0)
            EXPECT_TRUE(falling.empty());
        else
            EXPECT_EQ(falling, (std::vector<std::shared_ptr<Slot>>{At(1, target)}));
        block->HideAndKill();
    }
}

} // namespace
