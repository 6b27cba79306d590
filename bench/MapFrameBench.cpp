// One frame of the level map while it scrolls, through the real screen and the shipped content: the
// camera moves, the locations that come into view are made with their buttons and line and the ones
// that leave are removed, and the loop steps. Three cases: the phone's view scrolling up and down the
// whole column; the view zoomed out over the whole column, so every location and button is streamed in;
// and the phone's view drawn too, at 540x960.

#include "engine/display/Display.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Scene.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/spaces/Space.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/serialization/stores/AssetManagerResource.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/pages/Page.h"
#include "game/board/registration/BoardTypes.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"
#include "game/meta/map/LevelMap.h"
#include "game/meta/map/LevelMapSpace.h"
#include "game/meta/registration/MetaTypes.h"
#include "game/render/registration/RenderTypes.h"
#include "game/screens/map/MapScreen.h"
#include "game/screens/registration/ScreenTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace {

constexpr float frameStep = 1.0f / 60;

std::shared_ptr<KMatchThree::Seasons::LevelMap> OpenMap() {
    static std::optional<KMatchThree::MapScreen> screen;
    static const bool launched = [] {
        Engine::MainThread::Record();
        // The player's save of a run stays out of the player's own data folder.
        const auto data = std::filesystem::temp_directory_path() / "kmt-map-bench";
        std::filesystem::create_directories(data);
        Engine::ApplicationPaths::SetDataFolder(data);
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
        Korvane::RegisterFlowTypes();
        KMatchThree::RegisterBoardTypes();
        KMatchThree::RegisterGameplayTypes();
        KMatchThree::RegisterLevelScriptTypes();
        KMatchThree::RegisterRenderTypes();
        KMatchThree::RegisterMetaTypes();
        KMatchThree::RegisterScreenTypes();
        Korvane::Utilities::OnLaunchAttribute::PreLaunch();
        if (const auto items = Korvane::Serialization::AssetManagerResource::Load())
            for (const auto& item : *items)
                if (!item.path.empty())
                    Korvane::Serialization::TemplateReader::LoadFile(
                        Engine::ApplicationPaths::ContentFolder() / item.path, item.item);
        Engine::Display::Open({true, 540, 960, "KMatchThree"});
        Korvane::Utilities::OnLaunchAttribute::Launch();
        screen.emplace();
        for (int frame = 0; frame < 600; ++frame) {
            const auto page = Korvane::UI::Page::GetCurrent();
            if (page && page->ID() == "Map") break;
            Engine::PlayerLoop::RunFrame(frameStep);
        }
        return true;
    }();
    (void)launched;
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
        Engine::PlayerLoop::RunFrame(frameStep);
        device->Invalidate();
        Engine::Graphics::RenderScreen(*device);
        device->Present();
    }
}
BENCHMARK(BM_MapScrollFrameDrawn);

} // namespace
