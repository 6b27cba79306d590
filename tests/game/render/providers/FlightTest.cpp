/*
 * Emits effects on the fixture's field, steps them frame by frame and checks the path they take,
 * the callbacks they fire and the moment they end. Each test first registers a body template under
 * the name it then passes to Effect::Emit, and hands the flight its target, interpolator or
 * callback through Records. A flight's first step runs inside Emit, so an effect can move, arrive
 * or even end before the first Frame call. Node and feed line tests count arrivals in the
 * fixture's counter, while the fly and transition tests count in locals captured by their record.
 */
#include "game/render/providers/FlyEffectLogicProvider.h"
#include "game/render/providers/NodeEffect.h"
#include "game/render/providers/TransitionEffectLogicProvider.h"

#include "tests/game/render/EffectFixture.h"

#include "framework/ui/shapes/KLine2D.h"
#include "game/render/providers/EffectTargetProvider.h"
#include "game/render/providers/FeedLineEffect.h"
#include "game/render/providers/NodeEffectInterpolator.h"

namespace {

using namespace RenderTest;
using namespace KMatchThree::Core;
using Korvane::Effects::CompleteCallback;
using Korvane::Effects::FeedLineEffect;

// Every frame of these tests lasts 0.05 s, on the engine's clock and on the space's.
constexpr float step = 0.05f;

class FlightTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // Emit runs a flight's first step itself, and the tests expect that step to last 0.05 s
        // too, so one frame of this length has to pass before the first effect is emitted.
        Frame(step);
    }
    // A fixed point whose arrival callback counts in the fixture. The callback holds a plain
    // pointer to the fixture, so it may only fire while the test runs.
    std::shared_ptr<EffectVectorProvider> Target(Engine::Vector2 point) {
        auto target = std::make_shared<EffectVectorProvider>(point);
        target->onReachTarget = [this] { ++reached; };
        return target;
    }
    // Starts at zero for each test, as GoogleTest builds a new fixture object every time.
    int reached = 0;
};

