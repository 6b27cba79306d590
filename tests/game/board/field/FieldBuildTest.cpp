/*
 * Builds boards from small designs and checks what the field holds afterwards, how the work is
 * spread over frames, and how a build fails. A field is created for a design, added to the space
 * and then built by a routine that can pause between slots; Build() runs it to its end, while
 * StartBuild() hands it back so a test can look at the board midway. Several tests rewrite the
 * prototype catalogue or the script's settings first, because the build reads them. Removing the
 * field from the space kills its pieces and makes room for the next one.
 */
#include "game/board/field/Field.h"

#include "tests/game/board/FieldFixture.h"

#include "engine/platform/Debug.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/diagnostics/Log.h"
#include "game/board/powerups/ExplosionParameters.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
using FieldTest::PushedChip;
using Korvane::Utilities::int2;

class FieldBuildTest : public FieldTest::FieldFixture {};

// A jelly whose every copy takes wall-clock time as it enters the board.
class SlowJelly final : public SlotModifier {
public:
    // Static because the copies on the board are made from a prototype, and the test has no other
    // way to hand each of them a clock. While it is null, entering the board costs no time.
    static inline Engine::ManualWallClock* clock = nullptr;
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override {
        SlotModifier::OnAddToSpace(target);
        if (clock) clock->AdvanceSeconds(0.010);
    }
};

// A jelly that fails as it dies.
class FailingJelly final : public SlotModifier {
protected:
    // Throws only after the base class has done its part, so the exception comes out of the middle
    // of the board's clean-up.
    void OnKill() override {
        SlotModifier::OnKill();
        throw std::runtime_error("jelly kill failed");
    }
};

TEST_F(FieldBuildTest, TheBoardIsBuiltFromTheDesignAndStaysHiddenUntilItIsDone) {
    // The predicate leaves out (1, 1), so the 3x2 grid has five slot records. The blocking type
    // added below describes that gap.
    auto design = Grid(3, 2, 99, [](int2 at) { return at != int2(1, 1); });
    design->slots[0]->AddContent(LevelContent::GetItem<SlotContent>("Jelly"));
    auto limit = std::make_shared<ContentInfo>(LevelContent::GetItem<LevelContent>("Limit"));
    design->extensions.push_back(limit);
    auto hole = std::make_shared<SlotBlockType>(int2(1, 1));
    hole->blockingType = BlockingType::Hole;
    design->slotBlockingTypes.push_back(hole);
    design->nullSlotBlockingType = BlockingType::Top;

    // The routine is still unfinished when it comes back, which gives the test a moment to see the
    // root inactive before the frames run.
    const auto routine = StartBuild(design);
    ASSERT_FALSE(routine->IsComplete());
    EXPECT_FALSE(field->root->gameObject()->activeSelf()) << "nothing of the board shows while it is built";
    while (!routine->IsComplete()) Frame();

    ASSERT_TRUE(field->IsBuilt()) << field->buildFailure.value_or("");
    EXPECT_TRUE(field->root->gameObject()->activeSelf());
    EXPECT_EQ(space->clickables.transform.lock(), field->root);
    EXPECT_EQ(field->fieldContext->GetArgument<LevelScriptBase>(), script);
    ASSERT_TRUE(field->fieldContext->GetArgument<LevelColorSettings>());
    EXPECT_NE(field->fieldContext->GetArgument<LevelColorSettings>(), script->colorSettings) << "the run's own copy";
    const auto mode = std::dynamic_pointer_cast<FieldTest::TestPlayMode>(field->gameplay);
    ASSERT_TRUE(mode);
    // The design's blocking type for places without a slot has to reach the play mode.
    EXPECT_EQ(mode->nullBlocking, BlockingType::Top);
    EXPECT_TRUE(field->fieldContext->Get<LevelContent>([](const std::shared_ptr<LevelContent>& content) {
        return content->ID() == "Default";
    })) << "the chip physics";
    EXPECT_TRUE(field->fieldContext->Contains<BoardTest::TestLimiter>());

    ASSERT_EQ(field->slots->all.size(), 5u);
    EXPECT_FALSE(field->slots->FindSlot(int2(1, 1)));
    EXPECT_EQ(field->slots->allBlockingType.at(int2(1, 1)), BlockingType::Hole);
    const auto corner = field->slots->FindSlot(int2(0, 0));
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->position(), Slot::PositionOf(int2(0, 0)));
    EXPECT_TRUE(corner->GetContent<PushedChip>());
    EXPECT_EQ(corner->GetContents<SlotTest::TestJelly>().size(), 1u);
    EXPECT_EQ((*corner)[Korvane::Utilities::Side::Right], field->slots->FindSlot(int2(1, 0))) << "baked";
    const auto rows = Colors();
    ASSERT_EQ(rows.size(), 2u);
    // The gap at (1, 1) shows up in the first row, so Colors() lists the rows from the highest y
    // down; its index 1 is the x of the gap.
    EXPECT_EQ(rows[0].find('.'), 1u) << "only (1, 1) has no chip: " << rows[0];
    EXPECT_EQ(rows[1].find('.'), std::string::npos) << "every chip got a palette colour: " << rows[1];

    // Building does not start the play mode; that takes a separate call to Start().
    EXPECT_FALSE(mode->started);
    field->Start();
    EXPECT_TRUE(mode->started);
}

