#include "engine/loop/PlayerLoop.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Debug.h"
#include "engine/platform/WallClock.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/input/RaycastHitBuffer.h"
#include "framework/core/jobs/JobSystem.h"
#include "framework/core/jobs/JobUtility.h"
#include "framework/core/jobs/PhysicsJobs.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/jobs/VisibilitySpecifiedJob.h"
#include "framework/core/launch/Utils.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Jobs;

std::vector<std::string> journal;

/// A self-update subscriber that records its updates and runs a hook inside them.
class Updating : public ISelfUpdate, public IJobFiltered {
public:
    explicit Updating(std::string name) : name(std::move(name)) {}
    std::string name;
    bool ready = true;
    bool suitable = true;
    std::int32_t lastUpdate = 0;
    std::function<void(Updater&)> hook;

    std::int32_t updateID() const override { return lastUpdate; }
    void SetUpdateID(std::int32_t value) override { lastUpdate = value; }
    bool readyForUpdate() const override { return ready; }
    void SetReadyForUpdate(bool value) override { ready = value; }
    void UpdateFrame(Updater& updater) override {
        journal.push_back(name);
        if (hook) hook(updater);
    }
    void MakeUnupdated() override { lastUpdate = 0; }
    bool IsSuitableForJob(const IJob&) override { return suitable; }
};

class JobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        JobSystem::Reset();
    }
    void TearDown() override { JobSystem::Reset(); }
};

TEST_F(JobsTest, SubscribingInsideAPassJoinsAfterItAndRepeateUpdatesAgain) {
    SelfUpdateJob job;
    const auto a = std::make_shared<Updating>("a");
    const auto late = std::make_shared<Updating>("late");
    a->hook = [&](Updater&) {
        if (job.subscribers().size() == 1) job.Subscribe(late);
    };
    job.Subscribe(a);
    job.Do();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    EXPECT_EQ(job.subscribers().size(), 2u);
    journal.clear();
    job.Do();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "late"}));

    journal.clear();
    const auto joiner = std::make_shared<Updating>("joiner");
    bool asked = false;
    a->hook = [&](Updater& updater) {
        if (asked) return;
        asked = true;
        job.Subscribe(joiner);
        updater.repeate = true;
    };
    job.Do();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "late", "a", "late", "joiner"}));
    EXPECT_EQ(a->updateID(), job.frameID());
}

TEST_F(JobsTest, NotReadyRefusedAndTwiceSubscribedSubscribers) {
    SelfUpdateJob job;
    EXPECT_EQ(job.frameID(), std::numeric_limits<std::int32_t>::min());
    const auto idle = std::make_shared<Updating>("idle");
    idle->ready = false;
    idle->lastUpdate = 77;
    const auto refusing = std::make_shared<Updating>("refusing");
    refusing->suitable = false;
    const auto twice = std::make_shared<Updating>("twice");
    for (const auto& subscriber :
         {std::static_pointer_cast<ISubscriber>(idle), std::static_pointer_cast<ISubscriber>(refusing),
          std::static_pointer_cast<ISubscriber>(twice), std::static_pointer_cast<ISubscriber>(twice)})
        job.Subscribe(subscriber);
    EXPECT_EQ(job.subscribers().size(), 3u);
    job.Do();
    job.Do();
    EXPECT_EQ(journal, (std::vector<std::string>{"twice", "twice"}));
    EXPECT_EQ(idle->updateID(), 77);

    refusing->suitable = true;
    job.Subscribe(refusing);
    job.Unsubscribe(twice);
    journal.clear();
    job.Do();
    EXPECT_EQ(journal, (std::vector<std::string>{"twice", "refusing"}));
}

TEST_F(JobsTest, LeavingInsideAPassTakesEffectAfterItAndAnotherKindLeavesNothing) {
    SelfUpdateJob job;
    const auto a = std::make_shared<Updating>("a");
    const auto b = std::make_shared<Updating>("b");
    const auto c = std::make_shared<Updating>("c");
    a->hook = [&](Updater&) {
        if (job.subscribers().size() == 3) job.Unsubscribe(b);
    };
    for (const auto& subscriber : {a, b, c}) job.Subscribe(subscriber);
    job.Do();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(job.subscribers().size(), 2u);
    EXPECT_EQ(job.subscribers()[0], a);
    EXPECT_EQ(job.subscribers()[1], c);

    class Other : public ISubscriber {};
    job.Unsubscribe(std::make_shared<Other>());
    job.Unsubscribe(b);
    journal.clear();
    job.Do();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
}

