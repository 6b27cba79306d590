#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

/// Draws the scene as it stands into a 1080x1920 headless screen once per iteration, whole each
/// time (the device would otherwise skip a frame that repeats the last), reports frames per second
/// and clears the scene afterwards.
inline void RenderHeadlessFrames(benchmark::State& state) {
    const auto device = Engine::CreateHeadlessDevice(1080, 1920);
    for (auto _ : state) {
        device->Invalidate();
        Engine::Graphics::RenderScreen(*device);
        device->Present();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Scene::Clear();
}
