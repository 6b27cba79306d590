/*
 * Checks the move limit of a level, from the count in its record to the counters on screen. A
 * limitation is set up first and then added to the space; on entry it reports its moves to the
 * play log and builds one counter under each tagged place. Moves made or added then change the
 * number left, which drives the counter labels, the low-moves warning and the booster bar's light.
 * Places, templates, hooks and the bar must therefore exist before the limitation is added.
 */
#include "game/levelscripts/limitations/LevelMovements.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/UIRefresh.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/records/ContentVariables.h"
#include "game/levelscripts/limitations/IBoosterBarLight.h"
#include "game/levelscripts/limitations/LevelLimitationBody.h"
#include "game/levelscripts/run/PlayLogLink.h"
#include "game/levelscripts/space/PuzzleSpace.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace LevelScriptTest;

class LevelMovementsTest : public LevelScriptFixture {
protected:
    void TearDown() override {
        PuzzleRun::Reset();
        LevelScriptFixture::TearDown();
    }

    /// A limitation whose record gives that count (none: no count variable).
    static std::shared_ptr<LevelMovements> WithCount(std::optional<int> count) {
        // Without a count SetupVariable is not called at all, which differs from a count too small
        // to be used: both end with the default moves, but by different paths.
        auto movements = std::make_shared<LevelMovements>();
        if (count) {
            CountVariable variable;
            variable.count = *count;
            movements->SetupVariable(variable);
        }
        return movements;
    }

    /// A place on screen tagged for a move counter.
    static std::shared_ptr<Engine::GameObject> Place(const std::string& name) {
        // The tag's field is filled before the tag is added, and the limitation looks for places
        // by that value. Tests that expect counters call this before adding the limitation.
        const auto object = Engine::GameObject::Create(name);
        const auto tag = std::make_shared<Korvane::Utilities::ObjectTag>();
        tag->SetFields(Engine::FieldValues{{"tag", LevelMovements::limitationTag}});
        object->AddComponent(tag);
        tag->Add();
        return object;
    }

    /// Opens the level space as a numbered level, with the move-counter template registered.
    void OpenLevel(int number) {
        // The space has to be open before its context can take the script. The script is stored
        // under its base type LevelScriptBase, and its order serves as the level number that
        // decides whether the booster hint is used. The template's name is what tests pass as
        // bodyName.
        OpenField();
        auto script = std::make_shared<LevelScriptOrdered>();
        script->order = number;
        space->context()->SetArgument<LevelScriptBase>(script);
        Engine::TemplateObject counter;
        counter.name = "MoveCounter";
        counter.components.push_back({"KMatchThree.Core.LevelLimitationBody", {}});
        RegisterBodies({counter});
    }
};

// A booster bar of the tests' own that keeps its light's state.
class TestBoosterBar final : public Korvane::Behaviour, public IBoosterBarLight {
public:
    // Each call is appended, repeats included, so a test can check how often the light was set as
    // well as its last state.
    void LightOn(bool on) override { light.push_back(on); }
    std::vector<bool> light;
};

TEST_F(LevelMovementsTest, ARecordCountOfTwoOrMoreSetsTheMovesAndOneOrLessKeepsFifteen) {
    // 2 is the smallest count taken over. 1, 0 and -4 do reach SetupVariable but leave the moves
    // at 15, the same as having no variable.
    const struct {
        std::optional<int> count;
        int moves;
    } cases[] = {{std::nullopt, 15}, {1, 15}, {0, 15}, {-4, 15}, {2, 2}, {3, 3}, {40, 40}};
    // -999 only marks the case without a count in a failure message.
    for (const auto& entry : cases)
        EXPECT_EQ(WithCount(entry.count)->movesLeft, entry.moves) << (entry.count ? *entry.count : -999);
    EXPECT_EQ(LevelMovements().GetVariblesTypes().back(), std::type_index(typeid(CountVariable)));
}

