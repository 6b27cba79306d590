/*
 * Tests the shared list of refresh listeners and the ways objects get onto it. The first tests add
 * listeners by hand and read the order of a pass from a trace of names. The later ones attach
 * behaviours, entities and pooled template instances and check that the links installed with the
 * UI types add and remove them as they live and die. The list is static, so the fixture empties it
 * before and after each test.
 */
#include "framework/ui/UIRefresh.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/behaviours/ContextedBehaviour.h"
#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/UITypes.h"
#include "tests/framework/core/CoreFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using CoreTesting::Trace;
using Korvane::UI::IUIRefresh;
using Korvane::UI::UIRefresh;
using Korvane::UI::UIRefreshAction;

class UIRefreshTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        UIRefresh::Reset();
        CoreFixture::SetUp();
    }
    void TearDown() override {
        // Listeners made by this fixture hold a pointer to it, so they must leave the list before
        // it is destroyed.
        UIRefresh::Reset();
        CoreFixture::TearDown();
    }
    // The name is traced before the extra step runs, so a listener that changes the list or asks
    // for another pass is still recorded in its own place.
    std::shared_ptr<IUIRefresh> Listener(const std::string& name, std::function<void()> extra = {}) {
        return std::make_shared<UIRefreshAction>([this, name, extra] {
            trace->push_back(name);
            if (extra) extra();
        });
    }
    Trace trace = std::make_shared<std::vector<std::string>>();
};

// The first listener adds one, removes one and asks for a nested pass, all while the pass is
// running. The removed listener still gets its turn, the added one is refreshed after the others,
// and each name appears once because the nested request starts no second round.
TEST_F(UIRefreshTest, APassRefreshesVisibleListenersInOrderAndDefersChangesMadeDuringIt) {
    bool thirdVisible = false;
    std::shared_ptr<IUIRefresh> late = Listener("late");
    std::shared_ptr<IUIRefresh> removed = Listener("removed");
    UIRefresh::Add(Listener("first", [&] {
        UIRefresh::Add(late);
        UIRefresh::Remove(removed);
        UIRefresh::Invoke(); // a nested request is dropped
    }));
    // Its condition stays false throughout, so its name must never reach the trace.
    UIRefresh::Add(
        std::make_shared<UIRefreshAction>([this] { trace->push_back("hidden"); }, [&] { return thirdVisible; }));
    UIRefresh::Add(removed);

    UIRefresh::Invoke();
    EXPECT_EQ(*trace, (std::vector<std::string>{"first", "removed", "late"}))
        << "the removed one still refreshes in that pass; the added one once after it";
    trace->clear();
    UIRefresh::mute(true);
    UIRefresh::Invoke();
    EXPECT_TRUE(trace->empty());
}

// The failing listener stands first, so "after" shows that the pass goes on past the exception.
// The second call shows that the failed pass was closed properly: one still marked as running
// would make this request count as nested and be dropped.
TEST_F(UIRefreshTest, AFailingListenerIsLoggedAndLaterPassesStillRun) {
    Engine::LogCapture log;
    UIRefresh::Add(std::make_shared<UIRefreshAction>([] { throw std::runtime_error("refresh failed"); }));
    UIRefresh::Add(Listener("after"));
    UIRefresh::Invoke();
    UIRefresh::Invoke();
    EXPECT_EQ(*trace, (std::vector<std::string>{"after", "after"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "refresh failed"));
}

TEST_F(UIRefreshTest, TheLaunchStepRunsTheEarliestDelayedPassOnceAndItsTeardownEmptiesTheList) {
    Engine::ManualWallClock clock;
    Korvane::RegisterUITypes();
    Korvane::Utilities::OnLaunchAttribute::Launch();
    UIRefresh::Add(Listener("listener"));

    // Both orders are tried, so neither the first nor the last request wins by its position; the
    // shorter delay does.
    for (const auto& delays : {std::vector<float>{5, 1}, std::vector<float>{1, 5}}) {
        trace->clear();
        for (const float delay : delays) UIRefresh::InvokeDelayed(delay);
        std::vector<int> passFrames;
        // Eighty frames of 0.1 seconds make 8 seconds, long enough for the 5 second request to
        // show up if it were still waiting.
        for (int frame = 1; frame <= 80; ++frame) {
            // The wall clock and the loop move by the same step, so the one second delay ends at
            // frame 10 by either of them.
            clock.AdvanceSeconds(0.1);
            const std::size_t before = trace->size();
            Engine::PlayerLoop::RunFrame(0.1f);
            if (trace->size() != before) passFrames.push_back(frame);
        }
        EXPECT_EQ(passFrames, std::vector<int>{10}) << "one pass, one second after the request";
    }

    Korvane::Utilities::OnLaunchAttribute::Launch(); // a second launch raises the first one's teardown
    EXPECT_EQ(UIRefresh::Count(), 0u);
}

} // namespace

namespace {

TEST_F(UIRefreshTest, LearningALanguageRefreshesTheVisibleListeners) {
    Korvane::RegisterUITypes();
    UIRefresh::Add(Listener("label"));
    // Raised by hand, with no launch and no frame: registering the UI types is enough to connect
    // the event, and the refresh happens within the call.
    Korvane::Localizations::Localization::OnLanguageLoaded().Invoke();
    EXPECT_EQ(*trace, std::vector<std::string>{"label"});
}

} // namespace

