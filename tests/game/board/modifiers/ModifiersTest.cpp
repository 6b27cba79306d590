/*
 * Checks the pieces that lie over or under a chip in a slot: jelly, chain, see-through layer and
 * ingredient target. Each test builds a small board, puts pieces into slots, sends hits through
 * Slot::Hit or a matching hit beside the slot, and reads the layers left. Destruction runs over
 * frames, so tests that look at a slot after a break first step a few of them. The renderer maker
 * and the level space lists are static state shared by all tests, so the fixture resets them.
 */
#include "game/board/modifiers/Jelly.h"

#include "tests/game/board/PieceKeys.h"
#include "tests/game/board/SlotFixture.h"

#include "game/board/kinds/BlockChip.h"
#include "game/board/kinds/CoconutCandy.h"
#include "game/board/kinds/Ingredient.h"
#include "game/board/modifiers/IngredientTarget.h"
#include "game/board/modifiers/LevelSpaceLists.h"

#include <gtest/gtest.h>

namespace {

using namespace SlotTest;

// A shared see-through renderer that remembers every redraw.
class RecordingRenderer final : public IThroughableRenderer {
public:
    // Appends each call's full coordinate list, so the last entry shows what the renderer draws
    // now and the earlier ones show how it got there.
    void Rebuild(const std::vector<int2>& coordinates) override { drawn.push_back(coordinates); }
    std::vector<std::vector<int2>> drawn;
};

class ModifiersTest : public SlotFixture {
public:
    void SetUp() override {
        SlotFixture::SetUp();
        LevelSpaceLists::Reset();
    }
    // The maker set by a test captures that test's locals by reference; leaving it in place would
    // let a later test call into variables that no longer exist.
    void TearDown() override {
        ThroughableBocker::SetRendererMaker({});
        LevelSpaceLists::Reset();
        SlotFixture::TearDown();
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }
    // Puts a piece with the given layers and no destroying delay, so a broken piece is gone within
    // the few frames the tests step.
    template <class T> std::shared_ptr<T> Quick(const std::shared_ptr<Slot>& slot, std::int32_t layers = 1) {
        auto piece = Put<T>(slot, layers);
        piece->destroyingDelay = 0;
        return piece;
    }
};

TEST_F(ModifiersTest, JellyLosesALayerUnderEveryChipKindThatIsNeitherLayeredNorNearHit) {
    // One chip kind lying over a two-layer jelly: 1 means the hit went through to the jelly, 2
    // means the chip kept it away.
    struct Row {
        const char* kind;
        std::function<std::shared_ptr<SlotContent>(ModifiersTest&, const std::shared_ptr<Slot>&)> chip;
        std::int32_t jellyAfter;
    };
    const std::vector<Row> rows = {
        {"plain chip", [](ModifiersTest& t, const auto& slot) { return t.Quick<TestChip>(slot); }, 1},
        {"coconut", [](ModifiersTest& t, const auto& slot) { return t.Quick<CoconutCandy>(slot); }, 1},
        {"ingredient", [](ModifiersTest& t, const auto& slot) { return t.Quick<Ingredient>(slot); }, 1},
        {"block chip", [](ModifiersTest& t, const auto& slot) { return t.Quick<BlockChip>(slot); }, 2},
        {"layer block chip", [](ModifiersTest& t, const auto& slot) { return t.Quick<LayerBlockChip>(slot, 2); }, 2},
    };
    Board(static_cast<int>(rows.size()), 1);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto slot = At(static_cast<int>(index), 0);
        // Two layers, so that a hit that gets through leaves a living jelly to read: 2 - 1 = 1.
        // With one layer the jelly would break instead.
        const auto jelly = Quick<Jelly>(slot, 2);
        rows[index].chip(*this, slot);
        slot->Hit(HitOf({slot}, HitReason::BombExplosion));
        EXPECT_EQ(jelly->layer, rows[index].jellyAfter) << rows[index].kind;
    }
}

TEST_F(ModifiersTest, AJellyLosesItsLastLayerAndLeavesTheSlotAtOnce) {
    Board(1, 1);
    const auto slot = At(0, 0);
    const auto jelly = Quick<Jelly>(slot, 1);
    EXPECT_EQ(slot->Hit(HitOf({slot}, HitReason::Matching)), 1) << "a jelly's last layer is worth its reward";
    // Even with no delay the removal takes place during frame updates, not inside Hit.
    Frames(3);
    EXPECT_TRUE(slot->GetAllContent<SlotModifier>().empty());
    EXPECT_FALSE(jelly->IsAlive());
}

TEST_F(ModifiersTest, AChainOfTwoLayersTakesTwoHitsAndHoldsItsChipUntilItBreaks) {
    Board(1, 2);
    const auto slot = At(0, 0);
    const auto chip = Quick<TestChip>(slot);
    const auto chain = Quick<ChainBloker>(slot, 2);
    EXPECT_TRUE(slot->IsChained());
    EXPECT_FALSE(slot->GetGravityChip()) << "a chained chip does not fall";
    // The falling slots are worked out by this call, so it has to come after the chain was put in
    // place for the slot above to take the chain into account.
    At(0, 1)->CalculateFallingSlot();
    EXPECT_TRUE(At(0, 1)->GetFallingSlots().empty()) << "nothing falls into a chained slot";

    // The first hit takes the chain from 2 to 1, and a chain with a layer left still holds the
    // chip. The second breaks it.
    slot->Hit(HitOf({slot}, HitReason::Matching));
    EXPECT_EQ(chain->layer, 1);
    EXPECT_TRUE(slot->IsChained());
    slot->Hit(HitOf({slot}, HitReason::Matching));
    Frames(3);
    EXPECT_FALSE(slot->IsChained()) << "the broken chain frees the slot";
    // Both hits were used up by the chain, including the one that broke it, so the chip must not
    // have started its own destruction.
    EXPECT_TRUE(chip->IsAlive() && !chip->destroying) << "the chip under the chain is never hit";
    EXPECT_EQ(slot->GetGravityChip(), chip);
}

