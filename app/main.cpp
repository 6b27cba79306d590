#include "app/DemoScene.h"
#include "engine/Display.h"
#include "engine/Scene.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/Log.h"
#include "framework/core/OnLaunchAttribute.h"
#include "framework/ui/UITypes.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    // Headless runs stop by themselves after 60 frames; a window runs until it is closed.
    std::optional<long long> frames;
    bool headless = false;
    int width = 1080;
    int height = 1920;
    std::string screenshot;
};

std::optional<long long> ReadCount(std::string_view text) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

/// "WxH" with two whole numbers from 1 to 16384.
bool ReadSize(std::string_view text, int& width, int& height) {
    const std::size_t split = text.find('x');
    if (split == std::string_view::npos) return false;
    const auto read = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value > 0 && value <= 16384;
    };
    return read(text.substr(0, split), width) && read(text.substr(split + 1), height);
}

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && index + 1 < argc) {
            options.frames = ReadCount(argv[++index]);
            if (!options.frames) {
                std::cerr << "--frames needs a whole number of frames, not " << argv[index] << '\n';
                return std::nullopt;
            }
        } else if (argument == "--screenshot" && index + 1 < argc) {
            options.screenshot = argv[++index];
        } else if (argument == "--size" && index + 1 < argc) {
            if (!ReadSize(argv[++index], options.width, options.height)) {
                std::cerr << "--size needs WxH, e.g. 1080x1920, not " << argv[index] << '\n';
                return std::nullopt;
            }
        } else {
            std::cerr << "unknown option: " << argument
                      << "\nusage: kmatchthree [--headless] [--frames N] [--size WxH] [--screenshot FILE.png]\n";
            return std::nullopt;
        }
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) options.headless = true;
    return options;
}

/// Every library's registrations, in subsystem order: framework before game.
void RegisterLibraries() {
    Korvane::RegisterCoreTypes();
    Korvane::RegisterUITypes();
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) return 2;
    Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    Engine::Display::Open({options->headless, options->width, options->height, "KMatchThree"});
    RegisterLibraries();
    Korvane::Utilities::OnLaunchAttribute::PreLaunch();
    // The launch records the main thread and runs every step that needs no frame before it returns.
    Korvane::Utilities::OnLaunchAttribute::Launch();
    KMatchThree::BuildDemoScene();
    Engine::Display::RunFrames(options->frames.value_or(Engine::Display::isWindowed() ? -1 : 60));
    int status = 0;
    if (!options->screenshot.empty() && !Engine::Display::SaveScreenshot(options->screenshot)) status = 1;
    Engine::Scene::Clear();
    Engine::Display::Close();
    return status;
}
