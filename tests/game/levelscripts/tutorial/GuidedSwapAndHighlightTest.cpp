#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/serialization/stores/TextData.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/levelscripts/guidedswap/HelperHand.h"
#include "game/levelscripts/guidedswap/MatchThreeSwapHelpNode.h"
#include "game/levelscripts/guidedswap/SwapHelpDimmedBody.h"
#include "game/levelscripts/highlight/HighlightNode.h"
#include "game/gameplay/boosters/LevelBooster.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace LevelScriptTest;
using Korvane::Utilities::int2;

std::set<std::pair<int, int>> AsSet(const std::vector<int2>& coordinates) {
    std::set<std::pair<int, int>> set;
    for (const int2 at : coordinates) set.insert({at.X(), at.Y()});
    return set;
}

// The board of the shipped first level, built from its file and played in the fast simulation, with
// the level-script nodes given the level space's context.
class GuidedSwapAndHighlightTest : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        LevelContent::SetStorage(nullptr);
        Slot::ResetBaseKinds();
        const auto text = Korvane::Serialization::TextData::LoadText(
            *LevelFiles::LevelFile("LevelScriptOrdered", "1"), Korvane::Serialization::TextCatalog::StreamingAssets);
        ASSERT_TRUE(text);
        const auto script = LevelScriptBase::LoadScript(*text, false);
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
        field->Start();
        for (int frame = 0; frame < 600 && !mode->IsWaitingForPlayerTurn(); ++frame) Frame();
        ASSERT_TRUE(mode->IsWaitingForPlayerTurn());
    }
    void TearDown() override {
        mode.reset();
        KMatchThree::Core::LevelBooster::infiniteBoosterIDs.clear();
        LevelScriptFixture::TearDown();
    }
    template <class N> std::shared_ptr<N> Node() { return NodeWithOutput<N>(builder); }
    std::shared_ptr<SlotLayerBase> Layer(const std::string& ID) const {
        return MatchThreeSwapHelpNode::FindLayer(field->level, ID);
    }
    std::vector<int2> Coordinates(bool inside, const std::shared_ptr<SlotLayerBase>& layer) const {
        std::vector<int2> found;
        for (const auto& [at, slot] : field->slots->all)
            if (layer->Contains(*field->level, at) == inside) found.push_back(at);
        return found;
    }
    bool Swap(int2 a, int2 b) {
        const int turns = mode->turns;
        mode->SwapByPlayer(field->slots->FindSlot(a), field->slots->FindSlot(b));
        for (int frame = 0; frame < 120 && (mode->turns == turns || !mode->IsWaitingForPlayerTurn()); ++frame) Frame();
        return mode->turns != turns;
    }

    GraphBuilder builder;
    std::shared_ptr<MatchThreeGameplay> mode;
};

// The guided swap holds the board to its layer until the player makes the one swap there; the box
// waiting for it and the node both end with it, and nothing of the guide is left.
TEST_F(GuidedSwapAndHighlightTest, TheGuidedSwapLimitsTheBoardToItsLayerUntilTheSwap) {
    const auto node = Node<MatchThreeSwapHelpNode>();
    node->layerID = "Guide";
    node->dimmedLayerID = "Main";
    Trigger(*node, LevelScriptNode::With(field));
    Frames(3);
    EXPECT_EQ(field->interactionLayer, Layer("Guide"));
    const auto dimming = SwapHelpDimmedBody::Find(space->context());
    ASSERT_TRUE(dimming);
    EXPECT_EQ(AsSet(dimming->coordinates), AsSet(Coordinates(true, Layer("Main")))) << "the dimmed layer's slots";
    const auto moves = mode->FindMoves().ToVector();
    ASSERT_EQ(moves.size(), 1u) << "the search sees only the layer";
    EXPECT_EQ(moves[0].A, int2(2, 1));
    EXPECT_EQ(moves[0].B, int2(3, 1));
    EXPECT_EQ(mode->hintLockers.size(), 1u);

    EXPECT_FALSE(Swap({3, 2}, {4, 2})) << "a swap outside the layer is refused";
    EXPECT_TRUE(received->empty());
    EXPECT_TRUE(Swap({3, 1}, {2, 1}));
    Frames(2);
    ASSERT_EQ(received->size(), 1u);
    EXPECT_FALSE(field->interactionLayer);
    EXPECT_TRUE(mode->hintLockers.empty());
    EXPECT_FALSE(dimming->IsAlive());
    EXPECT_TRUE(PuzzleRun::swapHelpEnd);
}