TEST_F(JobsTest, OneSubscribersExceptionDoesNotEndThePassForTheOthers) {
    SelfUpdateJob job;
    const auto failing = std::make_shared<Updating>("failing");
    const auto after = std::make_shared<Updating>("after");
    const auto queued = std::make_shared<Updating>("queued");
    failing->hook = [&](Updater&) {
        job.Subscribe(queued);
        throw std::runtime_error("update failed");
    };
    job.Subscribe(failing);
    job.Subscribe(after);
    Engine::LogCapture log;
    job.Do();
    EXPECT_EQ(journal, (std::vector<std::string>{"failing", "after"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "update failed"));
    EXPECT_EQ(job.subscribers().size(), 3u);
    job.Do();
    EXPECT_EQ(journal.back(), "queued");
}

TEST_F(JobsTest, GlobalJobSystem) {
    const auto subscriber = std::make_shared<Updating>("global");
    JobSystem::Unsubscribe(subscriber);
    JobSystem::Pass();
    EXPECT_THROW(JobSystem::Subscribe<Physics2DJob>(subscriber), std::runtime_error);
    try {
        JobSystem::Subscribe<Physics2DJob>(subscriber);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Job is not found");
    }
    JobSystem::Subscribe<SelfUpdateJob>(subscriber);
    ASSERT_EQ(JobSystem::Jobs().size(), 1u);
    JobSystem::Pass();
    JobSystem::Pass();
    EXPECT_EQ(journal, (std::vector<std::string>{"global", "global"}));
    JobSystem::Unsubscribe(subscriber);
    JobSystem::Pass();
    EXPECT_EQ(journal.size(), 2u);
}

/// An item at a fixed logical position.
class Item : public IVisibilitySpecified {
public:
    Engine::Vector2 at;
    bool shown = false;
    bool isVisible() const override { return shown; }
    void OnVisible() override { shown = true; }
    void OnInvisible() override { shown = false; }
    float GetVisibleSize() const override { return 1; }
};

class FixedCamera : public IVisibilitySpecifiedCamera {
public:
    Engine::Vector2 position() const override { return {0, 0}; }
    float viewSize() const override { return 5; }
};

/// The job over items that know their own position.
class PlacedVisibilityJob : public VisibilitySpecifiedJob {
protected:
    std::optional<Engine::Vector2> ItemPosition(const std::shared_ptr<IVisibilitySpecified>& item) const override {
        return std::static_pointer_cast<Item>(item)->at;
    }
};

TEST_F(JobsTest, VisibilityThresholdsHaveHysteresis) {
    Engine::ManualWallClock clock;
    struct Case {
        float x;
        bool startVisible;
        bool endVisible;
    };
    const Case cases[] = {{6.5f, false, true}, {6.7f, false, false}, {7.1f, true, true}, {7.3f, true, false}};
    for (const Case& c : cases) {
        PlacedVisibilityJob job;
        const auto item = std::make_shared<Item>();
        item->at = {c.startVisible ? 0.0f : 100.0f, 0.1f};
        job.Subscribe(item);
        job.SetCamera(std::make_shared<FixedCamera>());
        job.Do();
        EXPECT_EQ(item->shown, c.startVisible);
        item->at.x = c.x;
        clock.AdvanceSeconds(0.01);
        job.Do();
        EXPECT_EQ(item->shown, c.startVisible) << "the gate lets one check through per 1/15 s";
        clock.AdvanceSeconds(0.1);
        job.Do();
        EXPECT_EQ(item->shown, c.endVisible) << c.x;
        EXPECT_EQ(job.visible().size(), c.endVisible ? 1u : 0u);
        job.Unsubscribe(item);
        EXPECT_TRUE(job.visible().empty());
    }
    PlacedVisibilityJob job;
    EXPECT_FALSE(job.IsSuitable(std::make_shared<Updating>("not an item")));
    EXPECT_FALSE(VisibilitySpecifiedJob().IsSuitable(std::make_shared<Item>()));
}

/// Records both sides of the physics step.
class Simulated : public IPhysic2DSimulated {
public:
    void BeforeSimulatePhysic2D(float deltaTime) override { journal.push_back("before " + std::to_string(deltaTime)); }
    void AfterSimulatePhysic2D() override { journal.push_back("after"); }
};

TEST_F(JobsTest, PhysicsJobsHookIntoTheManualStepWhileTheyHaveSubscribers) {
    Engine::PlayerLoop::Reset();
    Engine::Physics2D::Reset();
    Physics2DJob::Reset();
    EXPECT_FALSE(Physics2DJob::BeginSimulation());
    Engine::Physics2D::SetSimulationMode(Engine::SimulationMode2D::Script);
    ASSERT_TRUE(Physics2DJob::BeginSimulation());

    auto job = std::make_shared<Physics2DJob>();
    const auto subscriber = std::make_shared<Simulated>();
    job->Subscribe(subscriber);
    EXPECT_TRUE(job->active());
    Physics2DJob::TimeScale = 2;
    Engine::PlayerLoop::RunFrame(0.25f);
    Physics2DJob::SimulateStep();
    EXPECT_EQ(journal, (std::vector<std::string>{"before " + std::to_string(0.5f), "after"}));
    EXPECT_EQ(Physics2DJob::stage, Stage::AfterSimulate);

    job->Unsubscribe(subscriber);
    EXPECT_FALSE(job->active());
    Physics2DJob::SimulateStep();
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(Physics2DJob::onSimulate().Empty());
    Physics2DJob::Reset();
    Engine::Physics2D::Reset();
    Engine::PlayerLoop::Reset();
}

TEST_F(JobsTest, RayHitBuffersComeFromThePoolByBestFit) {
    auto& pool = Raycast2DHitBuffer::Pool();
    pool.clear();
    EXPECT_FALSE(Raycast2DHitBuffer::Get(0));
    for (const int size : {8, 16, 32}) Raycast2DHitBuffer::Get(size)->Dispose();
    const auto buffer = Raycast2DHitBuffer::Get(10);
    EXPECT_EQ(buffer->array.size(), 16u);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->array.size(), 8u);
    EXPECT_EQ(pool[1]->array.size(), 32u);
    EXPECT_EQ(Raycast2DHitBuffer::Get(40)->array.size(), 40u);
    pool.clear();
}

} // namespace

