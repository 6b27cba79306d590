#include "app/AppTypes.h"
#include "app/LevelCommand.h"
#include "app/MapCommand.h"
#include "app/walk/ScreenWalk.h"
#include "engine/audio/Audio.h"
#include "engine/display/Display.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "framework/core/behaviours/EngineComponents.h"
#include "framework/core/diagnostics/Log.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debugview/console/DebugViewScript.h"
#include "framework/debugview/panel/DebugPanelOpener.h"
#include "framework/serialization/stores/AssetManagerResource.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/ui/App.h"
#include "game/meta/launch/Launcher.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/flow/MenuScreens.h"
#include "game/screens/level/LevelScreen.h"
#include "game/screens/map/MapScreen.h"
#include "game/screens/pass/OrvantaPassPage.h"
#include "game/screens/pass/PassTemplates.h"
#include "game/screens/rewards/RewardLogSender.h"
#include "game/screens/rewards/RewardTemplates.h"
#include "services/ads/AdsControl.h"
#include "services/cloudsave/NetworkCloudSaveSender.h"
#include "services/links/ScreenLinks.h"
#include "services/network/NetworkMgr.h"
#include "services/network/NetworkRewardLogSender.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view usage =
    "usage: kmatchthree [--headless] [--frames N] [--size WxH] [--screenshot FILE.png]\n"
    "                   [--content-dir DIR] [--data-dir DIR] [--server URL]\n"
    "                   [--level ID [--bot first|random|greedy] [--seed N] [--fast] [--moves-out FILE]\n"
    "                    [--replay FILE] [--continue yes|no] [--boosters]]\n"
    "                   [--developer] [--debug-script LINE]... [--walk FILE]\n"
    "                   [--map [--map-progress LEVELS:STARS] [--map-scroll Y,Y,...]]\n";

// Frames a result card takes to come in fully.
constexpr int resultSettleFrames = 60;

struct Options {
    // None: a window runs until it is closed, a headless run stops after 60 frames.
    std::optional<long long> frames;
    bool headless = false;
    int width = 1080;
    int height = 1920;
    std::string screenshot;
    KMatchThree::LevelCommand level;
    // F12 and five fingers open the debug panel; the script plays a developer's session in it.
    bool developer = false;
    std::vector<std::string> debugScript;
    // A walk through the screens, headless, for tests.
    std::string walk;
    // The level map instead of the demo; for pictures and tests, a player who has won the first levels
    // with some stars and camera heights the map is scrolled to in turn.
    bool map = false;
    std::optional<KMatchThree::MapCommand::Progress> mapProgress;
    std::vector<float> mapScroll;
};

std::optional<long long> ReadCount(std::string_view text) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

/// "WxH" with two positive integers of at most 16384.
bool ReadSize(std::string_view text, int& width, int& height) {
    const std::size_t split = text.find('x');
    if (split == std::string_view::npos) return false;
    const auto read = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value > 0 && value <= 16384;
    };
    return read(text.substr(0, split), width) && read(text.substr(split + 1), height);
}