// A skip, an end-of-swap-help instruction, a layer of three or more slots and a board whose first
// move changed after the hand-over all leave no wait behind or show no hand, as the table says.
TEST_F(GuidedSwapAndHighlightTest, TheGuidedSwapEndsOnSkipAndShowsNoHandWhereItCannotGuide) {
    struct Case {
        std::string name;
        std::string layer;
        bool skipBefore, endAfter;
        bool locks;
    };
    const std::vector<Case> cases = {
        {"skipped", "Guide", true, false, false},
        {"ended by an instruction", "Guide", false, true, true},
        {"a large layer", "Main", false, true, true},
    };
    for (const Case& c : cases) {
        received->clear();
        PuzzleRun::skipTutorial = c.skipBefore;
        const auto node = Node<MatchThreeSwapHelpNode>();
        node->layerID = c.layer;
        node->handName = "HelperHand";
        Trigger(*node, LevelScriptNode::With(field));
        Frames(3);
        EXPECT_EQ(mode->hintLockers.size(), c.locks ? 1u : 0u) << c.name;
        if (c.endAfter) {
            EXPECT_TRUE(received->empty()) << c.name;
            PuzzleRun::swapHelpEnd = true;
            Frames(2);
        }
        EXPECT_EQ(received->size(), 1u) << c.name;
        EXPECT_FALSE(field->interactionLayer) << c.name;
        EXPECT_TRUE(mode->hintLockers.empty()) << c.name;
        PuzzleRun::skipTutorial = false;
    }
}

// When the board changed before it was handed over and the guided swap no longer matches, no hand is
// shown and the board takes any swap again; the node still ends with the player's swap.
TEST_F(GuidedSwapAndHighlightTest, AGuideWhoseSwapWentAwayShowsNoHandAndTakesAnySwap) {
    const auto node = Node<MatchThreeSwapHelpNode>();
    node->layerID = "Guide";
    node->handName = "HelperHand";
    Trigger(*node, LevelScriptNode::With(field));
    EXPECT_EQ(field->interactionLayer, Layer("Guide"));
    MatchThreeGameplay::Move change;
    change.A = int2(0, 0);
    change.B = int2(0, 1);
    mode->TemporarySwap(change);
    Frames(3);
    EXPECT_FALSE(field->interactionLayer);
    EXPECT_TRUE(mode->hintLockers.empty()) << "nothing is guided";
    EXPECT_TRUE(received->empty());
    EXPECT_TRUE(Swap({3, 2}, {4, 2}));
    Frames(2);
    EXPECT_EQ(received->size(), 1u);
}

// The hand slides a + (b - a) * clamp01(InOutCubic(PingPong(t, 1))): eased out of each end and back.
TEST(HelperHandPath, TheHandsPlaceFollowsTheEasedPingPong) {
    const Engine::Vector2 a{1, 2}, b{3, 2};
    struct Case {
        float t, expectedX;
    };
    // InOutCubic(0.25) = 4 * 0.25^3 = 0.0625; PingPong(1.25, 1) = 0.75 and InOutCubic(0.75) = 0.9375.
    const std::vector<Case> cases = {{0, 1}, {0.25f, 1.125f}, {0.5f, 2}, {1, 3}, {1.25f, 2.875f}, {2, 1}};
    for (const Case& c : cases) {
        const Engine::Vector2 at = HelperHand::SwapPosition(a, b, c.t);
        EXPECT_NEAR(at.x, c.expectedX, 1e-5f) << "t = " << c.t;
        EXPECT_NEAR(at.y, 2, 1e-6f);
    }
}

