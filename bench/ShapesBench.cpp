#include "engine/display/Screen.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "framework/ui/graphics/UIParticleSystem.h"
#include "framework/ui/meshes/MeshAsset.h"
#include "framework/ui/meshes/effects/OutlineMeshEffect.h"
#include "framework/ui/shapes/KLine2D.h"
#include "framework/ui/shapes/Mesh2D.h"
#include "framework/ui/shapes/Trail.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace Engine;
using namespace Korvane::Shapes;

void MainCamera() {
    Screen::SetResolution(1080, 1920);
    const auto object = GameObject::Create("Camera");
    object->SetTag("MainCamera");
    object->transform()->SetPosition({0, 0, -10});
    object->AddComponent<Camera>()->SetOrthographicSize(5);
}

/// A line of 100 points rebuilt every frame (one point moves each frame), as a trail or a drawn
/// path does. Argument 1 also welds and antialiases, argument 2 smooths as well.
void RebuildHundredPointLine(benchmark::State& state) {
    Scene::Clear();
    MainCamera();
    const auto line = GameObject::Create("Line")->AddComponent<KLine2D>();
    std::vector<Vector2> points;
    for (int i = 0; i < 100; ++i)
        points.push_back({static_cast<float>(i) * 0.1f, std::sin(static_cast<float>(i) * 0.3f)});
    line->SetPoints(points);
    line->Thickness(0.2f);
    if (state.range(0) >= 1)
        line->optimizeMesh =
            MeshBuilderBase::MeshOptimization::OptimizeVertices | MeshBuilderBase::MeshOptimization::Antialising;
    if (state.range(0) >= 2) line->smooth = 4;
    float phase = 0;
    for (auto _ : state) {
        phase += 0.01f;
        line->ChangePoint(50, {5, std::sin(phase)});
        line->RebuildImmediate();
        benchmark::DoNotOptimize(line->builder()->mesh()->vertexCount());
    }
    state.counters["vertices"] = static_cast<double>(line->builder()->mesh()->vertexCount());
    Scene::Clear();
}
BENCHMARK(RebuildHundredPointLine)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

/// A five-point star mesh asset with a shadow below, an extrusion below and an outline above, all
/// antialiased, rebuilt every frame.
void RebuildMeshWithEffects(benchmark::State& state) {
    Scene::Clear();
    MainCamera();
    Mesh star;
    std::vector<Vector3> positions{{0, 0, 0}};
    std::vector<int> fan;
    for (int i = 0; i < 10; ++i) {
        const float angle = 1.5708f + 3.14159f * static_cast<float>(i) / 5;
        const float radius = i % 2 == 0 ? 0.5f : 0.22f;
        positions.push_back({std::cos(angle) * radius, std::sin(angle) * radius, 0});
        fan.insert(fan.end(), {0, 1 + i, 1 + (i + 1) % 10});
    }
    star.SetVertices(positions);
    star.SetTriangles(fan);
    const auto object = GameObject::Create("Star");
    const auto shape = object->AddComponent<Mesh2D>();
    shape->meshAsset(MeshAsset::Create(star, "Star"));
    object->AddComponent<ShadowMeshEffect>();
    object->AddComponent<ExtrudeMeshEffect>();
    object->AddComponent<OutlineMeshEffect>()->order = MeshEffectOrder::Above;
    float hue = 0;
    for (auto _ : state) {
        hue += 0.001f;
        shape->Color({1, hue - std::floor(hue), 0, 1});
        shape->RebuildImmediate();
        benchmark::DoNotOptimize(shape->builder()->mesh()->vertexCount());
    }
    state.counters["vertices"] = static_cast<double>(shape->builder()->mesh()->vertexCount());
    Scene::Clear();
}
BENCHMARK(RebuildMeshWithEffects)->Unit(benchmark::kMicrosecond);

/// A trail whose object jumps the argument's world units back and forth every frame, as a pooled
/// effect does when it is taken from far away: one frame records and trims the whole jump.
void TrailLongJump(benchmark::State& state) {
    Scene::Clear();
    PlayerLoop::Reset();
    MainCamera();
    const auto object = GameObject::Create("Comet");
    object->AddComponent<KLine2D>();
    object->AddComponent<Trail>();
    PlayerLoop::RunFrame(1.0f / 60);
    float side = 1;
    for (auto _ : state) {
        side = -side;
        object->transform()->SetPosition({side * static_cast<float>(state.range(0)), 0, 0});
        PlayerLoop::RunFrame(1.0f / 60);
    }
    Scene::Clear();
    PlayerLoop::Reset();
}
BENCHMARK(TrailLongJump)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

/// 500 live UI particles: one simulation step and the graphic's geometry each frame.
void FiveHundredUIParticles(benchmark::State& state) {
    Scene::Clear();
    Screen::SetResolution(1080, 1920);
    const auto canvasObject = GameObject::CreateWithRectTransform("Canvas");
    canvasObject->AddComponent<Canvas>();
    CanvasUpdate::PerformUpdate();
    const auto object = GameObject::CreateWithRectTransform("Sparks");
    object->transform()->SetParent(canvasObject->transform(), false);
    std::static_pointer_cast<RectTransform>(object->transform())->SetSizeDelta({1000, 1000});
    const auto system = object->AddComponent<ParticleSystem>();
    system->Stop();
    system->maxParticles = 500;
    system->startLifetime = 1e6f;
    system->startSpeed = {1, 5};
    system->startSize = {4, 16};
    system->angularVelocity = {-90, 90};
    // Enabling the graphic clears its system, so the particles come after it.
    const auto graphic = object->AddComponent<UIParticleSystem>();
    system->Emit(500);
    for (auto _ : state) {
        system->Simulate(1.0f / 600.0f);
        benchmark::DoNotOptimize(graphic->geometry().currentVertCount());
    }
    state.counters["vertices"] = static_cast<double>(graphic->geometry().currentVertCount());
    Scene::Clear();
}
BENCHMARK(FiveHundredUIParticles)->Unit(benchmark::kMicrosecond);

} // namespace
