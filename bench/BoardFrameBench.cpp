// One frame of a shipped level's board as the game shows it, at 1080x1920: the board body
// (background mesh and chequer), a chip with its picture in every slot and a see-through layer over
// a few cells; the frame steps the loop and draws the whole screen, headless or in a window. The
// argument is the level. And one frame of the rules of a busy board while the greedy bot plays it.

#include "GameBenchFixture.h"
#include "HeadlessFrames.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/pages/Page.h"
#include "game/autoplay/run/LevelAutoplay.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/registration/BoardTypes.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"
#include "game/render/legacy/SlotRendererLegacy.h"
#include "game/render/registration/RenderTypes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

struct BenchSpace : Korvane::Spaces::Space {
    Korvane::Enumerator Complete() override { co_return; }
};

void SetUpOnce() {
    static const bool done = [] {
        BenchFixture::RegisterLibraries();
        Engine::Templates::SetComponentFactory([](std::string_view className) {
            return Korvane::TypeRegistry::Instance().Create<Engine::Component>(className);
        });
        Engine::SortingLayer::Add("Background");
        Engine::SortingLayer::Add("Pieces");
        return true;
    }();
    (void)done;
}

/// The shipped level's board, built and shown; none, with the reason, when it cannot be.
std::shared_ptr<KMatchThree::Field> ShownBoard(const std::string& id, std::string& failure) {
    const std::filesystem::path content = Engine::ApplicationPaths::ContentFolder();
    std::vector<Korvane::ContentManager::AssetManager::Item> assets;
    for (const auto& [name, path] :
         std::vector<std::pair<std::string, std::string>>{{"SlotsBody", "Templates/Board/SlotsBody.ks"},
                                                          {"SeeThrough", "Templates/Board/SeeThrough.ks"},
                                                          {"SimpleChip", "Templates/SimpleChip.ks"}}) {
        if (!Korvane::Serialization::TemplateReader::LoadFile(content / path, name)) {
            failure = "no template " + path;
            return nullptr;
        }
        assets.push_back({name, path});
    }
    Korvane::ContentManager::AssetManager::Reset(
        std::make_shared<Korvane::ContentManager::AssetManager>(std::move(assets)));
    const auto file = LevelFiles::LevelFile("LevelScriptOrdered", id);
    const auto text =
        file ? Korvane::Serialization::TextData::LoadText(*file, Korvane::Serialization::TextCatalog::StreamingAssets)
             : std::nullopt;
    const auto script = text ? LevelScriptBase::LoadScript(*text, false) : nullptr;
    if (!script || script->GetDesigns().empty()) {
        failure = "no level " + id;
        return nullptr;
    }
    const auto design = Korvane::Serialization::ISerializableExtensions::Clone(script->GetDesigns().front());
    const auto space = Korvane::Spaces::Space::Create<BenchSpace>();
    space->enabled(true);
    space->context()->SetArgument<LevelScriptBase>(script);
    const auto field = KMatchThree::Field::Create(design, space);
    space->AddItem(field);
    const auto build = Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
    for (int frame = 0; build && !build->IsComplete() && frame < 600; ++frame) Engine::PlayerLoop::RunFrame(1.0f / 60);
    if (!field->IsBuilt()) {
        failure = field->buildFailure.value_or("the build did not end");
        return nullptr;
    }
    field->root->SetLocalScale({1, 1, 1});
    if (const auto glass = Korvane::ContentManager::AssetManager::Emit<SlotRendererLegacy>("SeeThrough")) {
        glass->transform()->SetParent(field->root, false);
        glass->Rebuild({int2(1, 1), int2(2, 1), int2(2, 2), int2(5, 4)});
    }
    for (int frame = 0; frame < 60; ++frame) Engine::PlayerLoop::RunFrame(1.0f / 60);

    const auto eye = Engine::GameObject::Create("Camera");
    const float w = static_cast<float>(design->width()) * 0.35f, h = static_cast<float>(design->height()) * 0.35f;
    eye->transform()->SetPosition({w, h, -10});
    eye->AddComponent<Engine::Camera>()->SetOrthographicSize(std::max(h, w * 1920 / 1080) + 0.3f);
    return field;
}

