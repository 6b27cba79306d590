/*
 * Watches the transform of an object and checks which events the connector raises for it. Each
 * test sets three switches, changes the transform and runs frames, in which the connector compares
 * the values with those it last saw. The listeners write names into one list, so the tests check
 * both which events came and in what order.
 */
#include "framework/core/behaviours/TransformConnector.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Utilities::TransformConnector;

class TransformConnectorTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::MainThread::Record(); }
    void TearDown() override {
        Korvane::Behaviour::ResetContext();
        Engine::Scene::Clear();
    }
    std::shared_ptr<TransformConnector> Watch(const char* position, const char* rotation, const char* scale) {
        const auto object = Engine::GameObject::Create("Watched");
        const auto connector = std::make_shared<TransformConnector>();
        // The keys must match the names the component reads letter by letter, odd spelling
        // included. The switches are set before the component is added and wakes.
        connector->SetFields(
            Engine::FieldValues{{"positionContorl", position}, {"rotationContorl", rotation}, {"scaleContorl", scale}});
        object->AddComponent(connector);
        // The listeners write to the fixture, which outlives them: TearDown clears the scene
        // before the fixture goes.
        connector->onMove.Add([this](Engine::Vector3) { events.push_back("move"); });
        connector->onRotate.Add([this](Engine::Quaternion) { events.push_back("rotate"); });
        connector->onScale.Add([this](Engine::Vector3) { events.push_back("scale"); });
        return connector;
    }
    std::vector<std::string> events;
};

TEST_F(TransformConnectorTest, RaisesOnlyForWatchedValuesThatChanged) {
    const auto connector = Watch("1", "1", "1");
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(events.empty()) << "nothing changed since the wake";
    connector->transform()->SetPosition({1, 0, 0});
    connector->transform()->SetLocalScale({2, 2, 2});
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    // Nothing changes before this frame, so a connector that failed to store the new values would
    // raise "move" and "scale" a second time.
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    connector->transform()->SetLocalEulerAngles({0, 0, 90});
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    // Position and scale changed before the same frame, and the move is raised first; the rotation
    // comes from a later frame.
    EXPECT_EQ(events, (std::vector<std::string>{"move", "scale", "rotate"}));
}

TEST_F(TransformConnectorTest, WithEveryControlOffNothingIsRaised) {
    const auto connector = Watch("0", "0", "0");
    connector->transform()->SetPosition({1, 0, 0});
    connector->transform()->SetLocalScale({2, 2, 2});
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(events.empty());
}

} // namespace
