/*
 * Plays EmitBombsNode on a real shipped board. Open loads the level script, clones its design,
 * builds the field and steps frames until the swap mode waits for the player; Tag marks slots as
 * targets; Run starts the node's routine on the space's core. The tests then compare PowerUps with
 * the chips that stood there before, and use received and the mode's external tasks to see whether
 * the board was borrowed, returned and passed on.
 */
#include "game/levelscripts/field/EmitBombsNode.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/pieces/Chip.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/board/tags/SlotTag.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/gameplay/tasks/ExternalTask.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace LevelScriptTest;
using Korvane::Utilities::int2;

// The first shipped level, built with the shipped catalogue without waits; the node runs on the
// level space's routine core as the script's graph would run it.
class EmitBombsNodeTest : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        // The content folder is switched first, and the catalogue storage and the base slot kinds
        // are cleared after it, so that neither keeps what an earlier fixture loaded.
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        LevelContent::SetStorage(nullptr);
        Slot::ResetBaseKinds();
    }
    void TearDown() override {
        // The mode is let go before the base fixture takes down the field and the space it belongs
        // to.
        mode.reset();
        LevelScriptFixture::TearDown();
    }

    // The steps depend on each other: the script becomes a space argument and the simulation is
    // set before BuildStage runs, and Start needs a built field. A failed ASSERT leaves only this
    // method, not the test that called it.
    void Open() {
        const auto text = Korvane::Serialization::TextData::LoadText(
            *LevelFiles::LevelFile("LevelScriptOrdered", "1"), Korvane::Serialization::TextCatalog::StreamingAssets);
        ASSERT_TRUE(text);
        const auto script = LevelScriptBase::LoadScript(*text, false);
        ASSERT_TRUE(script);
        // The board gets a clone, so playing it leaves the design inside the script unchanged.
        const auto design = Korvane::Serialization::ISerializableExtensions::Clone(script->GetDesigns().front());
        space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
        space->enabled(true);
        space->context()->SetArgument<LevelScriptBase>(script);
        field = KMatchThree::Field::Create(design, space);
        field->SetSimulation(std::make_shared<FastForwardSimulation>());
        space->AddItem(field);
        const auto build = Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
        for (int frame = 0; frame < 600 && !field->IsBuilt(); ++frame) Frame();
        ASSERT_TRUE(field->IsBuilt()) << field->buildFailure.value_or("");
        mode = std::dynamic_pointer_cast<MatchThreeGameplay>(field->gameplay);
        ASSERT_TRUE(mode);
        field->Start();
        // Start lets the board run by itself at first; the tests need the point where it has come
        // to rest.
        for (int frame = 0; frame < 600 && !mode->IsWaitingForPlayerTurn(); ++frame) Frame();
        ASSERT_TRUE(mode->IsWaitingForPlayerTurn());
    }

    /// Tags the slot's with the text.
    void Tag(int2 at, const std::string& text) {
        const auto slot = field->slots->FindSlot(at);
        ASSERT_TRUE(slot);
        auto tag = std::make_shared<SlotTag>();
        tag->tags = std::vector<std::string>{text};
        // The tag goes into the field first and then into the slot it marks.
        field->AddContent(tag);
        slot->AddContent(tag);
    }

    /// Runs the node on the field on the space's core, as the graph does, for that many frames.
    std::shared_ptr<EmitBombsNode> Run(GraphBuilder& builder, std::int32_t count, std::string tag,
                                       std::vector<std::string> bombs, int frames = 60) {
        auto node = NodeWithOutput<EmitBombsNode>(builder);
        node->count = count;
        node->tag = std::move(tag);
        node->bombs = std::move(bombs);
        // Kept in a member because the routine may outlast this call: the first test steps only 2
        // frames here and 60 more later.
        logic = node->Logic(LevelScriptNode::With(field));
        space->coroutine->Run(logic);
        Frames(frames);
        return node;
    }

    /// The power-ups on the board by coordinate, with their IDs.
    std::map<std::pair<int, int>, std::shared_ptr<BombChipBase>> PowerUps() const {
        std::map<std::pair<int, int>, std::shared_ptr<BombChipBase>> found;
        // Only a slot's current content is looked at, so a power-up that is not in a slot does not
        // count.
        for (const auto& [at, slot] : field->slots->all)
            if (auto bomb = std::dynamic_pointer_cast<BombChipBase>(slot->GetCurrentContent()))
                found[{at.X(), at.Y()}] = bomb;
        return found;
    }

    std::shared_ptr<MatchThreeGameplay> mode;
    Korvane::Enumerator logic;
};

