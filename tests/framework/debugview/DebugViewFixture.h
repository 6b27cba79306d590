#pragma once

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/debug/console/QuickCommand.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/debugview/DebugViewTypes.h"
#include "framework/debugview/console/Commands.h"
#include "framework/debugview/console/KConsole.h"
#include "framework/debugview/panel/DebugPanelOpener.h"
#include "framework/debugview/panel/DebugPanelUI.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/pages/Page.h"
#include "tests/framework/ui/UIRegistryFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace DebugViewTesting {

/// A 1080x1920 screen with an event system, the debug view's classes registered and its shipped
/// templates read from the source content folder; the console registry, the panel store and the
/// quick commands start empty.
class DebugViewFixture : public UITesting::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        Engine::Screen::Reset();
        Engine::Input::Reset();
        Engine::Application::Reset();
        Engine::Screen::SetResolution(1080, 1920);
        Korvane::RegisterDebugViewTypes();
        Engine::Templates::SetComponentFactory([](std::string_view className) {
            return Korvane::TypeRegistry::Instance().Create<Engine::Component>(className);
        });
        const auto folder = std::filesystem::path(KMT_SOURCE_DIR) / "content" / "Templates" / "Debug";
        ASSERT_GT(Korvane::Serialization::TemplateReader::LoadFolder(folder), 8u);
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        // Buttons take presses only once the pages have started, as in a launched game.
        Korvane::UI::Page::Reset();
        Korvane::UI::Page::Initialize();
        Korvane::Console::QuickCommand::Clear();
        Korvane::Console::Commands::Reset();
        Korvane::DebugTools::DebugPanel::Clear();
        Korvane::DebugTools::DebugPanelOpener::SetDeveloperMode(false);
    }
    void TearDown() override {
        Korvane::Console::KConsole::Reset();
        Korvane::DebugTools::DebugPanelUI::Reset();
        Korvane::Console::Commands::Reset();
        Korvane::Console::QuickCommand::Clear();
        Engine::Scene::Clear();
        Korvane::UI::Page::Reset();
        Korvane::DebugTools::DebugPanel::Clear();
        Engine::Templates::Clear();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        Engine::Application::Reset();
        RegistryFixture::TearDown();
    }

    /// One frame of a sixtieth of a second, with the layout brought up to date.
    static void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Frame(1.0f / 60);
            Engine::CanvasUpdate::PerformUpdate();
        }
    }
};

} // namespace DebugViewTesting
