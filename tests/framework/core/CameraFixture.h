#pragma once

#include "SpaceFixture.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "framework/core/AssetManager.h"
#include "framework/core/Behaviour.h"
#include "framework/core/CameraOperator.h"
#include "framework/core/EngineComponents.h"
#include "framework/core/Reserve.h"
#include "framework/core/SetUICamera.h"
#include "framework/core/SpaceCamera.h"
#include "framework/core/TouchControl.h"
#include "framework/debug/DebugPanel.h"

#include <memory>
#include <string>

namespace SpaceTest {

/// A phone screen of 1080 x 1920 on a touch platform, the template "SpaceCamera" (orthographic size
/// 5: 1/192 world units per pixel) and an enabled space; frames last 1/60 s.
class CameraFixture : public SpaceFixture {
protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override {
        SpaceFixture::SetUp();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        Engine::Application::SetMobilePlatform(true);
        Korvane::Controls::TouchControl::SetOverUIQuery({});
        Korvane::RegisterEngineComponents();
        Engine::Templates::SetComponentFactory([](std::string_view className) {
            return Korvane::TypeRegistry::Instance().Create<Engine::Component>(className);
        });
        Engine::TemplateObject body;
        body.name = "SpaceCamera";
        body.components.push_back({"Korvane.Spaces.SpaceObject", {}});
        body.components.push_back({"Engine.Camera", {{"orthographicSize", "5"}}});
        Engine::Templates::Register("SpaceCamera", body);
        Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(
            std::vector<Korvane::ContentManager::AssetManager::Item>{{"SpaceCamera", ""}}));
        space = Space::Create<LevelMapSpace>();
        space->enabled(true);
    }
    void TearDown() override {
        space.reset();
        Space::DestroyAll();
        Korvane::Reserve::RemoveAll();
        Korvane::ContentManager::AssetManager::Reset();
        Engine::Templates::Clear();
        Korvane::UI::SetUICamera::Reset();
        Korvane::Behaviour::ResetContext();
        Korvane::DebugTools::DebugPanel::Clear();
        Korvane::Controls::TouchControl::SetOverUIQuery({});
        Engine::Application::SetMobilePlatform(false);
        Engine::Input::Reset();
        Engine::Screen::Reset();
        SpaceFixture::TearDown();
    }

    std::shared_ptr<Korvane::Spaces::SpaceCamera> AddCamera() {
        auto camera = std::make_shared<Korvane::Spaces::SpaceCamera>();
        space->AddItem(camera);
        return camera;
    }

    static void Frame(float seconds = frame) { SpaceFixture::Frame(seconds); }
    static void Frames(int count, float seconds = frame) {
        for (int index = 0; index < count; ++index) Frame(seconds);
    }

    std::shared_ptr<Space> space;
};

} // namespace SpaceTest