TEST_F(EmitBombsNodeTest, ThreeAskedOnTwoTaggedChipsGiveTwoPowerUpsInTheChipsColoursThenTheBoardMatches) {
    Open();
    const int2 first(1, 1), second(4, 3);
    Tag(first, "gift");
    Tag(second, "gift");
    // Colours and the first chip are read before the node runs, since the replaced chips are gone
    // from their slots afterwards.
    const auto colourOf = [this](int2 at) { return field->slots->FindSlot(at)->GetCurrentContent()->colorInfo(); };
    const ItemColorInfo firstColour = colourOf(first), secondColour = colourOf(second);
    ASSERT_EQ(firstColour.type, ItemColor::Known);
    const auto before = field->slots->FindSlot(first)->GetCurrentContent();

    GraphBuilder builder;
    // Two frames are enough to start the replacement but not to end it, so the board is still
    // held.
    Run(builder, 3, "gift", {"RadiusBomb", "VerticalLineBomb"}, 2);
    EXPECT_FALSE(mode->IsWaitingForPlayerTurn()) << "the node holds the board while it replaces";
    Frames(60);

    const auto made = PowerUps();
    ASSERT_EQ(made.size(), 2u) << "only the two tagged chips are targets";
    ASSERT_TRUE(made.count({first.X(), first.Y()}) && made.count({second.X(), second.Y()}));
    EXPECT_TRUE(before->isKilled());
    const auto one = made.at({first.X(), first.Y()}), two = made.at({second.X(), second.Y()});
    EXPECT_EQ(one->colorInfo().ID, firstColour.ID) << "the power-up keeps the chip's colour";
    EXPECT_EQ(two->colorInfo().ID, secondColour.ID);
    for (const auto& bomb : {one, two}) {
        EXPECT_EQ(bomb->emitType, EmitType::Script);
        EXPECT_TRUE(bomb->ID() == "RadiusBomb" || bomb->ID() == "VerticalLineBomb") << bomb->ID();
    }
    ASSERT_EQ(received->size(), 1u) << "the field goes on once";
    EXPECT_TRUE(mode->externalTasks.empty()) << "the board went back";
    EXPECT_TRUE(mode->IsWaitingForPlayerTurn()) << "the board matched and waits for the player";

    // The kinds come from the node's own generator, keyed by its ID off the field's, so the same field
    // seed and node draw the same kinds whichever slots the main generator picks.
    const auto draws = field->random()->NewRandom("Node1");
    const std::vector<std::string> kinds = {"RadiusBomb", "VerticalLineBomb"};
    // A multiset ignores which slot got which kind but still counts a kind drawn twice.
    std::multiset<std::string> expected, got{one->ID(), two->ID()};
    for (int index = 0; index < 2; ++index) expected.insert(kinds[static_cast<std::size_t>(draws->Range(0, 1))]);
    EXPECT_EQ(got, expected);
}

TEST_F(EmitBombsNodeTest, UnknownKindsReplaceNothingAndPassTheFieldOnAfterAFrame) {
    Open();
    const auto before = PowerUps().size();
    GraphBuilder builder;
    auto node = NodeWithOutput<EmitBombsNode>(builder);
    node->bombs = {"NoSuchBomb"};
    // Run is not used here because it steps frames, and received has to be read before the first
    // one.
    logic = node->Logic(LevelScriptNode::With(field));
    space->coroutine->Run(logic);
    EXPECT_TRUE(received->empty()) << "not within the starting step";
    Frames(2);
    EXPECT_EQ(received->size(), 1u);
    EXPECT_EQ(PowerUps().size(), before);
    EXPECT_TRUE(mode->IsWaitingForPlayerTurn()) << "the board was never borrowed";
}

TEST_F(EmitBombsNodeTest, ACompleteFieldIsLeftAloneAndNotPassedOn) {
    Open();
    field->complete = true;
    GraphBuilder builder;
    // The kind is a real one, so the complete flag alone is what stops the node.
    Run(builder, 3, "", {"RadiusBomb"});
    EXPECT_TRUE(PowerUps().empty());
    EXPECT_TRUE(received->empty());
}

TEST_F(EmitBombsNodeTest, TheKeysReadBackAndTheListIsReplaced) {
    EmitBombsNode node;
    node.ID = 4;
    node.count = 2;
    node.tag = "corner";
    node.bombs = {"RadiusBomb", "ColorBomb"};
    const std::string text = Korvane::Serialization::Serializator::ToTextData(node);
    EmitBombsNode read;
    // An entry that reading must remove: appending to the list would give three kinds and not two.
    read.bombs = {"Stale"};
    Korvane::Serialization::Serializator::FromTextData(read, text);
    EXPECT_EQ(read.ID, 4);
    EXPECT_EQ(read.count, 2);
    EXPECT_EQ(read.tag, "corner");
    EXPECT_EQ(read.bombs, (std::vector<std::string>{"RadiusBomb", "ColorBomb"}));
    EXPECT_EQ(EmitBombsNode().count, 1) << "a new node replaces one chip";
}

} // namespace