// Every level start copies its move limit: the copy must be the one the text gives, the moves and counters (which
// come from the design's count and the run, not the text) left at the new limitation's own.
TEST_F(LevelMovementsTest, ALimitationClonesFieldByFieldAsThroughItsText) {
    namespace Extensions = Korvane::Serialization::ISerializableExtensions;
    // The source has 7 moves, a quoted ID and one counter, so a clone that wrongly carried over
    // the moves or the counter would differ from a new limitation. The loop also runs a limitation
    // with nothing changed.
    const auto source = WithCount(7);
    source->ID("Moves \"quoted\"");
    source->bodyName("MoveCounter");
    source->bodies.push_back(std::make_shared<LevelLimitationBody>());
    for (const auto& limitation : {std::make_shared<LevelMovements>(), source}) {
        ASSERT_TRUE(Korvane::Serialization::FieldCopy::TryCopy(*limitation)) << "copied field by field";
        const auto fieldwise = std::dynamic_pointer_cast<LevelMovements>(Extensions::CloneObject(*limitation));
        const auto throughText = std::dynamic_pointer_cast<LevelMovements>(Extensions::CloneThroughText(*limitation));
        ASSERT_TRUE(fieldwise && throughText);
        EXPECT_EQ(Korvane::Serialization::Serializator::ToRaw(fieldwise),
                  Korvane::Serialization::Serializator::ToRaw(throughText));
        EXPECT_EQ(fieldwise->ID(), limitation->ID());
        EXPECT_EQ(fieldwise->bodyName(), limitation->bodyName());
        EXPECT_EQ(fieldwise->movesLeft, throughText->movesLeft);
        EXPECT_EQ(fieldwise->movesLeft, LevelMovements::defaultMoves);
        EXPECT_TRUE(fieldwise->bodies.empty());
    }
}

TEST_F(LevelMovementsTest, EveryCountedMoveTakesOneNeverBelowZeroAndTheBonusGetsAtMostTheMovesLeft) {
    auto movements = WithCount(2);
    EXPECT_TRUE(movements->AllowToMove());
    // GetUnits gives the smaller of the number asked for and the moves left, and takes nothing
    // away: with 2 left, 10 gives 2 and 1 gives 1, and the two moves are still there for the calls
    // below.
    EXPECT_EQ(movements->GetUnits(10), 2);
    EXPECT_EQ(movements->GetUnits(1), 1);
    // A player's move and a created bonus each cost one, so 2 goes to 1 and then to 0.
    movements->OnMove();
    movements->OnBonusCreated();
    EXPECT_EQ(movements->movesLeft, 0);
    EXPECT_FALSE(movements->AllowToMove());
    movements->OnBonusCreated();
    EXPECT_EQ(movements->movesLeft, 0) << "a turn at 0 moves left leaves 0";
    EXPECT_EQ(movements->GetUnits(10), 0);
    movements->AddMoveLeft(5);
    EXPECT_EQ(movements->movesLeft, 5);
    EXPECT_TRUE(movements->AllowToMove());
}

TEST_F(LevelMovementsTest, TheWarningShowsFromFiveDownToOneMovesLeftAndNeverOnceTheGoalsAreReached) {
    LevelLimitationBody body;
    for (const bool reached : {false, true}) {
        PuzzleSpace::IsReachTherGoal = reached;
        // The range goes past both ends of the warning: 0 and 6 must not show it, 1 and 5 must.
        // The labels follow the number whether or not the goals are reached.
        for (int moves = 0; moves <= 7; ++moves) {
            body.SetMoveLeft(moves);
            EXPECT_EQ(body.label(), std::to_string(moves));
            EXPECT_EQ(body.label_Alert(), std::to_string(moves));
            EXPECT_EQ(body.alertShown(), !reached && moves >= 1 && moves <= 5) << moves << " reached " << reached;
        }
    }
    // Rolling the body out leaves both labels empty, not at "0", so no old number remains on it.
    body.Rollout();
    EXPECT_EQ(body.label(), "");
    EXPECT_EQ(body.label_Alert(), "");
    EXPECT_FALSE(body.alertShown());
}

