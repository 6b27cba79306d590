/*
 * Measures the engine's frame cost in two separate parts: stepping objects that have an updating
 * component, and drawing sprites without a window. Both benchmarks start by clearing the global
 * scene and take their object count from the registered argument. The first times the player loop
 * alone, while the second builds a camera and a grid of sprites, then hands the timed loop to the
 * shared headless helper.
 */
#include "engine/display/Screen.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "bench/HeadlessFrames.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

/// One updating component: moves its object a little every frame.
class Drifter : public Behaviour {
protected:
    void Update() override {
        const auto place = transform();
        // Writing the position each frame means the transform really changes, so the measured
        // frame includes that work and not just an empty call.
        place->SetLocalPosition(place->localPosition() + Vector3{0.001f, 0, 0});
    }
};

void HeadlessFrameLoop(benchmark::State& state) {
    Scene::Clear();
    PlayerLoop::Reset();
    for (int index = 0; index < state.range(0); ++index) GameObject::Create("Drifter")->AddComponent<Drifter>();
    for (auto _ : state) PlayerLoop::RunFrame(1.0f / 60.0f);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Scene::Clear();
}
BENCHMARK(HeadlessFrameLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

void DrawSpritesHeadless(benchmark::State& state) {
    Scene::Clear();
    Screen::SetResolution(1080, 1920);
    const auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(9.6f);
    const auto texture = std::make_shared<Texture>(64, 64, Color32{200, 120, 40, 255});
    const auto sprite = Sprite::Create(texture, {0.5f, 0.5f}, 64);
    for (int index = 0; index < state.range(0); ++index) {
        const auto object = GameObject::Create("Sprite");
        // Rows of 20 fill the view from the bottom left: index 499 is column 19, row 24, at (4.5,
        // 7.8), still inside the camera's half height of 9.6.
        object->transform()->SetPosition(
            {static_cast<float>(index % 20) * 0.5f - 5, static_cast<float>(index / 20) * 0.7f - 9, 0});
        object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    }
    RenderHeadlessFrames(state);
}
// The run with 0 sprites gives the cost of an empty screen, to be subtracted from the run with
// 500.
BENCHMARK(DrawSpritesHeadless)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