TEST_F(FieldBuildTest, TheSameSeedGivesTheSameBoardAndTheSameGenerators) {
    // Returns the colours together with the seed of each slot's own generator, so two boards that
    // merely look alike but would go on differently still count as different. The field leaves the
    // space before the next build begins.
    const auto build = [this](std::int64_t seed) {
        Build(Grid(6, 6, seed));
        std::vector<std::int64_t> states;
        for (const auto& [at, slot] : field->slots->all) states.push_back(slot->random()->seed());
        const auto result = std::make_pair(Colors(), states);
        space->RemoveItem(field);
        return result;
    };
    const auto first = build(4242);
    EXPECT_EQ(build(4242), first);
    // Only the colours are compared here, so another seed has to change the visible board and not
    // just the generators.
    EXPECT_NE(build(4243).first, first.first);
}

// A board that leaves kills every piece and slot, even past a piece that fails as it dies; the failure is logged.
TEST_F(FieldBuildTest, ALeavingBoardKillsEverythingPastAFailingPiece) {
    Korvane::TypeRegistry::Instance().Register<FailingJelly, SlotModifier>("Test.FailingJelly");
    auto prototypes = FieldPrototypes();
    prototypes.push_back(Prototype<FailingJelly>("Failing"));
    WriteCatalogue(prototypes);
    auto design = Grid(3, 3, 4242);
    design->slots[1]->AddContent(LevelContent::GetItem<SlotContent>("Failing"));
    Build(design);
    // These lists share ownership of the pieces and slots, so they can still be asked whether they
    // were killed after the field has let go of them.
    std::vector<std::shared_ptr<SlotContent>> pieces;
    std::vector<std::shared_ptr<KMatchThree::Core::Slot>> slots;
    for (const auto& [at, slot] : field->slots->all) {
        slots.push_back(slot);
        for (const auto& piece : slot->GetAllContent()) pieces.push_back(piece);
    }
    ASSERT_EQ(pieces.size(), 10u) << "a chip in every slot and the failing jelly";
    Korvane::KDebug::Log::Reset();
    // The framework's log is routed into the engine's log, which is where the capture listens. The
    // echo is off around the removal because the exception is expected, and both settings are put
    // back afterwards.
    Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    Engine::Debug::SetEchoToStandardError(false);
    const Engine::LogCapture log;
    space->RemoveItem(field);
    Engine::Debug::SetEchoToStandardError(true);
    Korvane::KDebug::Log::Reset();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "jelly kill failed"));
    for (const auto& piece : pieces) EXPECT_TRUE(piece->isKilled());
    for (const auto& slot : slots) EXPECT_TRUE(slot->isKilled());
    EXPECT_TRUE(field->fieldContext->GetAll<LevelContent>().empty());
}

TEST_F(FieldBuildTest, ASeedOfZeroIsDrawnAndWrittenIntoTheFieldsDesign) {
    auto design = Grid(2, 2, 0);
    // The field is only created and added, not built, so the seed must already be settled at that
    // point. It is written into the caller's own design object, which the field keeps as its
    // level.
    field = KMatchThree::Field::Create(design, space);
    space->AddItem(field);
    EXPECT_NE(design->randomSeed, 0);
    EXPECT_EQ(field->seed(), design->randomSeed);
    EXPECT_EQ(field->random()->seed(), design->randomSeed);
    EXPECT_EQ(field->fieldContext->GetArgument<Level>(), design);
}

