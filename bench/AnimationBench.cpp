#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClipBinding.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/ui/animation/animator/AnimationEventUtilities.h"
#include "framework/ui/animation/animator/ContentAnimator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

/// A looping pulse as pieces on the board play: scale on both axes, a turn and a fade, with an event
/// every cycle.
std::shared_ptr<Engine::AnimationClip> Pulse() {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetLength(1);
    clip->SetWrapMode(Engine::WrapMode::Loop);
    const AnimationCurve scale({{0, 1}, {0.4f, 1.15f}, {0.7f, 0.95f}, {1, 1}});
    clip->AddCurve("", "scale.x", scale);
    clip->AddCurve("", "scale.y", scale);
    clip->AddCurve("", "rotation.z", AnimationCurve({{0, -6}, {0.5f, 6}, {1, -6}}));
    clip->AddCurve("", "alpha", AnimationCurve({{0, 1}, {0.5f, 0.7f}, {1, 1}}));
    Engine::AnimationEvent beat;
    beat.time = 0.5f;
    beat.functionName = "Beat";
    clip->AddEvent(beat);
    return clip;
}

/// Takes the pulse's event, as a piece's sound or effect hook would.
class Beat : public Engine::Component {
public:
    int beats = 0;
    void OnBeat() { ++beats; }
};

/// One frame of the player loop with this many content animators running looping clips; the offsets
/// spread them over the cycle, so events fire every frame somewhere.
void ContentAnimatorsPerFrame(benchmark::State& state) {
    Engine::Scene::Clear();
    Engine::PlayerLoop::Reset();
    Korvane::AnimationEventUtilities::Clear();
    Korvane::AnimationEventUtilities::Register<Beat>("Beat", &Beat::OnBeat);
    const auto clip = Pulse();
    const auto count = static_cast<int>(state.range(0));
    for (int index = 0; index < count; ++index) {
        const auto object = Engine::GameObject::Create("Piece");
        object->AddComponent<Engine::SpriteRenderer>();
        object->AddComponent<Beat>();
        const auto animator = object->AddComponent<Korvane::ContentAnimator>();
        animator->clips.push_back({"Idle", false, clip});
        animator->Play("Idle", Engine::WrapMode::Loop, 1, static_cast<float>(index) / static_cast<float>(count));
    }
    for (auto _ : state) Engine::PlayerLoop::RunFrame(1.0f / 60.0f);
    state.counters["clips_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate);
    Engine::Scene::Clear();
    Korvane::AnimationEventUtilities::Clear();
}
BENCHMARK(ContentAnimatorsPerFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

/// The pose alone: this many bound clips sampled at advancing times, without the player loop.
void BoundClipSamples(benchmark::State& state) {
    Engine::Scene::Clear();
    const auto clip = Pulse();
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    std::vector<Engine::AnimationClipBinding> bindings;
    for (int index = 0; index < state.range(0); ++index) {
        objects.push_back(Engine::GameObject::Create("Piece"));
        objects.back()->AddComponent<Engine::SpriteRenderer>();
        bindings.emplace_back(clip, objects.back());
    }
    float time = 0;
    for (auto _ : state) {
        time = time + 1.0f / 60.0f;
        if (time > 1) time -= 1;
        for (auto& binding : bindings) binding.Sample(time);
    }
    Engine::Scene::Clear();
}
BENCHMARK(BoundClipSamples)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
