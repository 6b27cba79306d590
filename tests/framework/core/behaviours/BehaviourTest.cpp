/*
 * Drives the registry of behaviours through scene objects: a component registers when it wakes or
 * in the launch step, is looked up by class and ID, and leaves on kill, on destruction of its
 * object or on unload. Later tests add behaviours that update themselves, run passes of the job
 * system by hand and compare a shared trace of IDs with the expected order. The registry context,
 * the jobs, the launch hooks and the scene are static, so the fixture resets them after each test.
 */
#include "framework/core/behaviours/Behaviour.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/jobs/JobSystem.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/launch/OnLaunchAttribute.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Behaviour;

// Counts the calls of each hook, so a test can tell a repeated call that was ignored from one that
// ran the hook again.
struct Counter : Behaviour {
    void OnRegister() override { ++registered; }
    void OnInitialize() override { ++initialized; }
    void OnKill() override {
        Behaviour::OnKill();
        ++kills;
    }
    int registered = 0;
    int initialized = 0;
    int kills = 0;
};
// Adds nothing to Counter; it exists so that a look-up by Counter also matches a Panel, while a
// look-up by Panel passes over plain counters.
struct Panel : Counter {};

class BehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::MainThread::Record(); }
    void TearDown() override {
        // These statics outlive a test: a subscriber or behaviour left behind would show up in the
        // counts and look-ups of the next one.
        Korvane::Jobs::JobSystem::Reset();
        Behaviour::ResetContext();
        Korvane::Utilities::OnLaunchAttribute::Reset();
        Engine::Scene::Clear();
    }

    template <class B>
    static std::shared_ptr<B> Make(const std::string& id, bool registerOnLaunch = false, bool active = true) {
        // An empty ID still gives the object a name, while the tag keeps the empty ID, so the
        // look-up by "" has something to find.
        const auto object = Engine::GameObject::Create(id.empty() ? "Untitled" : id);
        object->SetActive(active);
        const auto behaviour = std::make_shared<B>();
        // The active state and the fields are set before the component is added, because adding it
        // to an active object wakes and registers it at once, and the registration needs the ID
        // already in place.
        behaviour->SetFields(
            Engine::FieldValues{{"contextTag.ID", id}, {"contextTag.registerOnLaunch", registerOnLaunch ? "1" : "0"}});
        object->AddComponent(behaviour);
        return behaviour;
    }
};

TEST_F(BehaviourTest, WakingRegistersAndInitialisesOnce) {
    const auto counter = Make<Counter>("score");
    EXPECT_EQ(counter->registered, 1);
    EXPECT_EQ(counter->initialized, 1);
    EXPECT_EQ(counter->context(), Behaviour::Context());
    EXPECT_EQ(Behaviour::Context()->Name(), "Behaviours");

    Behaviour::Register(counter);
    EXPECT_EQ(counter->registered, 1) << "registering again changes nothing";
    EXPECT_EQ(Behaviour::GetAll<Counter>().size(), 1u);
    EXPECT_EQ(Make<Counter>("asleep", false, false)->registered, 0) << "an inactive object does not wake";
}

TEST_F(BehaviourTest, LookUpsByClassAndID) {
    const auto untitled = Make<Counter>("");
    const auto score = Make<Counter>("score");
    const auto panel = Make<Panel>("score");
    // Two counters were registered earlier, but neither is a Panel, so the third behaviour is the
    // first match.
    EXPECT_EQ(Behaviour::Get<Panel>(), panel);
    EXPECT_EQ(Behaviour::GetByID<Counter>(""), untitled);
    EXPECT_EQ(Behaviour::GetByID<Counter>("score"), score);
    EXPECT_EQ(Behaviour::GetByID<Counter>("Score"), nullptr) << "case-sensitive";
    // The panel shares the ID and derives from Counter, so both match, in order of registration.
    // GetByID above returns the first of the two.
    EXPECT_EQ(Behaviour::GetAllByID<Counter>("score"), (std::vector<std::shared_ptr<Counter>>{score, panel}));
    // The predicate holds for all three behaviours, so the result shows that the search returns
    // the earliest registered one.
    EXPECT_EQ(
        Behaviour::Find<Counter>([](const std::shared_ptr<Counter>& counter) { return counter->registered == 1; }),
        untitled);
    EXPECT_TRUE(Behaviour::FindAll<Panel>([](const std::shared_ptr<Panel>&) { return false; }).empty());
}

