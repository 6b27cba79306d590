#include "framework/core/spaces/Space.h"

#include "engine/scene/GameObject.h"
#include "framework/core/input/ICastable.h"
#include "tests/framework/core/SpaceFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace SpaceTest {
namespace {

using Korvane::GameEntity;
using Korvane::ContentManager::LiveContext;
using Korvane::Coroutines::CoroutineCore;
using Korvane::Spaces::SpaceTime;

struct Piece : GameEntity {
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

struct Button : GameEntity, Korvane::Controls::ICastable {
    Engine::Vector2 position() const override { return {}; }
    bool IsAvaliableForClick(int) const override { return true; }
};

// A space whose only constructor takes a context.
struct ContextSpace : Space {
    explicit ContextSpace(std::shared_ptr<LiveContext> context) : Space(std::move(context)) {}
    Enumerator Complete() override { co_return; }
};

using SpaceLifeTest = SpaceFixture;

TEST_F(SpaceLifeTest, ContextNamesShareOneCounterAcrossClassesAndPublishTheSpace) {
    const int base = Space::indexer();
    auto first = Space::Create<PuzzleSpace>();
    auto map = Space::Create<LevelMapSpace>();
    first->Destroy();
    auto second = Space::Create<PuzzleSpace>();
    EXPECT_EQ(first->context()->Name(), "PuzzleSpace (" + std::to_string(base + 1) + ")");
    EXPECT_EQ(map->context()->Name(), "LevelMapSpace (" + std::to_string(base + 2) + ")");
    EXPECT_EQ(second->context()->Name(), "PuzzleSpace (" + std::to_string(base + 3) + ")");

    auto given = LiveContext::Create("Board");
    auto withContext = Space::Create<LevelMapSpace>(given);
    EXPECT_EQ(withContext->context(), given);
    EXPECT_EQ(Space::indexer(), base + 3) << "a given context does not advance the counter";
    auto constructed = Space::Create<ContextSpace>();
    EXPECT_EQ(constructed->context()->Name(), "ContextSpace (" + std::to_string(base + 4) + ")");

    const auto context = second->context();
    EXPECT_EQ(context->GetArgument<Space>(), second);
    EXPECT_EQ(context->GetArgument<PuzzleSpace>(), second);
    EXPECT_EQ(context->GetArgument<SpaceTime>(), second->time);
    EXPECT_EQ(context->GetArgument<CoroutineCore>(), second->coroutine);
    ASSERT_TRUE(second->root);
    EXPECT_EQ(second->root->gameObject()->name(), "ROOT: " + context->Name());
    EXPECT_FALSE(second->root->gameObject()->activeSelf());
    EXPECT_FALSE(second->enabled());
    EXPECT_TRUE(second->random);
    EXPECT_EQ(Space::all(), (std::vector<std::shared_ptr<Space>>{map, second, withContext, constructed}));
}

TEST_F(SpaceLifeTest, ClassesThatAreNoUsableSpacesAreRefusedWithTheirTexts) {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<ContextSpace, Space>("SpaceTest.ContextSpace");
    registry.Register<Piece>("SpaceTest.Piece");
    const auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { Space::Create(static_cast<const Korvane::TypeInfo*>(nullptr)); }), "Wrong Space type");
    EXPECT_EQ(message([&] { Space::Create(registry.Find<Piece>()); }), "Wrong Space type");
    EXPECT_EQ(message([&] { Space::Create(registry.Find<ContextSpace>()); }), "Space creation is failed");
    EXPECT_EQ(message([&] { Space::Hide(registry.Find<Piece>()); }), "Wrong Space type");
    Engine::LogCapture log;
    Space::Show(static_cast<const Korvane::TypeInfo*>(nullptr));
    EXPECT_TRUE(Space::all().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Wrong Space type"));
}

TEST_F(SpaceLifeTest, ShowBuildsThenEnablesAndTwoShowsInOneFrameGiveOneSpace) {
    std::vector<std::shared_ptr<Space>> created;
    Space::Show<PuzzleSpace>([&](const std::shared_ptr<PuzzleSpace>& space) { created.push_back(space); });
    ASSERT_EQ(created.size(), 1u);
    auto space = std::static_pointer_cast<PuzzleSpace>(created[0]);
    EXPECT_EQ(space->built, 1) << "Complete took its first step inside Show";
    EXPECT_TRUE(space->IsBusy());
    EXPECT_TRUE(Space::AnyBusy());
    EXPECT_FALSE(space->enabled());
    Frame();
    EXPECT_FALSE(space->enabled());
    Frame();
    EXPECT_TRUE(space->complete);
    EXPECT_TRUE(space->enabled());
    EXPECT_FALSE(Space::AnyBusy());

    Space::Hide<PuzzleSpace>();
    EXPECT_FALSE(space->enabled());
    Space::Show<PuzzleSpace>();
    EXPECT_TRUE(space->enabled()) << "an existing space is enabled at once";

    Space::Show<LevelMapSpace>();
    Space::Show<LevelMapSpace>();
    EXPECT_EQ(Space::all().size(), 2u);
    EXPECT_TRUE(Space::all()[1]->enabled());
}

TEST_F(SpaceLifeTest, ASecondShowDuringTheBuildEnablesTheSpaceAtOnce) {
    Space::Show<PuzzleSpace>();
    Space::Show<PuzzleSpace>();
    ASSERT_EQ(Space::all().size(), 1u);
    auto space = std::static_pointer_cast<PuzzleSpace>(Space::all()[0]);
    EXPECT_TRUE(space->enabled());
    EXPECT_FALSE(space->complete);
}

TEST_F(SpaceLifeTest, DestroyStopsARunningBuildAndTheSpaceIsNeverEnabledAgain) {
    Space::Show<PuzzleSpace>();
    auto space = std::static_pointer_cast<PuzzleSpace>(Space::all()[0]);
    space->Destroy();
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(space->built, 1) << "the build went no further";
    EXPECT_FALSE(space->enabled());
    EXPECT_FALSE(Space::AnyBusy());
    space->enabled(true);
    EXPECT_FALSE(space->enabled());
    EXPECT_TRUE(Space::all().empty());
}

TEST_F(SpaceLifeTest, ASpaceDestroyedFromInsideItsOwnBuildStopsAtTheNextStep) {
    Space::Show<PuzzleSpace>([](const std::shared_ptr<PuzzleSpace>& space) {
        space->buildFrames = 5;
        space->onBuildStep = [raw = space.get()](int step) {
            if (step == 1) raw->Destroy();
        };
    });
    auto space = std::static_pointer_cast<PuzzleSpace>(Space::all()[0]);
    for (int frame = 0; frame < 6; ++frame) Frame();
    EXPECT_EQ(space->built, 2);
    EXPECT_FALSE(space->enabled());
    EXPECT_TRUE(Space::all().empty());
}

TEST_F(SpaceLifeTest, DestroyKillsTheEntitiesEndsTheRoutinesAndForgetsTheSpace) {
    auto space = Space::Create<LevelMapSpace>();
    auto piece = std::make_shared<Piece>();
    space->AddItem(piece);
    auto button = std::make_shared<Button>();
    space->AddItem(button);
    EXPECT_EQ(space->clickables.all.size(), 1u);
    space->enabled(true);
    int destroyEvents = 0;
    space->onDestroy.Add([&] { ++destroyEvents; });
    const auto context = space->context();
    const std::weak_ptr<Engine::GameObject> root = space->root->gameObject();
    space->Destroy();
    space->Destroy();
    EXPECT_EQ(destroyEvents, 1);
    EXPECT_TRUE(piece->isKilled());
    EXPECT_TRUE(space->clickables.all.empty()) << "a killed castable leaves the clickables";
    EXPECT_EQ(context->GetArgument<Space>(), nullptr);
    EXPECT_EQ(space->coroutine->Count(), 0u);
    Frame();
    EXPECT_TRUE(root.expired() || !root.lock()->IsAlive());
    const std::weak_ptr<Space> watch = space;
    space.reset();
    Frame();
    EXPECT_TRUE(watch.expired()) << "its three per-frame routines have ended";
}

TEST_F(SpaceLifeTest, ASpaceDestroyedWhileItsTimeScaleEasesIsFreed) {
    struct Case {
        const char* name;
        std::function<void(Space&)> startEasing;
    };
    const Case cases[] = {
        {"Pause", [](Space& space) { space.Pause(); }},
        {"Unpause",
         [](Space& space) {
             space.Pause();
             for (int frame = 0; frame < 40; ++frame) Frame();
             space.Unpause();
         }},
        {"SetTimeScaleSmooth", [](Space& space) { space.SetTimeScaleSmooth(0.5f, 1); }},
    };
    for (const Case& test : cases) {
        auto space = Space::Create<LevelMapSpace>();
        space->enabled(true);
        Frame();
        test.startEasing(*space);
        Frame();
        ASSERT_TRUE(space->timeScaleChangingLogic) << test.name << ": still easing";
        space->Destroy();
        const std::weak_ptr<Space> watch = space;
        space.reset();
        // Enough frames for a fixed-update pass too: each of its per-frame routines must see it destroyed.
        for (int frame = 0; frame < 4; ++frame) Frame();
        EXPECT_TRUE(watch.expired()) << test.name;
    }
}

TEST_F(SpaceLifeTest, ARoutineOfTheOwnCoreMayDestroyTheSpace) {
    auto space = Space::Create<LevelMapSpace>();
    space->enabled(true);
    int steps = 0;
    space->coroutine->Run([](std::shared_ptr<Space> target, int& count) -> Enumerator {
        co_yield nullptr;
        ++count;
        target->Destroy();
        co_yield nullptr;
        ++count;
    }(space, steps));
    Frame();
    Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(space->IsDestroyed());
    EXPECT_EQ(space->coroutine->Count(), 0u);
}

TEST_F(SpaceLifeTest, HideAndShowReenableExactlyTheEnabledEntitiesThatStillLive) {
    auto space = Space::Create<LevelMapSpace>();
    std::vector<std::shared_ptr<Piece>> pieces;
    for (int index = 0; index < 5; ++index) {
        pieces.push_back(std::make_shared<Piece>());
        space->AddItem(pieces.back());
    }
    pieces[3]->enabled(false);
    pieces[4]->enabled(false);
    space->enabled(true);
    space->enabled(false);
    EXPECT_FALSE(space->root->gameObject()->activeSelf());
    for (const auto& piece : pieces) EXPECT_FALSE(piece->enabled());
    pieces[2]->Kill();
    space->enabled(true);
    EXPECT_TRUE(space->root->gameObject()->activeSelf());
    EXPECT_TRUE(pieces[0]->enabled());
    EXPECT_TRUE(pieces[1]->enabled());
    EXPECT_FALSE(pieces[2]->enabled()) << "killed while hidden";
    EXPECT_FALSE(pieces[3]->enabled());
    EXPECT_FALSE(pieces[4]->enabled());
    EXPECT_EQ(pieces[2]->enables, 1);
    EXPECT_TRUE(space->enabledCache.empty());
}

TEST_F(SpaceLifeTest, ItemsJoinAndLeaveInTheEntityOrder) {
    auto space = Space::Create<LevelMapSpace>();
    std::vector<std::string> trace;
    space->onAddItem.Add([&](const std::shared_ptr<GameEntity>& entity) {
        trace.push_back(entity->enabled() ? "added enabled" : "added");
    });
    auto piece = std::make_shared<Piece>();
    space->AddItem(piece);
    space->AddItem(piece);
    EXPECT_EQ(trace, (std::vector<std::string>{"added"}));
    EXPECT_EQ(piece->space(), space);
    EXPECT_EQ(piece->time(), space->time);
    EXPECT_EQ(piece->enables, 1);
    auto button = std::make_shared<Button>();
    space->AddItem(button);
    space->RemoveItem(button);
    EXPECT_TRUE(space->clickables.all.empty());
    EXPECT_FALSE(space->context()->Contains(button));
    EXPECT_EQ(button->space(), nullptr);
    EXPECT_EQ(button->time(), nullptr);
    EXPECT_FALSE(button->isKilled());
    auto other = Space::Create<LevelMapSpace>();
    other->RemoveItem(piece);
    EXPECT_TRUE(space->context()->Contains(piece)) << "another space does not remove it";
}

TEST_F(SpaceLifeTest, CatchSpaceKeepsOnlyTheFiltersThatAcceptNoSpaceYet) {
    auto map = Space::Create<LevelMapSpace>();
    int mapCalls = 0;
    Space::CatchSpace<LevelMapSpace>([&](const std::shared_ptr<LevelMapSpace>&) { return ++mapCalls > 0; });
    EXPECT_TRUE(Space::catchers().empty());
    std::vector<std::shared_ptr<PuzzleSpace>> caught;
    Space::BlindCatchSpace<PuzzleSpace>([&](const std::shared_ptr<PuzzleSpace>& space) { caught.push_back(space); });
    int offers = 0;
    Space::CatchSpace([&](const std::shared_ptr<Space>&) { return ++offers == 3; });
    EXPECT_EQ(Space::catchers().size(), 2u);
    Space::Create<LevelMapSpace>();
    auto puzzle = Space::Create<PuzzleSpace>();
    EXPECT_EQ(caught, (std::vector<std::shared_ptr<PuzzleSpace>>{puzzle}));
    EXPECT_EQ(offers, 3);
    EXPECT_TRUE(Space::catchers().empty());
    Space::Create<PuzzleSpace>();
    EXPECT_EQ(caught.size(), 1u);
    EXPECT_EQ(mapCalls, 1);
}

TEST_F(SpaceLifeTest, KillAllAndTheUnloadDestroyTheirSpaces) {
    Space::Create<PuzzleSpace>();
    auto map = Space::Create<LevelMapSpace>();
    Space::Create<PuzzleSpace>();
    Space::KillAll<PuzzleSpace>();
    EXPECT_EQ(Space::all(), (std::vector<std::shared_ptr<Space>>{map}));
    Space::InitializeOnLoad();
    Korvane::Utilities::OnLaunchAttribute::unload().Invoke();
    EXPECT_TRUE(Space::all().empty());
    EXPECT_TRUE(map->IsDestroyed());
}

} // namespace
} // namespace SpaceTest
