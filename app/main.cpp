#include "engine/Debug.h"
#include "engine/MainThread.h"
#include "engine/PlayerLoop.h"
#include "framework/core/Log.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct Options {
    long long frames = -1;
    bool headless = false;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames" && index + 1 < argc) {
            options.frames = std::atoll(argv[++index]);
        } else {
            std::cerr << "unknown option: " << argument << '\n';
            std::exit(2);
        }
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) options.headless = true;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    Engine::MainThread::Record();
    Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    const long long frames = options.frames < 0 ? 60 : options.frames;
    for (long long frame = 0; frame < frames; ++frame) Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    return 0;
}