TEST_F(ModifiersTest, ASeeThroughLayerBlocksThePlayerAndAMatchBesideItHitsItOnce) {
    Board(2, 1);
    const auto covered = At(0, 0);
    Quick<TestChip>(covered);
    const auto glass = Quick<ThroughableBocker>(covered, 2);
    EXPECT_FALSE(covered->IsInteractable());
    EXPECT_TRUE(At(1, 0)->IsInteractable());

    Quick<TestChip>(At(1, 0));
    // No slot is hit here: making the matching hit is enough to reach the neighbours. The layer
    // goes from 2 to 1, once for the whole match.
    HitOf({At(1, 0)}, HitReason::Matching);
    EXPECT_EQ(glass->layer, 1) << "one match beside it is one near hit";
}

TEST_F(ModifiersTest, SeeThroughLayersOfOneRendererShareItAndABrokenOneLeavesIt) {
    int made = 0;
    auto renderer = std::make_shared<RecordingRenderer>();
    // Returns the same recorder on each call and counts the calls, so the count shows whether the
    // two layers asked for one renderer or for one each.
    ThroughableBocker::SetRendererMaker([&](const auto&, const std::string& name) {
        ++made;
        EXPECT_EQ(name, "Glass");
        return renderer;
    });
    Board(3, 1);
    std::vector<std::shared_ptr<ThroughableBocker>> layers;
    for (const int x : {0, 2}) {
        // Built by hand because the renderer's name has to be set before the layer joins the field
        // and its slot; a helper that puts the piece first would leave it unnamed at that moment.
        auto layer = std::make_shared<ThroughableBocker>();
        layer->slotRenderer = "Glass";
        layer->destroyingDelay = 0;
        field->AddContent(layer);
        At(x, 0)->AddContent(layer);
        layers.push_back(layer);
    }
    EXPECT_EQ(made, 1);
    ASSERT_FALSE(renderer->drawn.empty());
    // The last redraw lists both layers, so the second one joined the existing renderer and caused
    // it to draw again. The slot between them has no layer and does not appear.
    EXPECT_EQ(renderer->drawn.back(), (std::vector<int2>{int2(0, 0), int2(2, 0)}));

    At(0, 0)->Hit(HitOf({At(0, 0)}, HitReason::BombExplosion));
    Frames(3);
    // The broken layer has to take itself off the shared list; otherwise the renderer would go on
    // drawing glass over a slot that is open.
    EXPECT_EQ(renderer->drawn.back(), (std::vector<int2>{int2(2, 0)}));
    EXPECT_FALSE(At(0, 0)->HasThroughableTopLayer());
}

TEST_F(ModifiersTest, AnIngredientTargetReachesFurtherDownThanItsSlotAndIgnoresHits) {
    Board(1, 1);
    const auto slot = At(0, 0);
    EXPECT_FLOAT_EQ(slot->GetRect().yMin(), 0.0f);
    const auto target = Put<IngredientTarget>(slot);
    // The slot spans 0 to 0.7 with its centre at 0.35. The target reaches 0.525 below that centre,
    // which puts the lower edge at -0.175, while the upper edge stays at 0.7.
    EXPECT_FLOAT_EQ(slot->GetRect().yMin(), 0.35f - 0.525f);
    EXPECT_FLOAT_EQ(slot->GetRect().yMax(), 0.7f);
    EXPECT_EQ(slot->Hit(HitOf({slot}, HitReason::BombExplosion)), 0);
    EXPECT_TRUE(target->IsAlive());
    // The target enters the level-wide list by being put into the slot and must leave it when
    // removed, or code that walks the list would find a target that is no longer on the board.
    EXPECT_EQ(LevelSpaceLists::SinkerTargets(), (std::vector<std::shared_ptr<IngredientTarget>>{target}));
    slot->RemoveContent(target);
    EXPECT_TRUE(LevelSpaceLists::SinkerTargets().empty());
}

TEST_F(ModifiersTest, ModifierPrototypesWriteTheirKeysInOrder) {
    const std::vector<std::string> layered = {"shortName",        "useGoalAni",      "miniIcon", "destroyingEffect",
                                              "scoreReward",      "destroyingDelay", "layer",    "layersCount",
                                              "layerScoreReward", "layerDownEffect", "color"};
    // The see-through layer writes the common layered keys first and its own key last. The vectors
    // are compared element by element, so a changed order fails just as a missing key does.
    auto glassKeys = layered;
    glassKeys.push_back("slotRenderer");
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<Jelly>()), layered);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<ChainBloker>()), layered);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<ThroughableBocker>()), glassKeys);
    EXPECT_EQ(BoardTest::PieceKeys(std::make_shared<IngredientTarget>()),
              (std::vector<std::string>{"shortName", "useGoalAni", "miniIcon", "color"}));
}

} // namespace