TEST_F(FlightTest, ANodeEffectWithoutInterpolatorFliesFiveUnitsASecond) {
    RegisterBodies({EffectTemplate("Node", {{"Korvane.Effects.NodeEffectTag", {}}})});
    int completed = 0;
    const auto effect = Effect::Emit(field, "Node", {0, 0},
                                     Records(Target({1, 0}), std::make_shared<CompleteCallback>([&] { ++completed; })));
    ASSERT_TRUE(effect);
    // The first step runs at the spawn; each frame after moves 5 * 0.05.
    std::vector<float> path{effect->position().x};
    // The target is 1 unit away and a step covers 0.25, so the spawn step and three frames give
    // 0.25, 0.5, 0.75 and 1. The check at the top of the loop proves that arrival does not come
    // before the last of them.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(reached, 0);
        Frame(step);
        path.push_back(effect->position().x);
    }
    for (std::size_t index = 0; index < path.size(); ++index)
        EXPECT_NEAR(path[index], 0.25f * static_cast<float>(index + 1), 1e-5f) << index;
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(FlightTest, ACurveIsHalfwayPlusAQuarterOfItsOffsetAtHalfTime) {
    RegisterBodies({EffectTemplate("Node", {{"Korvane.Effects.NodeEffectTag", {}}})});
    // Kept in a local because the test reads the interpolator's own time while the flight is using
    // it.
    const auto curve = std::make_shared<NodeEffectCurveInterpolator>(0.5f, 2.0f, 90.0f);
    const auto effect = Effect::Emit(field, "Node", {0, 0}, Records(Target({4, 0}), curve));
    // The spawn step and four frames make 5 * 0.05 = 0.25 s, half of the flight. The x is then
    // half of the 4 units to the target, and the y of 0.5 is a quarter of a sideways offset of 2.
    for (int frame = 0; frame < 4; ++frame) Frame(step);
    EXPECT_NEAR(curve->time(), 0.5f, 1e-5f);
    EXPECT_NEAR(effect->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(effect->position().y, 0.5f, 1e-4f);
    // Five more frames bring the flight to ten steps, 0.5 s, where it ends.
    for (int frame = 0; frame < 5; ++frame) Frame(step);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(FlightTest, ATargetThatGoesAwayEndsTheFlightWithoutReachingIt) {
    RegisterBodies({EffectTemplate("Node", {{"Korvane.Effects.NodeEffectTag", {}}})});
    auto anchor = Engine::GameObject::Create("Anchor");
    anchor->transform()->SetPosition({5, 0, 0});
    auto target = std::make_shared<EffectTransformProvider>(anchor->transform());
    target->onReachTarget = [this] { ++reached; };
    const auto effect = Effect::Emit(field, "Node", {0, 0}, Records(target));
    // Two steps of 0.25 cover only 0.5 of the 5 units, so the end seen below cannot come from an
    // arrival.
    Frame(step);
    EXPECT_TRUE(effect->IsAlive());
    // Destroyed at once and then released by the test, so that the next frame already finds the
    // target gone.
    Engine::GameObject::DestroyImmediate(anchor);
    anchor.reset();
    Frame(step);
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_EQ(reached, 0);
}

TEST_F(FlightTest, AHeldFeedLineStaysUntilItsHoldIsCleared) {
    Engine::TemplateObject line;
    line.name = "Line";
    line.components.push_back({"Korvane.Shapes.KLine2D", {}});
    RegisterBodies({EffectTemplate(
        "Feed", {{"Korvane.Effects.FeedLineEffectTag", {}}, Animator({{"Destroying", 0.1f}})}, {line})});
    auto hold = std::make_shared<FeedLineEffect::Callback>();
    // Has to be set before Emit: this line reaches its target during the emit itself, as the count
    // right after it shows.
    hold->hold = true;
    const auto effect = Effect::Emit(field, "Feed", {1, 1}, Records(Target({1.25f, 1}), hold));
    ASSERT_TRUE(effect);
    EXPECT_EQ(reached, 1);
    const auto shape = effect->body->gameObject()->GetComponentInChildren<Korvane::Shapes::KLine2D>(true);
    // The line runs from 1 to 1.25, so its length and tiling are 0.25. Its points are relative to
    // the effect's start, which is why the second one is at 0.25 and not at 1.25.
    EXPECT_NEAR(shape->tileY, 0.25f, 1e-5f);
    EXPECT_NEAR(shape->line.points.at(1).x, 0.25f, 1e-5f);
    // Ten frames are 0.5 s, five times the length given to the Destroying clip, so only the hold
    // can be keeping the effect alive.
    for (int frame = 0; frame < 10; ++frame) Frame(step);
    EXPECT_TRUE(effect->IsAlive());
    hold->hold = false;
    int frames = 0;
    // The limit makes an effect that never ends fail the checks below and not hang the test.
    while (effect->IsAlive() && frames < 20) {
        Frame(step);
        ++frames;
    }
    // The clip's 0.1 s fill two frames of 0.05 s; the upper bound leaves two more for starting the
    // clip and for removal.
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 4);
}

TEST_F(FlightTest, AFlyHomesInOnItsTargetAndHits) {
    RegisterBodies(
        {EffectTemplate("Fly", {{"Korvane.Effects.FlyEffectInfo", {{"speed", "(4;8)"}, {"acceleration", "20"}}},
                                Animator({{"Hit", 0.1f}})})});
    auto record = std::make_shared<FlyEffectLogicProvider::Callback>();
    int completed = 0;
    // The target comes from a function and not from a stored point.
    record->pullTarget = [] { return Engine::Vector2{3, 2}; };
    record->onComplete = [&completed] { ++completed; };
    const auto effect = Effect::Emit(field, "Fly", {0, 0}, Records(record));
    int frames = 0;
    while (effect->IsAlive() && frames < 400) {
        Frame(step);
        ++frames;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_LT(frames, 400);
    // The local pointer keeps the finished effect readable, so its last position can still be
    // compared with the target.
    EXPECT_NEAR(effect->position().x, 3, 1e-4f);
    EXPECT_NEAR(effect->position().y, 2, 1e-4f);
}

TEST_F(FlightTest, ATransitionPassesBelowItsStartAndCallsItsEventOnce) {
    RegisterBodies({EffectTemplate("Jump", {{"Korvane.Effects.TransitionEffectInfo", {{"speed", "10"}}}})});
    auto record = std::make_shared<TransitionEffectLogicProvider::Callback>();
    record->destinationPoint = {2, 0};
    int events = 0, completed = 0;
    record->onEvent = [&events] { ++events; };
    record->onComplete = [&completed] { ++completed; };
    const auto effect = Effect::Emit(field, "Jump", {0, 0}, Records(record));
    float lowest = 0;
    while (effect->IsAlive()) {
        // Start and destination are both at y = 0, so any negative value comes from the curve of
        // the jump itself. The position is sampled before each frame, which includes the one left
        // by the spawn step.
        lowest = std::min(lowest, effect->position().y);
        Frame(step);
    }
    EXPECT_LT(lowest, -1.0f);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(effect->position(), Engine::Vector2(2, 0));
}

TEST_F(FlightTest, DegenerateFlightsArriveAtOnce) {
    // Accelerations and speeds of zero or below, with which a flight might never cover its
    // distance. Each one must finish inside Emit, so no Frame call stands between the emit and the
    // checks.
    RegisterBodies({EffectTemplate("StillFly", {{"Korvane.Effects.FlyEffectInfo", {{"acceleration", "0"}}}}),
                    EffectTemplate("BackFly", {{"Korvane.Effects.FlyEffectInfo", {{"acceleration", "-2"}}}}),
                    EffectTemplate("SlowFly", {{"Korvane.Effects.FlyEffectInfo", {{"speed", "(0;0)"}}}}),
                    EffectTemplate("StillJump", {{"Korvane.Effects.TransitionEffectInfo", {{"speed", "0"}}}}),
                    EffectTemplate("BackJump", {{"Korvane.Effects.TransitionEffectInfo", {{"speed", "-1"}}}})});
    for (const std::string name : {"StillFly", "BackFly", "SlowFly"}) {
        auto record = std::make_shared<FlyEffectLogicProvider::Callback>();
        int completed = 0;
        record->pullTarget = [] { return Engine::Vector2{5, 5}; };
        record->onComplete = [&completed] { ++completed; };
        const auto effect = Effect::Emit(field, name, {0, 0}, Records(record));
        EXPECT_FALSE(effect->IsAlive()) << name;
        EXPECT_EQ(completed, 1) << name;
        EXPECT_EQ(effect->position(), Engine::Vector2(5, 5)) << name;
    }
    for (const std::string name : {"StillJump", "BackJump"}) {
        auto record = std::make_shared<TransitionEffectLogicProvider::Callback>();
        int calls = 0;
        record->destinationPoint = {1, 1};
        // The event adds 1 and the completion 10, so 11 means one of each: a second event would
        // give 12, and a missing completion 1.
        record->onEvent = [&calls] { ++calls; };
        record->onComplete = [&calls] { calls += 10; };
        const auto effect = Effect::Emit(field, name, {0, 0}, Records(record));
        EXPECT_FALSE(effect->IsAlive()) << name;
        EXPECT_EQ(calls, 11) << name;
    }
}

} // namespace
