// One frame of a busy board: a full 9x9 board of chips under its background mesh while 50 effects
// play, each with a burst of 10 particles, so 500 particles move and draw every frame; the same board
// without effects for comparison.

#include "HeadlessFrames.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"
#include "game/board/field/Field.h"
#include "game/board/registration/BoardTypes.h"
#include "game/board/slots/Slot.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/effects/Effect.h"
#include "game/render/effects/EffectBody.h"
#include "game/render/registration/RenderTypes.h"

#include "game/board/levels/Level.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A field design of the default size with the given seed.
std::shared_ptr<KMatchThree::Core::Level> SeededDesign(std::int64_t seed) {
    auto design = std::make_shared<KMatchThree::Core::Level>();
    design->randomSeed = seed;
    return design;
}

using Korvane::Utilities::int2;

// A minimal concrete space to hold the field. Its Complete is a coroutine that finishes at once,
// since co_return is its whole body.
struct BenchSpace : Korvane::Spaces::Space {
    Korvane::Enumerator Complete() override { co_return; }
};

constexpr int boardSize = 9;

// The static local's initialiser runs once per process, however often the library calls the
// benchmark, so the types are not registered again for the second argument or a longer run.
void Register() {
    static const bool registered = [] {
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
        KMatchThree::RegisterBoardTypes();
        KMatchThree::RegisterRenderTypes();
        // Templates name their components by string, so this factory turns a class name into an
        // object through the type registry. The names used in SparkEffect must therefore be
        // registered by the calls above.
        Engine::Templates::SetComponentFactory([](std::string_view className) {
            return Korvane::TypeRegistry::Instance().Create<Engine::Component>(className);
        });
        return true;
    }();
    (void)registered;
}

Engine::TemplateObject SparkEffect() {
    Engine::TemplateObject body;
    body.name = "BenchSpark";
    body.components.push_back({"Korvane.Effects.EffectBody", {}});
    Engine::TemplateObject sparks;
    sparks.name = "Sparks";
    // With a rate of 0 the burst is the sole source: ten particles at time 0 of a looping
    // one-second cycle. Each lives one second, as long as the cycle, and the cap is also ten, so
    // an effect holds about ten particles rather than piling them up.
    sparks.components.push_back({"Engine.ParticleSystem",
                                 {{"duration", "1"},
                                  {"loop", "1"},
                                  {"rate", "0"},
                                  {"bursts", "0:10"},
                                  {"lifetime", "1"},
                                  {"speed", "0.5;1.5"},
                                  {"size", "0.1;0.2"},
                                  {"maxParticles", "10"},
                                  {"gravity", "0x-2"},
                                  {"endColor", "255.255.255.0"}}});
    sparks.components.push_back({"Engine.ParticleSystemRenderer", {{"sortingOrder", "5"}}});
    body.children.push_back(sparks);
    return body;
}

void BM_EffectsOnAFullBoard(benchmark::State& state) {
    Register();
    // The scene and the player loop are global, so whatever an earlier benchmark left there is
    // dropped before this one builds its own.
    Engine::Scene::Clear();
    Engine::PlayerLoop::Reset();
    Korvane::Coroutines::GlobalCoroutine::Instance();
    Engine::Templates::Register("BenchSpark", SparkEffect());
    // The effect's name is entered twice, as a template and as an item of the asset manager. Both
    // must match the name given to Emit below.
    Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(
        std::vector<Korvane::ContentManager::AssetManager::Item>{{"BenchSpark", ""}}));

    const auto space = Korvane::Spaces::Space::Create<BenchSpace>();
    space->enabled(true);
    const auto field = KMatchThree::Field::Create(SeededDesign(7), space);
    space->AddItem(field);

    const auto eye = Engine::GameObject::Create("Camera");
    const float middle = boardSize * KMatchThree::Core::SlotRenderer::slotSize / 2;
    eye->transform()->SetPosition({middle, middle, -10});
    // The view is 9 wide by 16 high, so a half height of middle * 16 / 9 gives a half width of
    // exactly middle, the whole board. The extra 0.5 leaves a margin of about 0.28 at each side.
    eye->AddComponent<Engine::Camera>()->SetOrthographicSize(middle * 16 / 9 + 0.5f);
    const auto board = Engine::GameObject::Create("Board");
    const auto background = board->AddComponent<KMatchThree::Core::SlotRenderer>();
    std::vector<int2> slots;
    for (int x = 0; x < boardSize; ++x)
        for (int y = 0; y < boardSize; ++y) slots.emplace_back(x, y);
    background->RebuildImmediate(slots);
    for (const int2 slot : slots) {
        const auto chip = Engine::GameObject::Create("Chip");
        const Engine::Vector2 at = KMatchThree::Core::Slot::PositionOf(slot);
        chip->transform()->SetPosition({at.x, at.y, 0});
        // A chip is stood in for by a one-slot mesh of its own: slot (0, 0) in local space, moved
        // into place by the transform. That makes 81 separate renderers beside the one background
        // mesh.
        chip->AddComponent<KMatchThree::Core::SlotRenderer>()->RebuildImmediate({int2(0, 0)});
    }
    std::vector<std::shared_ptr<Korvane::Effects::Effect>> effects;
    // The argument is the number of effects: 0 measures the board alone.
    const auto effectCount = static_cast<int>(state.range(0));
    // Effects fill the board row by row: index 49 lands on slot (49 % 9, 49 / 9) = (4, 5). More
    // than 81 would run past the top row.
    for (int index = 0; index < effectCount; ++index)
        effects.push_back(Korvane::Effects::Effect::Emit(
            field, "BenchSpark", KMatchThree::Core::Slot::PositionOf(int2(index % boardSize, index / boardSize))));
    // Two untimed frames let the effects start before their particles are counted and before the
    // measurement begins.
    Engine::PlayerLoop::RunFrame(1.0f / 60);
    Engine::PlayerLoop::RunFrame(1.0f / 60);
    int particles = 0;
    // An effect or its body may be null, and such an entry adds nothing. The sum is taken once, so
    // the reported counter is a snapshot from before the timed loop.
    for (const auto& effect : effects)
        if (effect && effect->body)
            for (const auto& system : effect->body->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>())
                particles += system->particleCount();

    const auto device = Engine::CreateHeadlessDevice(1080, 1920);
    for (auto _ : state) {
        Engine::PlayerLoop::RunFrame(1.0f / 60);
        Engine::Graphics::RenderScreen(*device);
        device->Present();
    }
    state.counters["particles"] = particles;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The vector's references to the effects go before the spaces are destroyed. The rest empties
    // the global state, because the next argument's run starts in the same process.
    effects.clear();
    Korvane::Spaces::Space::DestroyAll();
    Korvane::ContentManager::AssetManager::Reset();
    Engine::Templates::Clear();
    Korvane::Coroutines::GlobalCoroutine::Reset();
    Engine::Scene::Clear();
}

} // namespace

BENCHMARK(BM_EffectsOnAFullBoard)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);