namespace {

using Korvane::Behaviour;
using Korvane::ContentManager::ContextedBehaviour;

// A refreshing piece of each family that the core registers, and a plain one.
struct RefreshedPanel : Behaviour, IUIRefresh {
    // Passes on the behaviour's own visibility, while the score and the badge below always count
    // as visible.
    bool visible() const override { return Behaviour::visible(); }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};
struct PlainPanel : Behaviour {};
struct RefreshedScore : Korvane::GameEntity, IUIRefresh {
    bool visible() const override { return true; }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};
struct RefreshedBadge : ContextedBehaviour, IUIRefresh {
    bool visible() const override { return true; }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};
// Being reserved changes what Kill does: the instance is parked in the pool for later use instead
// of being destroyed.
struct PooledBadge : RefreshedBadge, Korvane::IReserved {
    void Rollout() override {}
};

class UIRefreshJoinTest : public UIRefreshTest {
protected:
    void SetUp() override {
        UIRefreshTest::SetUp();
        Korvane::RegisterUITypes();
    }
    // The pool, the context and the scene are emptied while the refresh links are still installed,
    // so objects that go away can still end their registrations. Only then are the links replaced
    // with empty ones, which keeps them from reaching other tests.
    void TearDown() override {
        Korvane::Reserve::RemoveAll();
        Behaviour::ResetContext();
        Engine::Scene::Clear();
        Korvane::UIRefreshLink::Install({}, {});
        Korvane::UIRefreshLink::InstallComponents({});
        UIRefreshTest::TearDown();
    }
    // The active state is set before the component is added, so with false the component never
    // wakes. The object's name is also the key under which a pooled instance is later taken back.
    template <class C> static std::shared_ptr<C> Attach(bool active = true) {
        const auto object = Engine::GameObject::Create("Object");
        object->SetActive(active);
        const auto component = std::make_shared<C>();
        object->AddComponent(component);
        return component;
    }
};

// Only the awake, refreshing panel counts. Killing the behaviour and destroying its object are
// checked separately, as both must end the registration.
TEST_F(UIRefreshJoinTest, RegisteredBehavioursThatRefreshJoinUntilTheyAreKilled) {
    const auto panel = Attach<RefreshedPanel>();
    Attach<PlainPanel>();
    EXPECT_EQ(UIRefresh::Count(), 1u);
    Attach<RefreshedPanel>(false);
    EXPECT_EQ(UIRefresh::Count(), 1u) << "an object that never woke is not registered";
    UIRefresh::Invoke();
    EXPECT_EQ(panel->refreshes, 1);
    panel->Kill();
    EXPECT_EQ(UIRefresh::Count(), 0u);

    const auto destroyed = Attach<RefreshedPanel>();
    Engine::GameObject::DestroyImmediate(destroyed->gameObject());
    EXPECT_EQ(UIRefresh::Count(), 0u) << "a destroyed behaviour leaves as well";
}

// The smallest space that can be created: its completion routine ends at once.
struct BoardSpace : Korvane::Spaces::Space {
    Korvane::Enumerator Complete() override { co_return; }
};

TEST_F(UIRefreshJoinTest, EntitiesThatRefreshJoinWithTheirSpaceAndLeaveWithIt) {
    const auto space = Korvane::Spaces::Space::Create<BoardSpace>();
    const auto score = std::make_shared<RefreshedScore>();
    score->OnAddToSpace(space);
    // A plain entity in the same space must leave the count at one.
    std::make_shared<Korvane::GameEntity>()->OnAddToSpace(space);
    EXPECT_EQ(UIRefresh::Count(), 1u);
    UIRefresh::Invoke();
    EXPECT_EQ(score->refreshes, 1);
    score->OnRemoveFromSpace(space);
    EXPECT_EQ(UIRefresh::Count(), 0u);
    space->Destroy();
}

// A registration follows the life of the instance and not the number of calls: initialising again
// adds nothing, and neither parking nor taking back changes the count. For a badge that is not
// pooled, Kill ends the registration at once.
TEST_F(UIRefreshJoinTest, TemplateInstancesJoinOncePerLifeAndStayWhileParked) {
    const auto badge = Attach<RefreshedBadge>();
    badge->Initialize();
    badge->Initialize();
    EXPECT_EQ(UIRefresh::Count(), 1u) << "initialised again, still one registration";
    badge->Kill();
    EXPECT_EQ(UIRefresh::Count(), 0u);

    const auto pooled = Attach<PooledBadge>();
    pooled->Initialize();
    pooled->Kill();
    EXPECT_EQ(Korvane::Reserve::Count(), 1u);
    EXPECT_EQ(UIRefresh::Count(), 1u) << "a parked instance stays a listener";
    const auto taken =
        Korvane::Reserve::Take<PooledBadge>(std::string("Object"), Korvane::ContentManager::LiveContext::Global());
    // The same instance has to come back, otherwise the unchanged count would say nothing about
    // registering twice.
    ASSERT_EQ(taken, pooled);
    EXPECT_EQ(UIRefresh::Count(), 1u) << "taking it back does not register it twice";
    taken->Kill();
    Korvane::Reserve::RemoveAll();
    // A frame runs before the count is read, so any destruction left to the loop is finished by
    // then.
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(UIRefresh::Count(), 0u) << "destroying the pool's instances ends their registrations";
}

TEST_F(UIRefreshJoinTest, WithoutTheUILibraryNothingJoins) {
    // Takes out the links that SetUp installed with the UI types; the behaviour and the entity
    // below must then work without them.
    Korvane::UIRefreshLink::Install({}, {});
    Korvane::UIRefreshLink::InstallComponents({});
    Attach<RefreshedPanel>();
    std::make_shared<RefreshedScore>()->OnAddToSpace(nullptr);
    EXPECT_EQ(UIRefresh::Count(), 0u);
}

} // namespace
