/*
 * Tests the relays that turn physics messages on an object into events others can subscribe to.
 * The 2D tests put boxes into the world, step the simulation by hand and compare the log of
 * callbacks with the expected order. The 3D relay is called directly, without a simulation behind
 * it. Both kinds must fall silent after Rollout.
 */
#include "framework/ui/animation/physics/Collision2DEvent.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/ui/animation/physics/Collision3DEvent.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

#include <string>
#include <vector>

namespace {

using Korvane::PhysicCollisionPhase;

class Collision2DEventTest : public AnimationTesting::AnimationFixture {
protected:
    // The 2D world is static state and is reset around each test. Script mode leaves stepping to
    // the explicit Simulate calls, so the number of steps, and with it the number of Stay
    // messages, is known.
    void SetUp() override {
        AnimationFixture::SetUp();
        Engine::Physics2D::Reset();
        Engine::Physics2D::SetSimulationMode(Engine::SimulationMode2D::Script);
    }
    void TearDown() override {
        Engine::Physics2D::Reset();
        AnimationFixture::TearDown();
    }
    // Makes a box with a collider only; a test adds a Rigidbody2D to the one it wants to move.
    static std::shared_ptr<Engine::GameObject> Box(const char* name, Engine::Vector3 at, bool trigger = false) {
        const auto object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(trigger);
        return object;
    }
    static const char* PhaseName(PhysicCollisionPhase phase) {
        return phase == PhysicCollisionPhase::Enter ? "Enter" : phase == PhysicCollisionPhase::Stay ? "Stay" : "Exit";
    }
};

TEST_F(Collision2DEventTest, TwoTouchingBodiesRaiseEnterStayAndExitWithTheirPhases) {
    // Without gravity the mover stays where it is put, and contact ends only when the test moves
    // it.
    Engine::Physics2D::SetGravity({0, 0});
    const auto wall = Box("Wall", {0, 0, 0});
    const auto mover = Box("Mover", {0.95f, 0, 0});
    const auto body = mover->AddComponent<Engine::Rigidbody2D>();
    // The relay sits on the wall, so the collider it reports is the other party, the mover.
    const auto relay = wall->AddComponent<Korvane::Collision2DEvent>();
    std::vector<std::string> heard;
    relay->onEnter.Add([&](const Engine::Collision2D& contact) {
        heard.push_back("enter " + contact.collider->gameObject()->name());
    });
    relay->onStay.Add([&](const Engine::Collision2D&) { heard.push_back("stay"); });
    relay->onExit.Add([&](const Engine::Collision2D&) { heard.push_back("exit"); });
    relay->onEvent.Add(
        [&](const Engine::Collision2D&, PhysicCollisionPhase phase) { heard.push_back(PhaseName(phase)); });

    // One step per phase: the boxes already touch, so the first step enters and the second stays;
    // the jump to x = 5 makes the third one exit.
    Engine::Physics2D::Simulate(0.02f);
    Engine::Physics2D::Simulate(0.02f);
    body->SetPosition({5, 0});
    Engine::Physics2D::Simulate(0.02f);
    // For each phase the specific event is raised first and the general one, which carries the
    // phase, right after it.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Mover", "Enter", "stay", "Stay", "exit", "Exit"}));

    relay->Rollout();
    heard.clear();
    // Back in touch, which would raise Enter again if anyone were still subscribed.
    body->SetPosition({0.95f, 0});
    Engine::Physics2D::Simulate(0.02f);
    EXPECT_TRUE(heard.empty()) << "Rollout drops every subscriber";
}

TEST_F(Collision2DEventTest, TriggerRelaysReportOverlapsAndTheThreeDimensionalOnesStayQuiet) {
    Engine::Physics2D::SetGravity({0, 0});
    const auto zone = Box("Zone", {0, 0, 0}, true);
    const auto visitor = Box("Visitor", {0.5f, 0, 0});
    const auto body = visitor->AddComponent<Engine::Rigidbody2D>();
    const auto relay = zone->AddComponent<Korvane::Trigger2DEvent>();
    std::vector<std::string> heard;
    relay->onEvent.Add([&](const std::shared_ptr<Engine::Collider2D>& other, PhysicCollisionPhase phase) {
        heard.push_back(std::string(PhaseName(phase)) + " " + other->gameObject()->name());
    });
    Engine::Physics2D::Simulate(0.02f);
    body->SetPosition({5, 0});
    Engine::Physics2D::Simulate(0.02f);
    // Stops the test here, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(heard.empty());
    // Only the two ends of the log are checked, so Stay messages in between are allowed.
    EXPECT_EQ(heard.front(), "Enter Visitor");
    EXPECT_EQ(heard.back(), "Exit Visitor");

    const auto quiet = zone->AddComponent<Korvane::Collision3DEvent>();
    // Called before the test has given onEnter an event to raise: the message must simply pass.
    quiet->OnCollisionEnter({});
    int entered = 0;
    quiet->onEnter = std::make_shared<Korvane::Event<const Korvane::Collision3D&>>();
    quiet->onEnter->Add([&](const Korvane::Collision3D&) { ++entered; });
    quiet->OnCollisionEnter({});
    // A Stay message must not reach onEnter, so the count remains 1.
    quiet->OnCollisionStay({});
    EXPECT_EQ(entered, 1);
    quiet->Rollout();
    quiet->OnCollisionEnter({});
    EXPECT_EQ(entered, 1);
}

} // namespace
