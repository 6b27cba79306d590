#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClips.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/ui/animation/animator/AnimationEventUtilities.h"
#include "framework/ui/animation/animator/ContentAnimator.h"

#include "tests/framework/core/CoreFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace AnimationTesting {

/// A fresh scene, clip registry and event-handler registry around the core's fresh process.
class AnimationFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Fresh();
    }
    void TearDown() override {
        Fresh();
        CoreFixture::TearDown();
    }
    static void Fresh() {
        Engine::Scene::Clear();
        Engine::AnimationClips::Clear();
        Engine::AnimationClips::SetLoader(nullptr);
        Korvane::AnimationEventUtilities::Clear();
        Engine::Time::Reset();
    }
    /// One frame of that many seconds; dyadic lengths keep clip times exact.
    static void Frame(float seconds = 0.125f) { Engine::PlayerLoop::RunFrame(seconds); }

    /// A clip moving x linearly from 0 to 10 over its length.
    static std::shared_ptr<Engine::AnimationClip> Slide(float length = 1,
                                                        Engine::WrapMode mode = Engine::WrapMode::Once) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetLength(length);
        clip->SetWrapMode(mode);
        clip->AddCurve("", "position.x",
                       Engine::AnimationCurve({{0, 0, 0, 0, Engine::KeyInterpolation::Linear},
                                               {length, 10, 0, 0, Engine::KeyInterpolation::Linear}}));
        return clip;
    }
    /// Adds an event calling the function at the time.
    static void AddEvent(Engine::AnimationClip& clip, float time, std::string function) {
        Engine::AnimationEvent event;
        event.time = time;
        event.functionName = std::move(function);
        clip.AddEvent(std::move(event));
    }

    /// An active object with a content animator that knows these clips.
    static std::shared_ptr<Korvane::ContentAnimator>
    Animator(std::vector<Korvane::ContentAnimator::Clip> clips,
             std::shared_ptr<Engine::GameObject> object = Engine::GameObject::Create("Animated")) {
        const auto animator = object->AddComponent<Korvane::ContentAnimator>();
        animator->clips = std::move(clips);
        return animator;
    }
    static float X(const std::shared_ptr<Korvane::ContentAnimator>& animator) {
        return animator->transform()->localPosition().x;
    }
};

} // namespace AnimationTesting
