/*
 * Checks that, once installed, the emitter turns CollectingFlight::Emit into a body flying on a
 * transition effect. The emitter is static state, so the fixture installs it before each test and
 * replaces it with an empty one afterwards. One test steps a flight to its end and checks the
 * order of its callbacks; the other checks that Emit gives back nothing when it cannot fly.
 */
#include "game/render/flight/CollectingFlightEmitter.h"

#include "tests/game/render/EffectFixture.h"

#include "game/levelscripts/goals/CollectingFlight.h"

namespace {

using namespace RenderTest;
using KMatchThree::Core::CollectingFlight;
using KMatchThree::Core::CollectingFlightEmitter;

class CollectingFlightEmitterTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        CollectingFlightEmitter::Install();
    }
    void TearDown() override {
        CollectingFlight::SetEmitter({});
        EffectFixture::TearDown();
    }
};

TEST_F(CollectingFlightEmitterTest, ACollectedPieceFliesOnATransitionToItsCounterAndCallsBackInOrder) {
    RegisterBodies({EffectTemplate("Collect", {{"Korvane.Effects.TransitionEffectInfo", {{"speed", "10"}}}})});
    std::shared_ptr<Engine::GameObject> dressed;
    int events = 0, completed = 0;
    CollectingFlight::Actions actions;
    actions.destinationPoint = {3, 4};
    actions.setupBody = [&dressed](const std::shared_ptr<Engine::GameObject>& body) { dressed = body; };
    actions.onEvent = [&events] { ++events; };
    actions.onComplete = [&completed, &events] {
        EXPECT_EQ(events, 1) << "the counter plays its catch before the flight ends";
        ++completed;
    };
    const auto flight = CollectingFlight::Emit(space, "Collect", {0, 0}, 0.5f, std::move(actions));
    ASSERT_TRUE(flight && flight->IsAlive());
    ASSERT_TRUE(dressed) << "the goal dresses the body before it flies";
    // The cap of 400 frames, 20 seconds in all, makes a flight that never ends fail the next check
    // instead of hanging the test.
    for (int frame = 0; frame < 400 && flight->IsAlive(); ++frame) Frame(0.05f);
    EXPECT_FALSE(flight->IsAlive());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(CollectingFlightEmitterTest, AnUnknownEffectOrAGoneSpaceFliesNothing) {
    CollectingFlight::Actions actions;
    EXPECT_FALSE(CollectingFlight::Emit(space, "NoSuchEffect", {0, 0}, 1, actions));
    // The effect is registered after the space is destroyed, so the name is known here and only
    // the dead space can make Emit fail.
    space->Destroy();
    RegisterBodies({EffectTemplate("Collect", {{"Korvane.Effects.TransitionEffectInfo", {{"speed", "10"}}}})});
    EXPECT_FALSE(CollectingFlight::Emit(space, "Collect", {0, 0}, 1, actions));
}

} // namespace
