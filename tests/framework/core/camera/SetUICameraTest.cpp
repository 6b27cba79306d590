/*
 * Checks which camera the UI canvases draw with. Canvases carrying the component under test form a
 * static group: setting a camera hands it to the group, removing it returns them to a marked
 * default camera, and the default's object is active only while a canvas uses it. The current
 * camera is remembered apart from this, which decides what a canvas added later receives. The
 * launch tests cover how a default is made from a template when none is marked.
 */
#include "framework/core/camera/SetUICamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "tests/framework/core/CameraFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SpaceTest {
namespace {

using Engine::Camera;
using Engine::Canvas;
using Engine::GameObject;
using Korvane::UI::SetUICamera;
using Korvane::UI::UIDefaultCamera;

// Two canvases and a camera marked as the default UI camera.
class SetUICameraTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        first = AddCanvas("First", 3);
        second = AddCanvas("Second", 7);
        // Made after the two canvases, so marking the default must reach canvases that are already
        // registered.
        defaultObject = GameObject::Create("UICamera");
        defaultCamera = defaultObject->AddComponent<Camera>();
        defaultObject->AddComponent<UIDefaultCamera>();
    }
    static std::shared_ptr<Canvas> AddCanvas(const std::string& name, float planeDistance) {
        const auto object = GameObject::CreateWithRectTransform(name);
        auto canvas = object->AddComponent<Canvas>();
        // The distance is set after the component was added, so it has to be read when a camera is
        // handed over later and not just on waking.
        object->AddComponent<SetUICamera>()->planeDistance = planeDistance;
        return canvas;
    }

    std::shared_ptr<Canvas> first;
    std::shared_ptr<Canvas> second;
    std::shared_ptr<GameObject> defaultObject;
    std::shared_ptr<Camera> defaultCamera;
};

TEST_F(SetUICameraTest, ASpaceCameraIsHandedOverWhileEnabledAndTakenBackWhenDisabled) {
    EXPECT_EQ(SetUICamera::defaultCamera(), defaultCamera);
    EXPECT_EQ(first->worldCamera(), defaultCamera) << "the default applies to the canvases at once";

    auto camera = AddCamera();
    EXPECT_EQ(first->worldCamera(), camera->camera);
    EXPECT_EQ(second->worldCamera(), camera->camera);
    EXPECT_EQ(first->planeDistance(), 3);
    EXPECT_EQ(second->planeDistance(), 7);
    // The default camera has no canvas left to draw, so its object is switched off until a canvas
    // needs it again.
    EXPECT_FALSE(defaultObject->activeSelf());

    camera->enabled(false);
    EXPECT_EQ(first->worldCamera(), defaultCamera);
    EXPECT_EQ(second->worldCamera(), defaultCamera);
    EXPECT_TRUE(defaultObject->activeSelf());
    EXPECT_EQ(SetUICamera::currentCamera(), camera->camera) << "Remove keeps the current camera";
}

TEST_F(SetUICameraTest, RemovingAnUnusedCameraOnlySwitchesTheDefaultByItsUse) {
    const auto other = GameObject::Create("Other")->AddComponent<Camera>();
    // This camera was not set on a canvas, so the canvases keep theirs; just the active state of
    // the default is worked out anew.
    SetUICamera::Remove(other);
    EXPECT_EQ(first->worldCamera(), defaultCamera);
    EXPECT_TRUE(defaultObject->activeSelf()) << "the canvases use the default camera";

    const auto spaceCamera = GameObject::Create("Space")->AddComponent<Camera>();
    SetUICamera::Set(spaceCamera);
    SetUICamera::Remove(other);
    EXPECT_EQ(first->worldCamera(), spaceCamera);
    EXPECT_FALSE(defaultObject->activeSelf()) << "no canvas uses the default camera";
    // A null camera is accepted and leaves the state as it was.
    SetUICamera::Remove(nullptr);
    EXPECT_FALSE(defaultObject->activeSelf());
}

TEST_F(SetUICameraTest, ACanvasRegisteredLaterGetsTheCurrentCameraEvenAfterItsRemoval) {
    const auto spaceCamera = GameObject::Create("Space")->AddComponent<Camera>();
    SetUICamera::Set(spaceCamera);
    SetUICamera::Remove(spaceCamera);
    const auto late = AddCanvas("Late", 1);
    // The canvases present at the removal went back to the default, but the current camera is
    // still remembered, and a new canvas takes that one.
    EXPECT_EQ(late->worldCamera(), spaceCamera);

    // The local pointer still holds the camera, so the check must ask whether the engine object is
    // alive and not just whether the pointer is null.
    GameObject::DestroyImmediate(spaceCamera->gameObject());
    const auto later = AddCanvas("Later", 1);
    EXPECT_EQ(later->worldCamera(), nullptr) << "a destroyed current camera is none";

    const auto bare = GameObject::Create("NoCanvas");
    // A member of the group without a canvas; the Set that follows has to pass over it and still
    // reach the others.
    bare->AddComponent<SetUICamera>();
    SetUICamera::Set(nullptr);
    EXPECT_EQ(later->worldCamera(), defaultCamera) << "none means the default camera";
}

// Adds no marked default camera, so the launch step has to provide one itself.
class SetUICameraLaunchTest : public CameraFixture {};

TEST_F(SetUICameraLaunchTest, TheLaunchStepMakesTheDefaultCameraFromTheFirstTemplateWithACamera) {
    const auto canvas = GameObject::CreateWithRectTransform("Canvas");
    const auto drawn = canvas->AddComponent<Canvas>();
    canvas->AddComponent<SetUICamera>();
    // The canvas exists before the launch step, so the new default must be applied to it as well.
    SetUICamera::OnLaunch();
    const auto made = SetUICamera::defaultCamera();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject()->name(), "DefaultUICamera");
    EXPECT_EQ(drawn->worldCamera(), made);
    SetUICamera::OnLaunch();
    EXPECT_EQ(SetUICamera::defaultCamera(), made) << "a known default is kept";
}

TEST_F(SetUICameraLaunchTest, WithoutATemplateCameraTheLaunchStepLeavesTheDefaultUnset) {
    // Replaces the asset manager by one without items, so the launch step finds no template to
    // take a camera from.
    Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(
        std::vector<Korvane::ContentManager::AssetManager::Item>{}));
    SetUICamera::OnLaunch();
    EXPECT_FALSE(SetUICamera::defaultCamera());
}

} // namespace
} // namespace SpaceTest
