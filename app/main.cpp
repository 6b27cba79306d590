#include "app/AppTypes.h"
#include "app/DemoScene.h"
#include "app/Launcher.h"
#include "app/LevelCommand.h"
#include "app/LevelScreen.h"
#include "engine/audio/Audio.h"
#include "engine/display/Display.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "framework/core/behaviours/EngineComponents.h"
#include "framework/core/diagnostics/Log.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/stores/AssetManagerResource.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/App.h"
#include "game/meta/player/PlayerData.h"
#include "services/cloudsave/NetworkCloudSaveSender.h"
#include "services/network/NetworkMgr.h"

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
    "                    [--replay FILE] [--continue yes|no]]\n";

struct Options {
    // None: a window runs until it is closed, a headless run stops after 60 frames.
    std::optional<long long> frames;
    bool headless = false;
    int width = 1080;
    int height = 1920;
    std::string screenshot;
    KMatchThree::LevelCommand level;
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
        } else if (options.level.Read(arguments, index, std::cerr)) {
            if (options.level.error) return std::nullopt;
        } else {
            std::cerr << "unknown option: " << argument << '\n' << usage;
            return std::nullopt;
        }
    }
    if (options.level.autoplay && !options.level.level) {
        std::cerr << "--bot, --replay and --moves-out play a level: add --level ID\n";
        return std::nullopt;
    }
    // A bot plays without a window: its run must not wait for a screen.
    if (options.level.autoplay) options.headless = true;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) options.headless = true;
    return options;
}

/// Reads every template the asset registry names from the content folder, so that pieces, effects and
/// pages made from templates find them.
void LoadTemplates() {
    const auto items = Korvane::Serialization::AssetManagerResource::Load();
    if (!items) return;
    for (const auto& item : *items)
        if (!item.path.empty())
            Korvane::Serialization::TemplateReader::LoadFile(Engine::ApplicationPaths::ContentFolder() / item.path,
                                                             item.item);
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
    KMatchThree::Meta::PlayerData::SetSender(std::make_shared<KMatchThree::Services::NetworkCloudSaveSender>());
    Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    KMatchThree::RegisterAppTypes();
    Korvane::Utilities::OnLaunchAttribute::PreLaunch();
    LoadTemplates();
    Engine::Display::Open({options->headless, options->width, options->height, "KMatchThree"});
    // Audio lives for the whole run, beside the display rather than inside it.
    Engine::Audio::Options audio;
    audio.backend = Engine::Display::isWindowed() ? Engine::Audio::Backend::Mixer : Engine::Audio::Backend::Silent;
    Engine::Audio::Open(audio);
    // The launch records the main thread and runs every step that needs no frame before it returns.
    Korvane::Utilities::OnLaunchAttribute::Launch();
    const long long frames = options->frames ? *options->frames : (Engine::Display::isWindowed() ? -1 : 60);
    int status = 0;
    std::optional<KMatchThree::LevelScreen> screen;
    if (options->level.level) {
        KMatchThree::Launcher::SetTestScript(*options->level.level);
        const auto script = KMatchThree::Launcher::GetTestScript();
        if (!script) {
            std::cerr << "the level " << *options->level.level << " cannot be opened\n";
            status = 1;
        } else if (options->level.autoplay) {
            KMatchThree::LevelCommand command = options->level;
            if (options->frames) command.options.frameLimit = *options->frames;
            status = command.RunAutoplay(script, std::cout, std::cerr);
        } else {
            screen.emplace(script, options->level.options.fast);
            Engine::Display::RunFrames(frames);
        }
    } else {
        KMatchThree::BuildDemoScene();
        Engine::Display::RunFrames(frames);
    }
    if (!options->screenshot.empty() && !Engine::Display::SaveScreenshot(options->screenshot)) status = 1;
    screen.reset();
    // Quitting lets the stores write what they have not written yet.
    Engine::Application::Quit();
    Engine::PlayerPrefs::Save();
    // Routines and the application record hold the save store, and the settings store is held for the
    // whole run; both leave the engine's signals when they go: end them here, while the engine's
    // records still exist.
    Korvane::Coroutines::GlobalCoroutine::Reset();
    Korvane::Core::App::Reset();
    KMatchThree::Meta::PlayerData::SetSender(nullptr);
    KMatchThree::Services::NetworkMgr::Destroy();
    Korvane::Serialization::GameSettings::Reset();
    Engine::Scene::Clear();
    Engine::Display::Close();
    Engine::Audio::Close();
    return status;
}
