#include "engine/Application.h"
#include "engine/ApplicationPaths.h"
#include "engine/PlayerLoop.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/Log.h"
#include "framework/core/OnLaunchAttribute.h"
#include "framework/serialization/SerializationTypes.h"
#include "framework/ui/UITypes.h"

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

struct Options {
    long long frames = 60;
    // There is no window backend yet, so every run is headless whatever this says.
    bool headless = false;
};

std::optional<long long> ReadCount(std::string_view text) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<Options> ReadOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && index + 1 < arguments.size()) {
            const std::optional<long long> frames = ReadCount(arguments[++index]);
            if (!frames) {
                std::cerr << "--frames needs a whole number of frames, not " << arguments[index] << '\n';
                return std::nullopt;
            }
            options.frames = *frames;
        } else {
            std::cerr << "unknown option: " << argument
                      << "\nusage: kmatchthree [--headless] [--frames N] [--content-dir DIR] [--data-dir DIR]\n";
            return std::nullopt;
        }
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) options.headless = true;
    return options;
}

/// Every library's registrations, in subsystem order: framework before game.
void RegisterLibraries() {
    Korvane::RegisterCoreTypes();
    Korvane::RegisterSerializationTypes();
    Korvane::RegisterUITypes();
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
    const std::optional<Options> options = ReadOptions(arguments);
    if (!options) return 2;
    Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    RegisterLibraries();
    Korvane::Utilities::OnLaunchAttribute::PreLaunch();
    // The launch records the main thread and runs every step that needs no frame before it returns.
    Korvane::Utilities::OnLaunchAttribute::Launch();
    for (long long frame = 0; frame < options->frames; ++frame) Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    // Quitting lets the stores write what they have not written yet.
    Engine::Application::Quit();
    Engine::PlayerPrefs::Save();
    return 0;
}