TEST_F(FieldBuildTest, AFastBuildLetsOneFramePassAfterTheFirstSlotAndASlowOneEvery25Milliseconds) {
    // This clock moves only when told to, so the first build takes no time at all and any pause in
    // it cannot come from the time budget.
    Engine::ManualWallClock clock;
    EXPECT_EQ(Build(Grid(4, 4)), 1) << "a fast device still yields once, right after the first slot";
    space->RemoveItem(field);

    // Every slot record carries a jelly whose entry takes 10 ms: 16 slots to create take no time,
    // then each fill takes 10 ms, so the budget opens again after every third fill.
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<SlowJelly, SlotModifier>("Test.SlowJelly");
    auto prototypes = FieldPrototypes();
    prototypes.push_back(Prototype<SlowJelly>("Slow"));
    WriteCatalogue(prototypes);
    auto design = Grid(4, 4);
    for (const auto& record : design->slots) record->AddContent(LevelContent::GetItem<SlotContent>("Slow"));
    SlowJelly::clock = &clock;
    const auto routine = StartBuild(design);
    std::vector<std::size_t> filledAtYield;
    // Each pass of this loop is one pause of the build, and the number of slots that already hold
    // the slow jelly is noted before the next frame resumes it.
    while (!routine->IsComplete()) {
        std::size_t filled = 0;
        for (const auto& [at, slot] : field->slots->all) filled += slot->GetContents<SlowJelly>().empty() ? 0 : 1;
        filledAtYield.push_back(filled);
        Frame();
    }
    // The clock is a local of this test, so the static pointer must not outlive it.
    SlowJelly::clock = nullptr;
    // The leading 0 is the pause after the first slot is created, before any fill. Two fills take
    // 20 ms and stay under the 25 ms budget, while three take 30 ms and exceed it. The sixteenth
    // fill ends the build without another pause.
    EXPECT_EQ(filledAtYield, (std::vector<std::size_t>{0, 3, 6, 9, 12, 15}));
}

TEST_F(FieldBuildTest, ADesignThatCannotBeBuiltStopsWithItsReasonAndShowsNothing) {
    struct Case {
        const char* name;
        // A case spoils either the design or its surroundings, meaning the script, the catalogue
        // or the space. The one it does not need stays empty and is skipped.
        std::function<void(Level&)> breakDesign;
        std::function<void()> breakRun;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"unknown play mode", [](Level& level) { level.gamePlay = "Tap"; }, {}, "play mode \"Tap\""},
        {"unknown physics", [](Level& level) { level.physic = "Heavy"; }, {}, "chip physics \"Heavy\""},
        {"no default layer", [](Level& level) { level.layers.front()->isDefault = false; }, {}, "no default layer"},
        {"no colour settings", {}, [this] { script->colorSettings.reset(); }, "no colour settings"},
        {"no palette",
         {},
         [this] {
             auto prototypes = FieldPrototypes();
             // Removes the last prototype, so this case depends on the palette standing at the end
             // of FieldPrototypes().
             prototypes.pop_back();
             WriteCatalogue(prototypes);
         },
         "no colour palette"},
        {"no script",
         {},
         [this] {
             // The script was set on the previous space's context, so a fresh space has none.
             space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
             space->enabled(true);
         },
         "no level script"},
    };
    for (const Case& c : cases) {
        // Catalogue, colour settings and script are set anew in each round, because an earlier
        // case may have taken one of them away. The spoiling has to come after this, or it would
        // be undone.
        WriteCatalogue(FieldPrototypes());
        auto colors = std::make_shared<FixedSizeColorSettings>();
        script->colorSettings = colors;
        space->context()->SetArgument<LevelScriptBase>(script);
        auto design = Grid(3, 3);
        if (c.breakDesign) c.breakDesign(*design);
        if (c.breakRun) c.breakRun();
        Engine::LogCapture log;
        // A failing build must give up within one frame; the limit of 10 only keeps a build that
        // never ends from hanging the test.
        EXPECT_LE(Build(design, 10), 1) << c.name;
        ASSERT_TRUE(field->buildFailure) << c.name;
        EXPECT_NE(field->buildFailure->find(c.reason), std::string::npos) << c.name << ": " << *field->buildFailure;
        EXPECT_FALSE(field->IsBuilt()) << c.name;
        EXPECT_FALSE(field->root->gameObject()->activeSelf()) << c.name;
        const auto errors = log.Of(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << c.name;
        space->RemoveItem(field);
    }
}