// A layer highlight takes the board away and dims exactly the slots outside the layer; the hiding node
// gives all of it back, also after a skip, when the showing node showed nothing.
TEST_F(GuidedSwapAndHighlightTest, ALayerHighlightDimsTheRestAndItsHidingNodeUndoesIt) {
    for (const bool skipped : {false, true}) {
        received->clear();
        PuzzleRun::skipTutorial = skipped;
        auto show = Node<HighlightNode>();
        show->highlightID = "Layer";
        show->layerID = "Guide";
        Trigger(*show, LevelScriptNode::With(field));
        EXPECT_EQ(received->size(), 1u) << "a showing node passes at once";
        const auto dimming = SwapHelpDimmedBody::Find(space->context());
        if (skipped) {
            EXPECT_FALSE(dimming);
            EXPECT_FALSE(field->highlightedLayer);
        } else {
            ASSERT_TRUE(dimming);
            EXPECT_EQ(AsSet(dimming->coordinates), AsSet(Coordinates(false, Layer("Guide"))));
            EXPECT_EQ(field->highlightedLayer, Layer("Guide"));
            EXPECT_FALSE(field->IsHighlightedSlot(*field->slots->FindSlot({0, 0})));
            EXPECT_TRUE(field->IsHighlightedSlot(*field->slots->FindSlot({2, 1})));
        }
        auto hide = Node<HighlightNode>();
        hide->highlightID = "Layer";
        hide->IsShow = false;
        Trigger(*hide, LevelScriptNode::With(field));
        EXPECT_EQ(received->size(), 2u);
        EXPECT_FALSE(field->highlightedLayer);
        EXPECT_FALSE(SwapHelpDimmedBody::Find(space->context()));
    }
}

// The booster tutorial's wait ends on its own event only (a cancel also ends a target wait) and on a
// skip; the booster events are raised by hand here, as the booster bar will raise them.
TEST_F(GuidedSwapAndHighlightTest, TheBoosterWaitEndsOnItsOwnEventOrASkip) {
    using Kind = WaitUseBoosterNode::WaitBooster;
    const auto raise = [this](const std::string& which) {
        if (which == "click") field->events->onBoosterClick.Invoke();
        if (which == "target") field->events->onBoosterSelectedTarget.Invoke();
        if (which == "cancel") field->events->onBoosterCancel.Invoke();
        if (which == "hit") field->events->onBoosterHit.Invoke();
        if (which == "skip") PuzzleRun::skipTutorial = true;
    };
    struct Case {
        Kind kind;
        std::string ignored, ending;
    };
    const std::vector<Case> cases = {{Kind::ClickBooster, "hit", "click"},
                                     {Kind::SelectedTarget, "click", "target"},
                                     {Kind::SelectedTarget, "hit", "cancel"},
                                     {Kind::Hit, "target", "hit"},
                                     {Kind::Hit, "click", "skip"}};
    for (const Case& c : cases) {
        received->clear();
        PuzzleRun::skipTutorial = false;
        auto node = Node<WaitUseBoosterNode>();
        node->waitKind = c.kind;
        Trigger(*node, LevelScriptNode::With(field));
        Frames(2);
        raise(c.ignored);
        Frames(2);
        EXPECT_TRUE(received->empty()) << c.ending;
        raise(c.ending);
        Frames(2);
        EXPECT_EQ(received->size(), 1u) << c.ending;
    }
    PuzzleRun::skipTutorial = false;
    EXPECT_EQ(field->events->onBoosterClick.Count() + field->events->onBoosterSelectedTarget.Count() +
                  field->events->onBoosterCancel.Count() + field->events->onBoosterHit.Count(),
              0u)
        << "every wait let go of its events";

    auto unlock = Node<BoosterUnlockNode>();
    unlock->boosterID = "Hammer";
    Trigger(*unlock, LevelScriptNode::With(field));
    Trigger(*unlock, LevelScriptNode::With(field));
    EXPECT_EQ(KMatchThree::Core::LevelBooster::infiniteBoosterIDs, (std::vector<std::string>{"Hammer", "Hammer"}));
}

} // namespace