/// Steps and draws the shown board into the device once per iteration, whole each time: a board at
/// rest would skip drawing, while this is a frame where the board moves everywhere.
void ShippedBoardFrames(benchmark::State& state, Engine::GraphicsDevice& device, const std::string& level) {
    std::string failure;
    if (const auto field = ShownBoard(level, failure); !field) {
        state.SkipWithError(failure.c_str());
    } else {
        for (auto _ : state) {
            Engine::PlayerLoop::RunFrame(1.0f / 60);
            device.Invalidate();
            Engine::Graphics::RenderScreen(device);
            device.Present();
        }
        state.counters["frames_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    Korvane::Spaces::Space::DestroyAll();
    Korvane::ContentManager::AssetManager::Reset();
    Engine::Templates::Clear();
    Korvane::Coroutines::GlobalCoroutine::Reset();
    Engine::Scene::Clear();
}

void StartBoardScene() {
    SetUpOnce();
    Engine::Scene::Clear();
    Engine::PlayerLoop::Reset();
    Korvane::Coroutines::GlobalCoroutine::Instance();
}

void BM_ShippedBoardFrame(benchmark::State& state) {
    StartBoardScene();
    const auto device = Engine::CreateHeadlessDevice(1080, 1920);
    ShippedBoardFrames(state, *device, std::to_string(state.range(0)));
}

// The same in a 1080x1920 window (under xvfb-run where there is no display): drawing and showing.
void BM_ShippedBoardWindowFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    StartBoardScene();
    const auto device = Engine::CreateWindowDevice("BoardFrameBench", 1080, 1920);
    if (!device) {
        state.SkipWithError("no window");
        return;
    }
    ShippedBoardFrames(state, *device, std::to_string(state.range(0)));
}

// The busy board: 81 slots, where the greedy bot's swaps set off line and radius bombs and cascades.
const std::string busyLevel = "5";

// One engine frame of the busy board in the general simulation, headless and undrawn, while the
// greedy bot plays it: swaps, matches, bombs, falls and cascades; the level starts again when it ends.
void BM_BusyBoardFrame(benchmark::State& state) {
    SetUpOnce();
    Engine::Scene::Clear();
    Engine::PlayerLoop::Reset();
    Korvane::Coroutines::GlobalCoroutine::Instance();
    Korvane::UI::Page::Initialize();
    const auto level = [] {
        const auto file = LevelFiles::LevelFile("LevelScriptOrdered", busyLevel);
        const auto text = file ? Korvane::Serialization::TextData::LoadText(
                                     *file, Korvane::Serialization::TextCatalog::StreamingAssets)
                               : std::nullopt;
        return text ? LevelScriptBase::LoadScript(*text, false) : nullptr;
    };
    if (!level()) {
        state.SkipWithError("the busy level cannot be read");
        return;
    }
    KMatchThree::Autoplay::AutoplayOptions options;
    options.seed = 3;
    Engine::ManualWallClock clock;
    std::unique_ptr<KMatchThree::Autoplay::LevelAutoplay> autoplay;
    for (auto _ : state) {
        if (!autoplay || !autoplay->BeforeFrame()) {
            state.PauseTiming();
            autoplay.reset();
            Korvane::Spaces::Space::DestroyAll();
            autoplay = std::make_unique<KMatchThree::Autoplay::LevelAutoplay>(level(), options);
            autoplay->Start();
            state.ResumeTiming();
        }
        Engine::PlayerLoop::RunFrame(options.frameStep);
        clock.AdvanceSeconds(options.frameStep);
    }
    autoplay.reset();
    Korvane::Spaces::Space::DestroyAll();
    Engine::PlayerLoop::RunFrame(options.frameStep);
    Korvane::UI::Page::Reset();
    Korvane::Coroutines::GlobalCoroutine::Reset();
    Engine::Scene::Clear();
}

} // namespace

BENCHMARK(BM_BusyBoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedBoardFrame)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedBoardWindowFrame)->Arg(5)->Unit(benchmark::kMillisecond);