TEST_F(FieldBuildTest, RecordsOutsideTheDefaultLayerGetNoSlotUntilALaterFill) {
    auto design = Grid(3, 1);
    auto left = std::make_shared<SlotLayer>();
    left->ID = "left";
    left->isDefault = true;
    // The third record stays in the design but not in the default layer, so the build passes over
    // it. A direct request ignores the layer and creates the slot, after which a second request
    // for the same coordinate yields nothing.
    left->SetSelection({design->slots[0], design->slots[1]});
    design->layers = {left};
    Build(design);
    ASSERT_TRUE(field->IsBuilt());
    EXPECT_EQ(field->slots->all.size(), 2u);
    const auto later = field->CreateAndFillSlot(*design->slots[2]);
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->GetContent<PushedChip>());
    EXPECT_FALSE(field->CreateSlot(*design->slots[2])) << "one slot per coordinate";
}

TEST_F(FieldBuildTest, LayersDecideWhatIsInteractableAndHighlighted) {
    auto design = Grid(3, 3);
    Build(design);
    const auto centre = field->slots->FindSlot(int2(1, 1));
    EXPECT_TRUE(field->IsInteractable(*centre));
    EXPECT_TRUE(field->IsHighlightedSlot(*centre));
    EXPECT_EQ(field->interactionLayerCount(), 0);
    // With no layer set, the centre is both interactable and highlighted. A layer holding only the
    // record at (0, 0) narrows both to that corner.
    auto corner = std::make_shared<SlotLayer>();
    corner->SetSelection({field->level->slots[0]});
    field->interactionLayer = corner;
    field->highlightedLayer = corner;
    EXPECT_FALSE(field->IsInteractable(*centre));
    EXPECT_FALSE(field->IsHighlightedSlot(*centre));
    EXPECT_TRUE(field->IsInteractable(*field->slots->FindSlot(int2(0, 0))));
    EXPECT_EQ(field->interactionLayerCount(), 1);
}

TEST_F(FieldBuildTest, AnExplosionPushesTheChipsAroundItHarderTheNearerTheyAre) {
    auto design = Grid(3, 1);
    design->slots[2]->AddContent(LevelContent::GetItem<SlotContent>("Block"));
    Build(design);
    const auto chip = [this](int x) { return field->slots->FindSlot(int2(x, 0))->GetContent<PushedChip>(); };
    const Engine::Vector2 centre = Slot::PositionOf(int2(0, 0));
    // Slots are 0.7 apart, so the chips stand at 0, 0.7 and 1.4 from the centre, and the radius of
    // 2 gives a reach of 1.4.
    field->Explode(centre, std::make_shared<ExplosionParameters>(2.0f, 10.0f));
    ASSERT_EQ(chip(0)->impulses.size(), 1u);
    EXPECT_EQ(chip(0)->impulses[0], Engine::Vector2(0, 0)) << "the chip at the centre gets no push";
    ASSERT_EQ(chip(1)->impulses.size(), 1u);
    // d = 0.7 of a reach of 1.4: 0.7 * 10 * (0.5)^2.
    EXPECT_FLOAT_EQ(chip(1)->impulses[0].x, 1.75f);
    EXPECT_FLOAT_EQ(chip(1)->impulses[0].y, 0);
    EXPECT_TRUE(chip(2)->impulses.empty()) << "a chip under a block is not the slot's current content";

    // Neither of these two calls may add an impulse: the first has no parameters, and the second
    // runs under a simulation that allows no effects. The count of 1 is left from the first
    // explosion.
    field->Explode(centre, nullptr);
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    field->Explode(centre, std::make_shared<ExplosionParameters>(2.0f, 10.0f));
    EXPECT_EQ(chip(1)->impulses.size(), 1u) << "nothing without parameters or where effects are not allowed";
    // At the full reach the falloff is (1 - 1.4 / 1.4)^2 = 0, so the push fades to nothing at the
    // edge rather than breaking off.
    EXPECT_EQ(KMatchThree::Field::ExplosionImpulse({1.4f, 0}, 1.4f, 10), Engine::Vector2(0, 0));
}

} // namespace
