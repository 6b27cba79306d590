#pragma once

#include "tests/game/board/BoardFixture.h"

#include "framework/ui/pages/Page.h"
#include "game/board/events/LevelScriptEvents.h"
#include "game/board/goals/LevelGoal.h"
#include "game/board/goals/LevelLimitation.h"
#include "game/board/run/PuzzleRun.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/pipeline/LevelServicesLink.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/tasks/ExternalTask.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameplayTest {

using namespace KMatchThree::Core;

/// A play mode of the tests' own: its matching, potential moves and hints are what the test says.
class TestPlayMode : public LevelGameplay {
public:
    void SetupControl(const std::shared_ptr<Korvane::Controls::TouchControl>&) override { ++bound; }
    void ClearControl(const std::shared_ptr<Korvane::Controls::TouchControl>&) override { --bound; }
    Korvane::Enumerator Matching() override {
        ++matchings;
        return matching ? matching() : Korvane::Enumerator();
    }
    bool IsThereAnyPotentialTurns() override { return potential ? potential() : potentialTurns; }
    bool IsThereAnySolutions() override { return false; }
    void ShowHint() override { ++hintsShown; }
    void HideHint() override { ++hintsHidden; }

    /// Made per matching pass; none: the matching does nothing.
    std::function<Korvane::Enumerator()> matching;
    bool potentialTurns = true;
    /// When set, answers the potential-move question in place of potentialTurns.
    std::function<bool()> potential;
    int matchings = 0;
    int bound = 0;
    int hintsShown = 0;
    int hintsHidden = 0;
};

/// A goal the test completes or fails by hand, or by a condition.
class TestGoal final : public LevelGoal {
public:
    bool IsComplete() const override { return completeWhen ? completeWhen() : complete; }
    bool IsFailed() const override { return failed; }
    std::function<bool()> completeWhen;
    bool complete = false;
    bool failed = false;
};

/// A move limit.
class TestMoves final : public LevelLimitation {
public:
    bool AllowToMove() const override { return movesLeft > 0; }
    void OnBonusCreated() override {
        if (movesLeft > 0) --movesLeft;
    }
    int movesLeft = 0;
};

/// Tasks that only show in the trace.
class TaskA final : public InternalTask {
public:
    Korvane::Enumerator Logic() override { co_return; }
};
class TaskB final : public InternalTask {
public:
    Korvane::Enumerator Logic() override { co_return; }
};

inline void RegisterGameplayTestTypes() {
    KMatchThree::RegisterGameplayTypes();
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<TestPlayMode, LevelGameplay>("Test.TestPlayMode");
    registry.Register<TestGoal, LevelGoal>("Test.TestGoal");
    registry.Register<TestMoves, LevelLimitation>("Test.TestMoves");
    registry.Register<TaskA, InternalTask>("Test.TaskA");
    registry.Register<TaskB, InternalTask>("Test.TaskB");
}

/// A level space with its run's event hub and score, and a field with the tests' play mode, whose
/// started tasks are traced by class name.
class GameplayFixture : public BoardTest::BoardFixture {
public:
    void SetUp() override {
        BoardFixture::SetUp();
        RegisterGameplayTestTypes();
        Korvane::UI::Page::Initialize();
        PuzzleRun::Reset();
        trace.clear();
        OpenField();
        scriptEvents = std::make_shared<KMatchThree::LevelScriptEvents>();
        space->context()->SetArgument<KMatchThree::LevelScriptEvents>(scriptEvents);
        score = std::make_shared<Score>();
        space->AddItem(score);
        field->events->onStartTask.Add(
            [this](const std::shared_ptr<LevelGameplayTask>& task) { trace.push_back(task->ToString()); });
        gameplay = std::make_shared<TestPlayMode>();
        gameplay->hintDelay = 0;
    }
    void TearDown() override {
        LevelServicesLink::InstallPlayLog({});
        LevelServicesLink::InstallLives({}, {});
        PuzzleRun::Reset();
        gameplay.reset();
        score.reset();
        Korvane::UI::Page::Reset();
        BoardFixture::TearDown();
    }

    /// Enters the play mode into the field.
    void Enter() { field->AddContent(gameplay); }
    /// Enters the play mode, starts its pipeline and steps the frames.
    void Play(int frames = 3) {
        Enter();
        gameplay->Start();
        Frames(frames);
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }
    /// A move limit of the level space.
    std::shared_ptr<TestMoves> Moves(int count) {
        auto moves = std::make_shared<TestMoves>();
        moves->movesLeft = count;
        space->AddItem(moves);
        return moves;
    }
    /// A goal of the field.
    std::shared_ptr<TestGoal> Goal() {
        auto goal = std::make_shared<TestGoal>();
        field->AddContent(goal);
        return goal;
    }

    std::shared_ptr<KMatchThree::LevelScriptEvents> scriptEvents;
    std::shared_ptr<Score> score;
    std::shared_ptr<TestPlayMode> gameplay;
    std::vector<std::string> trace;
};

} // namespace GameplayTest