TEST_F(BehaviourTest, KillUnregistersOnceAndDestroysOnlyTheComponent) {
    const auto counter = Make<Counter>("score");
    const auto object = counter->gameObject();
    counter->Kill();
    // The second call must be ignored: the hook count stays at 1.
    counter->Kill();
    EXPECT_EQ(counter->kills, 1);
    EXPECT_TRUE(counter->killed());
    EXPECT_EQ(Behaviour::Get<Counter>(), nullptr);

    // The look-up fails straight after Kill, without a frame; the end of the component itself is
    // checked only after a frame has run. Its object survives.
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(counter->IsAlive());
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(counter->kills, 1) << "the engine's destroy does not kill again";
}

TEST_F(BehaviourTest, DestroyingTheObjectKillsALiveBehaviour) {
    const auto counter = Make<Counter>("score");
    // Kill is not called here, so the destruction of the object has to reach OnKill and the
    // registry by itself.
    Engine::GameObject::DestroyImmediate(counter->gameObject());
    EXPECT_EQ(counter->kills, 1);
    EXPECT_EQ(Behaviour::Get<Counter>(), nullptr);
}

TEST_F(BehaviourTest, TheLaunchStepRegistersMarkedBehavioursAndInitialisesEachOnce) {
    // Three cases: marked and already registered by its wake, marked but inactive so that only the
    // launch step can register it, and inactive without the mark, which stays out.
    const auto awake = Make<Counter>("awake", true);
    const auto asleep = Make<Counter>("asleep", true, false);
    const auto unmarked = Make<Counter>("unmarked", false, false);

    Behaviour::InitializeOnLoad();

    EXPECT_EQ(awake->registered, 1);
    EXPECT_EQ(awake->initialized, 1) << "initialising again after the wake is harmless";
    EXPECT_EQ(asleep->registered, 1);
    EXPECT_EQ(asleep->initialized, 1);
    EXPECT_EQ(unmarked->registered, 0);
    // The awake one registered during Make and the sleeping one only in the launch step, hence
    // this order.
    EXPECT_EQ(Behaviour::GetAll<Counter>(), (std::vector<std::shared_ptr<Counter>>{awake, asleep}));

    const auto before = Behaviour::Context();
    Korvane::Utilities::OnLaunchAttribute::unload().Invoke();
    // The unload replaces the context by a new one of the same name, so identity is compared and
    // not just the name.
    EXPECT_NE(Behaviour::Context(), before);
    EXPECT_EQ(Behaviour::Context()->Name(), "Behaviours");
    EXPECT_EQ(Behaviour::Get<Counter>(), nullptr);
    EXPECT_EQ(awake->kills, 1) << "the unload kills what the registry held";
}

// A behaviour that updates itself, and may need another one updated first in the same pass.
struct Walker : Behaviour, Korvane::Jobs::ISelfUpdate {
    void UpdateFrame(Korvane::Jobs::Updater& updater) override {
        // The ID is recorded before the leader is pulled, so a pulled leader appears after the
        // walker that needed it.
        trace->push_back(contextTag().ID);
        if (const auto first = leader.lock()) first->SureToUpdate(updater);
    }
    // Has to be set before the first pass, since UpdateFrame dereferences it without a check.
    std::shared_ptr<std::vector<std::string>> trace;
    // A weak link does not keep the other walker alive; with none set, or once it is gone, nothing
    // is pulled.
    std::weak_ptr<Walker> leader;
};