namespace {

TEST_F(JobsTest, SpacesFindAndMakeEveryRegisteredSpaceJob) {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Clear();
    JobUtility::RegisterJobTypes();
    const auto all = JobUtility::AllJobs();
    std::vector<std::string> names;
    for (const auto* type : all) names.push_back(type->fullName);
    EXPECT_EQ(names, (std::vector<std::string>{"Korvane.Jobs.ICatchJob", "Korvane.Jobs.SelfUpdateJob",
                                               "Korvane.Jobs.VisibilitySpecifiedJob", "Korvane.Jobs.Physics2DJob",
                                               "Korvane.Jobs.Physics3DJob"}));
    const auto spaceJobs =
        JobUtility::Emit<Korvane::Spaces::ISpaceJob>(JobUtility::Inheritors<Korvane::Spaces::ISpaceJob>(all));
    ASSERT_EQ(spaceJobs.size(), 4u);
    EXPECT_TRUE(std::dynamic_pointer_cast<SelfUpdateJob>(spaceJobs[0]));
    EXPECT_EQ(JobUtility::Emit<IUpdateJob>(JobUtility::Inheritors<IUpdateJob>(all)).size(), 2u);
    // A job class registered after spaces asked, and a registry cleared and filled again, are seen.
    registry.Register<PlacedVisibilityJob, VisibilitySpecifiedJob>("Test.PlacedVisibilityJob");
    EXPECT_EQ(JobUtility::AllJobs().size(), all.size() + 1);
    EXPECT_EQ(JobUtility::AllJobs().back()->fullName, "Test.PlacedVisibilityJob");
    registry.Clear();
    EXPECT_TRUE(JobUtility::AllJobs().empty());
    registry.Register<IJob>("Korvane.Jobs.IJob");
    registry.Register<Physics2DJob, IJob>("Korvane.Jobs.Physics2DJob");
    ASSERT_EQ(JobUtility::AllJobs().size(), 1u);
    EXPECT_EQ(JobUtility::AllJobs().front()->fullName, "Korvane.Jobs.Physics2DJob");
    registry.Clear();
}

} // namespace

namespace {

/// The launch steps' loops on the global core, stepped frame by frame.
class JobLoopsTest : public JobsTest {
protected:
    void SetUp() override {
        JobsTest::SetUp();
        Korvane::Utilities::Utils::SetMainThread();
        Engine::PlayerLoop::Reset();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Engine::Physics2D::Reset();
        Physics2DJob::Reset();
    }
    void TearDown() override {
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Engine::PlayerLoop::Reset();
        Engine::Physics2D::Reset();
        Physics2DJob::Reset();
        JobsTest::TearDown();
    }
    static void Frame() { Engine::PlayerLoop::RunFrame(0.1f); }
};

TEST_F(JobLoopsTest, GlobalLoopWaitsOnePassThenStepsTheJobsEveryPass) {
    JobSystem::Initialize();
    JobSystem::Initialize();
    JobSystem::Subscribe<SelfUpdateJob>(std::make_shared<Updating>("global"));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"global"}));
    Frame();
    Frame();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(JobLoopsTest, PhysicsLoopStepsOnlyWhenTheEngineLeavesStepsToScripts) {
    auto job = std::make_shared<Physics2DJob>();
    job->Subscribe(std::make_shared<Simulated>());
    Physics2DJob::Initialize();
    Frame();
    Frame();
    EXPECT_TRUE(journal.empty());

    Korvane::Utilities::OnceAccess::Reset();
    Korvane::Coroutines::GlobalCoroutine::Reset();
    Engine::Physics2D::SetSimulationMode(Engine::SimulationMode2D::Script);
    Physics2DJob::Initialize();
    EXPECT_EQ(journal, (std::vector<std::string>{"before " + std::to_string(0.0f), "after"}));
    Frame();
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[2], "before " + std::to_string(0.1f));
}

} // namespace
