// One frame of the level map while it scrolls, through the real screen and the shipped content: the
// camera moves, the locations that come into view are made with their buttons and line and the ones
// that leave are removed, and the loop steps. Three cases: the phone's view scrolling up and down the
// whole column; the view zoomed out over the whole column, so every location and button is streamed in;
// and the phone's view drawn too, at 540x960.

#include "GameBenchFixture.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/spaces/Space.h"
#include "game/meta/map/LevelMap.h"
#include "game/meta/map/LevelMapSpace.h"
#include "game/screens/map/MapScreen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

using BenchFixture::frameStep;

std::shared_ptr<KMatchThree::Seasons::LevelMap> OpenMap() {
    static std::optional<KMatchThree::MapScreen> screen;
    BenchFixture::LaunchGameOnce("kmt-map-bench");
    if (!screen) {
        screen.emplace();
        BenchFixture::FramesUntilPage("Map");
    }
    for (const auto& space : Korvane::Spaces::Space::all())
        if (const auto map = std::dynamic_pointer_cast<KMatchThree::Core::LevelMapSpace>(space)) return map->levelMap;
    return nullptr;
}

// Scrolls the camera by a step, turning back at the column's ends.
class Scroller {
public:
    explicit Scroller(std::shared_ptr<KMatchThree::Seasons::LevelMap> map) : map(std::move(map)) {}
    void Step(float step) {
        const auto& camera = map->cameraOperator;
        const float before = camera->position().y;
        camera->position({0, before + direction * step});
        camera->Crop();
        if (camera->position().y == before) direction = -direction;
    }

private:
    std::shared_ptr<KMatchThree::Seasons::LevelMap> map;
    float direction = 1;
};

std::size_t StreamedLocations(const KMatchThree::Seasons::LevelMap& map) {
    std::size_t count = 0;
    for (const auto& info : map.locationInfos) count += info.location ? 1 : 0;
    return count;
}

void BM_MapScrollFrame(benchmark::State& state) {
    const auto map = OpenMap();
    if (!map) return state.SkipWithError("the map did not open");
    map->OnScreenResize();
    Scroller scroller(map);
    for (auto _ : state) {
        scroller.Step(0.75f);
        Engine::PlayerLoop::RunFrame(frameStep);
    }
    state.counters["locations_streamed"] = static_cast<double>(StreamedLocations(*map));
}
BENCHMARK(BM_MapScrollFrame);

void BM_MapFrameEveryLocationStreamed(benchmark::State& state) {
    const auto map = OpenMap();
    if (!map) return state.SkipWithError("the map did not open");
    // A view nearly as tall as the whole column: every location is in view, and stays so while it scrolls.
    const auto& limiter = static_cast<KMatchThree::Seasons::LevelMap::CameraLimiter&>(*map->cameraOperator->limiter());
    map->camera->Zoom(limiter.edges.height * 0.5f - 10);
    map->cameraOperator->Crop();
    map->OnMove();
    Scroller scroller(map);
    for (auto _ : state) {
        scroller.Step(0.75f);
        Engine::PlayerLoop::RunFrame(frameStep);
    }
    state.counters["locations_streamed"] = static_cast<double>(StreamedLocations(*map));
    state.counters["locations"] = static_cast<double>(map->locationInfos.size());
    map->OnScreenResize();
}
BENCHMARK(BM_MapFrameEveryLocationStreamed);

void BM_MapScrollFrameDrawn(benchmark::State& state) {
    const auto map = OpenMap();
    if (!map) return state.SkipWithError("the map did not open");
    map->OnScreenResize();
    const auto device = Engine::CreateHeadlessDevice(540, 960);
    Scroller scroller(map);
    for (auto _ : state) {
        scroller.Step(0.75f);
        BenchFixture::DrawnFrame(*device);
    }
}
BENCHMARK(BM_MapScrollFrameDrawn);

} // namespace