// Reads the subscribers from the first job in the list, so at least one job must exist. If that
// job is of another type, the result is empty.
std::vector<std::shared_ptr<Korvane::Jobs::ISelfUpdate>> GlobalSelfUpdateSubscribers() {
    const auto& jobs = Korvane::Jobs::JobSystem::Jobs();
    const auto job = std::dynamic_pointer_cast<Korvane::Jobs::SelfUpdateJob>(jobs.front());
    return job ? job->subscribers() : std::vector<std::shared_ptr<Korvane::Jobs::ISelfUpdate>>{};
}

TEST_F(BehaviourTest, SelfUpdatingBehavioursRunOnTheGlobalJobWhileRegisteredAndActive) {
    const auto trace = std::make_shared<std::vector<std::string>>();
    const auto follower = Make<Walker>("follower");
    const auto leader = Make<Walker>("leader");
    follower->trace = leader->trace = trace;
    follower->leader = leader;
    Make<Counter>("plain");
    EXPECT_EQ(GlobalSelfUpdateSubscribers().size(), 2u) << "only behaviours that update themselves subscribe";

    Korvane::Jobs::JobSystem::Pass();
    // The follower subscribed first, so it runs first and pulls the leader; when the pass then
    // comes to the leader, it is not run again, giving two entries and not three.
    EXPECT_EQ(*trace, (std::vector<std::string>{"follower", "leader"})) << "the leader is pulled, then skipped";

    // Readiness is tied to the enabled state of the component: clearing one clears the other.
    leader->SetReadyForUpdate(false);
    EXPECT_FALSE(leader->enabled());
    trace->clear();
    Korvane::Jobs::JobSystem::Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"follower", "leader"})) << "pulling ignores readiness";
    // With the link cut nobody pulls the leader, and as it is not ready the pass leaves it out.
    follower->leader.reset();
    trace->clear();
    Korvane::Jobs::JobSystem::Pass();
    EXPECT_EQ(*trace, std::vector<std::string>{"follower"});

    follower->gameObject()->SetActive(false);
    trace->clear();
    Korvane::Jobs::JobSystem::Pass();
    EXPECT_TRUE(trace->empty()) << "an inactive object is not ready";

    follower->Kill();
    // Outside a pass the kill takes effect at once. The leader still counts, because a subscriber
    // that is not ready stays subscribed.
    EXPECT_EQ(GlobalSelfUpdateSubscribers().size(), 1u);
    // Leaving the job again after the kill must do no harm; the update ID is then -1.
    follower->MakeUnupdated();
    EXPECT_EQ(follower->updateID(), -1);
}

TEST_F(BehaviourTest, ABehaviourKilledDuringThePassLeavesTheJobAfterIt) {
    const auto trace = std::make_shared<std::vector<std::string>>();
    const auto first = Make<Walker>("first");
    const auto second = Make<Walker>("second");
    first->trace = second->trace = trace;
    struct Killer : Walker {
        void UpdateFrame(Korvane::Jobs::Updater& updater) override {
            // Records itself first, then kills. The victim stands earlier in the order, so it has
            // already run in this pass and is still in the trace.
            Walker::UpdateFrame(updater);
            if (const auto target = victim.lock()) target->Kill();
        }
        std::weak_ptr<Walker> victim;
    };
    const auto killer = Make<Killer>("killer");
    killer->trace = trace;
    killer->victim = first;
    Korvane::Jobs::JobSystem::Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"first", "second", "killer"}));
    // Three subscribed and one was killed in mid-pass; by the time the pass returns it is off the
    // list, and the next pass runs the other two in their old order.
    EXPECT_EQ(GlobalSelfUpdateSubscribers().size(), 2u);
    trace->clear();
    Korvane::Jobs::JobSystem::Pass();
    EXPECT_EQ(*trace, (std::vector<std::string>{"second", "killer"}));
}

} // namespace