TEST_F(LevelMovementsTest, EveryTaggedPlaceGetsACounterThatFollowsTheMovesAndDiesWithTheLimitation) {
    OpenLevel(1);
    // Both places are made before the limitation enters, and the counters come out in the same
    // order as the places.
    const auto top = Place("Top");
    const auto bottom = Place("Bottom");
    auto movements = WithCount(6);
    movements->bodyName("MoveCounter");
    space->AddItem(movements);
    ASSERT_EQ(movements->bodies.size(), 2u);
    EXPECT_EQ(movements->body, nullptr) << "the limitation keeps no single body";
    EXPECT_EQ(movements->bodies[0]->transform()->parent(), top->transform());
    EXPECT_EQ(movements->bodies[1]->transform()->parent(), bottom->transform());
    for (const auto& body : movements->bodies) EXPECT_EQ(body->label(), "6");
    EXPECT_FALSE(movements->bodies[0]->alertShown());

    // Going from 6 to 5 crosses into the warning range, so the label and the alert both change
    // with this one move.
    movements->OnMove();
    for (const auto& body : movements->bodies) {
        EXPECT_EQ(body->label(), "5");
        EXPECT_TRUE(body->alertShown());
    }
    // Six moves from 5 would give -1, so this also checks that the label stops at 0.
    for (int move = 0; move < 6; ++move) movements->OnMove();
    EXPECT_EQ(movements->bodies[0]->label(), "0");

    movements->AddMoveLeft(5);
    EXPECT_EQ(movements->bodies[0]->label(), "0") << "a continue shows at the next UI refresh";
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(movements->bodies[0]->label(), "5");

    // Kill empties the limitation's own list, so a copy is kept to ask the counters afterwards
    // whether they were killed too.
    const auto bodies = movements->bodies;
    movements->Kill();
    EXPECT_TRUE(movements->bodies.empty());
    for (const auto& body : bodies) EXPECT_TRUE(body->killed());
}

TEST_F(LevelMovementsTest, WithoutPlacesOrABodyNameThereAreNoCountersAndThePlayLogGetsTheStartingMoves) {
    OpenLevel(1);
    std::vector<int> recorded;
    PlayLogLink::Hooks hooks;
    // The hook captures a local vector by reference, so it is replaced with an empty set of hooks
    // below, before the vector goes out of scope.
    hooks.setLevelMoves = [&](int moves) { recorded.push_back(moves); };
    PlayLogLink::Install(hooks);
    auto movements = WithCount(3);
    movements->bodyName("MoveCounter");
    space->AddItem(movements);
    EXPECT_TRUE(movements->bodies.empty());
    // The first limitation had a body name but no place. Now there is a place but the second
    // limitation has no body name, so each requirement is tested alone.
    Place("Late");
    auto unnamed = WithCount(3);
    space->AddItem(unnamed);
    EXPECT_TRUE(unnamed->bodies.empty());
    // Moves are counted without any counter to show them. The log still holds 3 for this
    // limitation, because it was told on entry, before this move.
    unnamed->OnMove();
    EXPECT_EQ(unnamed->movesLeft, 2);
    PlayLogLink::Install({});
    EXPECT_EQ(recorded, (std::vector<int>{3, 3})) << "each limitation records its moves when it enters";
}

TEST_F(LevelMovementsTest, TheBoosterHintLightsBelowFourMovesFromLevelTwentyOneOn) {
    for (const int level : {20, 21}) {
        OpenLevel(level);
        auto bar = std::make_shared<TestBoosterBar>();
        // The bar is tagged with the light's behaviour ID and registered before the limitation
        // enters, so that it can be found when the moves change.
        bar->contextTag({IBoosterBarLight::behaviourID, false});
        Engine::GameObject::Create("Bar")->AddComponent(bar);
        Korvane::Behaviour::Register(bar);
        auto movements = WithCount(5);
        space->AddItem(movements);
        // From 5 the moves go to 4, 3, back to 4 and then to 3 again. The last 3 would light the
        // bar, but the goals are marked as reached by then.
        movements->OnMove();
        movements->OnMove();
        movements->AddMoveLeft(1);
        PuzzleSpace::IsReachTherGoal = true;
        movements->OnMove();
        PuzzleSpace::IsReachTherGoal = false;
        if (level == 20)
            EXPECT_TRUE(bar->light.empty()) << "levels 1 to 20 leave the bar alone";
        else
            EXPECT_EQ(bar->light, (std::vector<bool>{false, true, false, false}))
                << "4 left: off; 3: on; back to 4: off; goals reached: off";
        // Both levels run inside one test with no TearDown between them, so the bar and the space
        // are removed here to give level 21 a fresh start.
        Korvane::Behaviour::Unregister(bar);
        Korvane::Spaces::Space::DestroyAll();
    }
}

} // namespace
