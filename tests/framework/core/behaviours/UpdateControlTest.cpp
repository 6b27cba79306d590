/*
 * Checks a component that passes the engine's frame call on as an event and is reachable through a
 * static instance. Waking sets the instance, the latest to wake winning, and destruction clears
 * it. The last test also creates the component by name from the type registry.
 */
#include "framework/core/behaviours/UpdateControl.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/types/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

class UpdateControlTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::MainThread::Record(); }
    void TearDown() override { Engine::Scene::Clear(); }

    static std::shared_ptr<UpdateControl> Attach() {
        const auto control = std::make_shared<UpdateControl>();
        Engine::GameObject::Create("Update Control")->AddComponent(control);
        return control;
    }
};

TEST_F(UpdateControlTest, RaisesOnUpdateOncePerFrameUntilDestroyed) {
    // Holds only if the earlier tests cleared their scene, since the instance is static.
    EXPECT_EQ(UpdateControl::Instance(), nullptr);
    const auto control = Attach();
    ASSERT_EQ(UpdateControl::Instance(), control);
    int updates = 0;
    control->onUpdate.Add([&] { ++updates; });
    for (int frame = 0; frame < 3; ++frame) Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(updates, 3);

    control->SetEnabled(false);
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(updates, 3) << "a disabled component gets no frame call";
    control->SetEnabled(true);

    Engine::GameObject::DestroyImmediate(control->gameObject());
    EXPECT_EQ(UpdateControl::Instance(), nullptr);
    // The local pointer still holds the component, so it is the destruction and not the end of its
    // memory that stops the event.
    Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(updates, 3);
}

TEST_F(UpdateControlTest, TheLatestToWakeIsTheInstanceAndTemplatesCanNameIt) {
    // The returned pointer is dropped on purpose; the scene holds the object, so two controls
    // exist when the second wakes.
    Attach();
    const auto second = Attach();
    EXPECT_EQ(UpdateControl::Instance(), second);
    Korvane::RegisterCoreTypes();
    // The name carries no namespace, and the component is asked for through its base class, as a
    // template would do.
    EXPECT_NE(Korvane::TypeRegistry::Instance().Create<Engine::Component>("UpdateControl"), nullptr);
}

} // namespace
