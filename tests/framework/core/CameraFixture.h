/*
 * Sets up a touch screen of known size, steady frame time and a space that can show a camera.
 * OpenSpace registers the camera body as a template and lists it as an asset, and a camera added
 * through AddCamera then goes into that open space. Tests move time on with Frame or Frames.
 */
#pragma once

#include "tests/framework/core/TemplateSpaceFixture.h"

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/behaviours/EngineComponents.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/camera/SetUICamera.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/input/TouchControl.h"
#include "framework/debug/panel/DebugPanel.h"

#include <memory>
#include <string>

namespace SpaceTest {

/// A phone screen of 1080 x 1920 on a touch platform, the template "SpaceCamera" (orthographic size
/// 5: 1/192 world units per pixel) and an enabled space; frames last 1/60 s.
class CameraFixture : public TemplateSpaceFixture {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override {
        TemplateSpaceFixture::SetUp();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        Engine::Application::SetMobilePlatform(true);
        // The query is static, so one left by another test would otherwise decide here whether a
        // touch is over the UI.
        Korvane::Controls::TouchControl::SetOverUIQuery({});
        Korvane::RegisterEngineComponents();
        Engine::TemplateObject body;
        body.name = "SpaceCamera";
        body.components.push_back({"Korvane.Spaces.SpaceObject", {}});
        // Orthographic size is half the height of the view: 2 * 5 units over 1920 pixels gives
        // 1/192 unit per pixel.
        body.components.push_back({"Engine.Camera", {{"orthographicSize", "5"}}});
        OpenSpace({body});
    }
    void TearDown() override {
        // The space closes first, while screen, input and platform are still as the test set them.
        CloseSpace();
        Korvane::UI::SetUICamera::Reset();
        Korvane::Behaviour::ResetContext();
        Korvane::DebugTools::DebugPanel::Clear();
        Korvane::Controls::TouchControl::SetOverUIQuery({});
        Engine::Application::SetMobilePlatform(false);
        Engine::Input::Reset();
        Engine::Screen::Reset();
        TemplateSpaceFixture::TearDown();
    }

    std::shared_ptr<Korvane::Spaces::SpaceCamera> AddCamera() {
        auto camera = std::make_shared<Korvane::Spaces::SpaceCamera>();
        space->AddItem(camera);
        return camera;
    }

    // Hides the base version, whose default is 1/64 s. The qualified call is needed, since a plain
    // Frame would call itself.
    static void Frame(float seconds = frame) { SpaceFixture::Frame(seconds); }
    static void Frames(int count, float seconds = frame) {
        for (int index = 0; index < count; ++index) Frame(seconds);
    }
};

} // namespace SpaceTest
