#pragma once

// The set-up that the game's frame benchmarks share: the libraries registered in the application's order, and the
// whole game launched headless as the application launches it.

#include "engine/display/Display.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/flow/launch/FrameworkTypes.h"
#include "framework/serialization/stores/AssetManagerResource.h"
#include "framework/ui/pages/Page.h"
#include "game/levelscripts/registration/PuzzleTypes.h"
#include "game/meta/launch/Launcher.h"
#include "game/meta/registration/MetaTypes.h"
#include "game/render/registration/RenderTypes.h"
#include "game/screens/pass/PassTemplates.h"
#include "game/screens/registration/ScreenTypes.h"
#include "game/screens/rewards/RewardTemplates.h"

#include <filesystem>
#include <string>

namespace BenchFixture {

/// One frame of a phone's 60 frames a second.
inline constexpr float frameStep = 1.0f / 60;

/// The main thread recorded, the log kept off the terminal and the libraries up to the level render library
/// registered, as the application registers them; the meta game and the screens too when asked. The debug view and
/// the services, which only the application adds, stay out, as in the screens' tests.
inline void RegisterLibraries(bool withScreens = false) {
    Engine::MainThread::Record();
    Engine::Debug::SetEchoToStandardError(false);
    Korvane::RegisterFrameworkTypes();
    KMatchThree::RegisterPuzzleTypes();
    KMatchThree::RegisterRenderTypes();
    if (!withScreens) return;
    KMatchThree::RegisterMetaTypes();
    KMatchThree::RegisterScreenTypes();
}

/// The whole game launched once per process, headless on a 540x960 screen, with the player's save in a folder of
/// the benchmark's own (so a run never touches the player's data): the libraries registered, the pre-launch
/// steps, the templates of the shipped asset list and of the reward and pass screens, then the launch steps and frames
/// until the launcher's last step has run (at most ten seconds of them), as the application waits before it opens a
/// screen.
inline void LaunchGameOnce(const std::string& dataFolder) {
    static const bool launched = [&dataFolder] {
        const auto data = std::filesystem::temp_directory_path() / dataFolder;
        std::filesystem::create_directories(data);
        Engine::ApplicationPaths::SetDataFolder(data);
        RegisterLibraries(true);
        Korvane::Utilities::OnLaunchAttribute::PreLaunch();
        if (const auto items = Korvane::Serialization::AssetManagerResource::Load())
            Korvane::Serialization::AssetManagerResource::LoadTemplates(*items);
        KMatchThree::Screens::RewardTemplates::Load();
        KMatchThree::Screens::PassTemplates::Load();
        Engine::Display::Open({true, 540, 960, "KMatchThree"});
        Korvane::Utilities::OnLaunchAttribute::Launch();
        for (int frame = 0; frame < 600 && !KMatchThree::Launcher::IsLaunched(); ++frame)
            Engine::PlayerLoop::RunFrame(frameStep);
        return true;
    }();
    (void)launched;
}

/// Steps one frame and draws the whole screen into the device (whole: the device would otherwise skip a frame that
/// repeats the last).
inline void DrawnFrame(Engine::GraphicsDevice& device) {
    Engine::PlayerLoop::RunFrame(frameStep);
    device.Invalidate();
    Engine::Graphics::RenderScreen(device);
    device.Present();
}

/// Runs frames until the page of that ID is the current one; false when it is not within that many frames.
inline bool FramesUntilPage(const std::string& id, int most = 600) {
    for (int frame = 0; frame < most; ++frame) {
        const auto page = Korvane::UI::Page::GetCurrent();
        if (page && page->ID() == id) return true;
        Engine::PlayerLoop::RunFrame(frameStep);
    }
    const auto page = Korvane::UI::Page::GetCurrent();
    return page && page->ID() == id;
}

} // namespace BenchFixture
