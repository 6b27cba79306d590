/*
 * Checks that 2D bodies move their transforms, that contacts reach components on the touching
 * object, and that point queries follow the colliders. Physics is stepped either by scene frames
 * or, in Script mode, only by Simulate. The world and its mode are shared by the tests, so the
 * fixture resets them before and after each one.
 */
#include "engine/physics/Physics2D.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

#include <string>
#include <vector>

namespace {

using namespace Engine;

/// Writes the contacts its object receives.
class ContactLog : public Component, public IContactReceiver2D {
public:
    std::vector<std::string> seen;
    void OnCollisionEnter2D(const Collision2D& contact) override {
        seen.push_back("enter " + contact.collider->gameObject()->name());
    }
    void OnCollisionExit2D(const Collision2D& contact) override {
        seen.push_back("exit " + contact.collider->gameObject()->name());
    }
    void OnTriggerEnter2D(const std::shared_ptr<Collider2D>& other) override {
        seen.push_back("trigger " + other->gameObject()->name());
    }
};

class Physics2DTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Physics2D::Reset();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Physics2D::Reset();
    }

    // The top edge lies at -1 + 0.5 = -0.5, so a ball of radius 0.5 comes to rest with its centre
    // at y = 0. The box covers x from -5 to 5, which the point queries rely on.
    static std::shared_ptr<GameObject> Floor() {
        const auto floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -1, 0});
        floor->AddComponent<BoxCollider2D>()->SetSize({10, 1});
        return floor;
    }
    static std::shared_ptr<GameObject> Ball(Vector3 at) {
        const auto ball = GameObject::Create("Ball");
        ball->transform()->SetPosition(at);
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        return ball;
    }
};

TEST_F(Physics2DTest, ScriptModeStepsOnlyWhenAskedAndBodiesMoveTheirTransforms) {
    Physics2D::SetSimulationMode(SimulationMode2D::Script);
    const auto ball = Ball({0, 5, 2});
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(ball->transform()->position(), (Vector3{0, 5, 2}));
    // A step of no length is refused with false and moves nothing.
    EXPECT_FALSE(Physics2D::Simulate(0));
    EXPECT_TRUE(Physics2D::Simulate(0.5f));
    const Vector3 moved = ball->transform()->position();
    EXPECT_LT(moved.y, 5);
    // The simulation is flat, so the depth set on the transform has to survive the write-back of x
    // and y.
    EXPECT_EQ(moved.z, 2);
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->velocity().y, 0);
}

TEST_F(Physics2DTest, FixedStepsSimulateAndContactsReachReceivers) {
    Time::SetFixedDeltaTime(0.02f);
    Floor();
    const auto ball = Ball({0, 1, 0});
    const auto log = ball->AddComponent<ContactLog>();
    for (int frame = 0; frame < 120; ++frame) Frame();
    EXPECT_NEAR(ball->transform()->position().y, 0, 0.05);
    ASSERT_FALSE(log->seen.empty());
    EXPECT_EQ(log->seen.front(), "enter Floor");

    // Moving the body away does not report the exit by itself; a later step has to notice it.
    // Three frames are enough for that and too few for the ball to fall back and log another
    // enter.
    ball->GetComponent<Rigidbody2D>()->SetPosition({0, 4});
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(log->seen.back(), "exit Floor");
}

TEST_F(Physics2DTest, TriggersReportOverlapsAndPointQueriesFindColliders) {
    Physics2D::SetSimulationMode(SimulationMode2D::Script);
    const auto zone = Floor();
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    const auto ball = Ball({0, -1, 0});
    const auto log = ball->AddComponent<ContactLog>();
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(log->seen, (std::vector<std::string>{"trigger Floor"}));
    EXPECT_EQ(Physics2D::OverlapPoint({4.5f, -1})->gameObject(), zone);
    EXPECT_FALSE(Physics2D::OverlapPoint({6, -1}));
    // The zone goes while the ball still overlaps it. The query must miss it at once, without a
    // step in between, and the last Simulate must cope with the vanished pair.
    GameObject::DestroyImmediate(zone);
    EXPECT_FALSE(Physics2D::OverlapPoint({4.5f, -1}));
    Physics2D::Simulate(0.02f);
}

} // namespace
