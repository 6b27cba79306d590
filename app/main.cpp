#include "engine/PlayerLoop.h"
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
#include <string_view>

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

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && index + 1 < argc) {
            const std::optional<long long> frames = ReadCount(argv[++index]);
            if (!frames) {
                std::cerr << "--frames needs a whole number of frames, not " << argv[index] << '\n';
                return std::nullopt;
            }
            options.frames = *frames;
        } else {
            std::cerr << "unknown option: " << argument << "\nusage: kmatchthree [--headless] [--frames N]\n";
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
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) return 2;
    Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    RegisterLibraries();
    Korvane::Utilities::OnLaunchAttribute::PreLaunch();
    // The launch records the main thread and runs every step that needs no frame before it returns.
    Korvane::Utilities::OnLaunchAttribute::Launch();
    for (long long frame = 0; frame < options->frames; ++frame) Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    return 0;
}