std::optional<Options> ReadOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && hasValue) {
            options.frames = ReadCount(arguments[++index]);
            if (!options.frames) {
                std::cerr << "--frames needs a whole number of frames, not " << arguments[index] << '\n';
                return std::nullopt;
            }
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshot = arguments[++index];
        } else if (argument == "--size" && hasValue) {
            if (!ReadSize(arguments[++index], options.width, options.height)) {
                std::cerr << "--size takes WxH, e.g. 1080x1920\n";
                return std::nullopt;
            }
        } else if (argument == "--walk" && hasValue) {
            options.walk = arguments[++index];
        } else if (argument == "--developer") {
            options.developer = true;
        } else if (argument == "--debug-script" && hasValue) {
            options.developer = true;
            options.debugScript.push_back(arguments[++index]);
        } else if (argument == "--map") {
            options.map = true;
        } else if (argument == "--map-progress" && hasValue) {
            options.mapProgress = KMatchThree::MapCommand::ReadProgress(arguments[++index]);
            if (!options.mapProgress) {
                std::cerr << "--map-progress takes LEVELS:STARS, e.g. 7:2\n";
                return std::nullopt;
            }
        } else if (argument == "--map-scroll" && hasValue) {
            const auto heights = KMatchThree::MapCommand::ReadHeights(arguments[++index]);
            if (!heights) {
                std::cerr << "--map-scroll takes camera heights, e.g. 40,8\n";
                return std::nullopt;
            }
            options.mapScroll = *heights;
        } else if (options.level.Read(arguments, index, std::cerr)) {
            if (options.level.error) return std::nullopt;
        } else {
            std::cerr << "unknown option: " << argument << '\n' << usage;
            return std::nullopt;
        }
    }
    if (options.level.options.boosters && options.level.options.bot != "greedy") {
        std::cerr << "--boosters is for the greedy bot\n";
        return std::nullopt;
    }
    if (options.level.autoplay && !options.level.level) {
        std::cerr << "--bot, --replay and --moves-out play a level: add --level ID\n";
        return std::nullopt;
    }
    if (!options.walk.empty() && options.level.level) {
        std::cerr << "--walk starts at the title: it takes no --level\n";
        return std::nullopt;
    }
    // A bot plays without a window: its run must not wait for a screen; nor does a walk.
    if (options.level.autoplay || !options.walk.empty()) options.headless = true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) options.headless = true;
    return options;
}

/// Reads every template the asset registry names from the content folder, so that pieces, effects and
/// pages made from templates find them.
void LoadTemplates() {
    const auto items = Korvane::Serialization::AssetManagerResource::Load();
    if (items) Korvane::Serialization::AssetManagerResource::LoadTemplates(*items);
    KMatchThree::Screens::RewardTemplates::Load();
    KMatchThree::Screens::PassTemplates::Load();
}

