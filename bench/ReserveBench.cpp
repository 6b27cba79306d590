// Emitting a pooled template must cost a pool look-up, not an instantiation: compares an emit-kill
// cycle through the pool with one through plain instantiation and destruction, and measures the
// live context's add, query and remove.
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/types/TypeRegistry.h"

#include <benchmark/benchmark.h>

namespace {

using Korvane::ContentManager::AssetManager;
using Korvane::ContentManager::ContextedBehaviour;
using Korvane::ContentManager::LiveContext;

// The IReserved base is what sets this apart from PlainPiece; the piece has no state, so Rollout
// has nothing to do.
struct PooledPiece : ContextedBehaviour, Korvane::IReserved {
    void Rollout() override {}
};
struct PlainPiece : ContextedBehaviour {};

void SetUpRegistry() {
    Engine::MainThread::Record();
    Korvane::RegisterCoreTypes();
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<PooledPiece, ContextedBehaviour>("Bench.PooledPiece");
    registry.Register<PlainPiece, ContextedBehaviour>("Bench.PlainPiece");
    // Templates name their components by string, and this factory turns the string into an object
    // through the registry. The class names in the list below must therefore match the two
    // registered above.
    Engine::Templates::SetComponentFactory(
        [](std::string_view name) { return Korvane::TypeRegistry::Instance().Create<Engine::Component>(name); });
    for (const auto& [name, className] :
         {std::pair{"Pooled", "Bench.PooledPiece"}, std::pair{"Plain", "Bench.PlainPiece"}}) {
        Engine::TemplateObject tree;
        tree.name = name;
        tree.components.push_back({className, {}});
        Engine::Templates::Register(name, tree);
    }
    // The asset names repeat the template names registered in the loop, and the benchmarks emit by
    // these same names.
    AssetManager::Reset(std::make_shared<AssetManager>(std::vector<AssetManager::Item>{{"Pooled", ""}, {"Plain", ""}}));
}

// Undoes SetUpRegistry after each benchmark, emptying the pool before the scene is cleared.
void TearDownRegistry() {
    Korvane::Reserve::RemoveAll();
    AssetManager::Reset();
    Engine::Scene::Clear();
    Engine::Templates::Clear();
}

void EmitKillPooled(benchmark::State& state) {
    SetUpRegistry();
    const auto context = LiveContext::Create("Bench");
    // One untimed cycle leaves a killed piece in the pool, so the first timed Emit does not pay
    // for instantiation.
    AssetManager::Emit<PooledPiece>("Pooled", context)->Kill();
    for (auto _ : state) AssetManager::Emit<PooledPiece>("Pooled", context)->Kill();
    TearDownRegistry();
}
BENCHMARK(EmitKillPooled);

void EmitKillInstantiated(benchmark::State& state) {
    SetUpRegistry();
    const auto context = LiveContext::Create("Bench");
    for (auto _ : state) {
        const auto piece = AssetManager::Emit<PlainPiece>("Plain", context);
        piece->Kill();
        // Destroying the object makes the next Emit instantiate again and keeps the scene from
        // growing with the iteration count.
        Engine::GameObject::DestroyImmediate(piece->gameObject());
    }
    TearDownRegistry();
}
BENCHMARK(EmitKillInstantiated);

// A minimal context member. Its link to the context is weak, so an item does not keep its context
// alive, and equality is identity, so two separate items never count as equal content.
struct Item : Korvane::ContentManager::ILiveContexted {
    std::shared_ptr<LiveContext> context() const override { return owner.lock(); }
    void context(const std::shared_ptr<LiveContext>& value) override { owner = value; }
    void Initialize() override {}
    void Kill() override {}
    bool EqualContent(const std::shared_ptr<ILiveContexted>& other) const override { return other.get() == this; }
    std::weak_ptr<LiveContext> owner;
};
// A type of its own, so that the query has one match among the plain items.
struct Marked : Item {};

// The context holds 10 or 1000 plain items before timing starts. Each iteration adds the marked
// item, finds it by type and removes it, so the size is the same at every start and the two runs
// show how the cost grows with it.
void ContextAddGetRemove(benchmark::State& state) {
    const auto context = LiveContext::Create("Bench");
    std::vector<std::shared_ptr<Item>> items;
    for (int index = 0; index < state.range(0); ++index) items.push_back(std::make_shared<Item>());
    for (const auto& item : items) context->Add(item);
    const auto marked = std::make_shared<Marked>();
    for (auto _ : state) {
        context->Add(marked);
        benchmark::DoNotOptimize(context->Get<Marked>());
        context->Remove(marked);
    }
}
BENCHMARK(ContextAddGetRemove)->Arg(10)->Arg(1000);

} // namespace