/// Runs frames until the launcher's last step has shown the default page (at most the bound), so that a
/// level or the demo opens over the launched game instead of being replaced by that page.
bool RunUntilLaunched() {
    constexpr int launchFrameBound = 600;
    for (int frame = 0; frame < launchFrameBound && !KMatchThree::Launcher::IsLaunched(); ++frame)
        Engine::Display::RunFrames(1);
    if (KMatchThree::Launcher::IsLaunched()) return true;
    std::cerr << "the launch did not end within " << launchFrameBound << " frames\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    try {
        arguments = Engine::ApplicationPaths::Configure(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    // The game server: "--server URL", else KMATCHTHREE_SERVER, else the default local one.
    KMatchThree::Services::NetworkSettings server = KMatchThree::Services::NetworkSettings::FromEnvironment();
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        if (*it != "--server") continue;
        if (std::next(it) == arguments.end()) {
            std::cerr << "--server needs a URL\n" << usage;
            return 2;
        }
        server.serverUrl = *std::next(it);
        arguments.erase(it, it + 2);
        break;
    }
    const std::optional<Options> options = ReadOptions(arguments);
    if (!options) return 2;
    KMatchThree::Services::NetworkMgr::Create(server);
    // The advert policy lives for the whole run; the title starts it once the game may show adverts.
    const auto adverts = KMatchThree::AdsControl::Create();
    // The pass list leaves room under it while the banner shows.
    OrvantaPassPage::bannerShown() = [policy = std::weak_ptr<KMatchThree::AdsControl>(adverts)] {
        const auto live = policy.lock();
        return live && live->IsEnableBanner();
    };
    KMatchThree::Meta::PlayerData::SetSender(std::make_shared<KMatchThree::Services::NetworkCloudSaveSender>());
    KMatchThree::Screens::RewardLogs::SetSender(std::make_shared<KMatchThree::Services::NetworkRewardLogSender>());
    KMatchThree::Services::ScreenLinks::Install();
    Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    KMatchThree::RegisterAppTypes();
    Korvane::DebugTools::DebugPanelOpener::SetDeveloperMode(options->developer);
    Korvane::Utilities::OnLaunchAttribute::PreLaunch();
    LoadTemplates();
    Engine::Display::Open({options->headless, options->width, options->height, "KMatchThree"});
    // Audio lives for the whole run, beside the display rather than inside it.
    Engine::Audio::Options audio;
    audio.backend = Engine::Display::isWindowed() ? Engine::Audio::Backend::Mixer : Engine::Audio::Backend::Silent;
    Engine::Audio::Open(audio);
    // The launch records the main thread and runs every step that needs no frame before it returns.
    Korvane::Utilities::OnLaunchAttribute::Launch();
    const bool launched = RunUntilLaunched();
    const long long frames = options->frames ? *options->frames : (Engine::Display::isWindowed() ? -1 : 60);
    int status = launched ? 0 : 1;
    bool pictureTaken = false;
    std::optional<KMatchThree::LevelScreen> screen;
    std::optional<KMatchThree::MenuScreens> menu;
    std::optional<KMatchThree::MapScreen> map;
    if (options->level.level) {
        KMatchThree::Launcher::SetTestScript(*options->level.level);
        const auto script = KMatchThree::Launcher::GetTestScript();
        if (!script) {
            std::cerr << "the level " << *options->level.level << " cannot be opened\n";
            status = 1;
        } else if (options->level.autoplay) {
            KMatchThree::LevelCommand command = options->level;
            if (options->frames) command.options.frameLimit = *options->frames;
            // A picture of a bot's game shows its end as a window would: the level's interface over
            // the board, taken once the result card has come in and before the level goes.
            std::optional<KMatchThree::LevelScreen> shown;
            if (!options->screenshot.empty()) {
                shown.emplace();
                command.options.atEnd = [&options, &status] {
                    for (int frame = 0; frame < resultSettleFrames; ++frame) Engine::PlayerLoop::RunFrame(1.0f / 60);
                    if (!Engine::Display::SaveScreenshot(options->screenshot)) status = 1;
                };
            }
            status = std::max(status, command.RunAutoplay(script, std::cout, std::cerr));
            if (shown) pictureTaken = true;
        } else {
            screen.emplace(script, options->level.options.fast);
            Engine::Display::RunFrames(frames);
        }
    } else if (!options->walk.empty()) {
        auto walk = KMatchThree::ScreenWalk::Read(options->walk, std::cerr);
        menu.emplace();
        menu->Open();
        status = walk ? std::max(status, walk->Run(std::cout, std::cerr)) : 2;
    } else if (options->map) {
        if (options->mapProgress) KMatchThree::MapCommand::Record(*options->mapProgress);
        map.emplace();
        // The map settles before it is scrolled; the run's frames follow the scrolling.
        constexpr int settleFrames = 90;
        if (!options->mapScroll.empty()) Engine::Display::RunFrames(settleFrames);
        for (const float height : options->mapScroll) {
            KMatchThree::MapCommand::ScrollTo(height);
            Engine::Display::RunFrames(30);
        }
        Engine::Display::RunFrames(frames);
    } else {
        menu.emplace();
        menu->Open();
        if (!options->debugScript.empty())
            Korvane::Coroutines::GlobalCoroutine::Run(Korvane::Console::DebugViewScript::Play(options->debugScript));
        Engine::Display::RunFrames(frames);
    }
    if (!options->screenshot.empty() && !pictureTaken && !Engine::Display::SaveScreenshot(options->screenshot))
        status = 1;
    screen.reset();
    menu.reset();
    map.reset();
    // Quitting lets the stores write what they have not written yet.
    Engine::Application::Quit();
    Engine::PlayerPrefs::Save();
    // Routines and the application record hold the save store, and the settings store is held for the
    // whole run; both leave the engine's signals when they go: end them here, while the engine's
    // records still exist.
    Korvane::Coroutines::GlobalCoroutine::Reset();
    Korvane::Core::App::Reset();
    KMatchThree::Meta::PlayerData::SetSender(nullptr);
    KMatchThree::Screens::RewardLogs::SetSender(nullptr);
    KMatchThree::Services::ScreenLinks::Uninstall();
    KMatchThree::Services::NetworkMgr::Destroy();
    Korvane::Serialization::GameSettings::Reset();
    Engine::Scene::Clear();
    Engine::Display::Close();
    Engine::Audio::Close();
    return status;
}
