#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"

#include <gtest/gtest.h>

#include <functional>

namespace SpaceTest {

using Korvane::Enumerator;
using Korvane::Spaces::Space;

/// A space whose building takes a number of frames; an action may run in each building step.
struct PuzzleSpace : Space {
    Enumerator Complete() override {
        for (int step = 0; step < buildFrames; ++step) {
            ++built;
            if (onBuildStep) onBuildStep(step);
            co_yield nullptr;
        }
        ++built;
        complete = true;
    }
    int buildFrames = 2;
    int built = 0;
    bool complete = false;
    std::function<void(int)> onBuildStep;
};

/// A second class of space, built at once.
struct LevelMapSpace : Space {
    Enumerator Complete() override { co_return; }
};

/// A fresh main loop, scene and clock for each test; every space is destroyed afterwards.
class SpaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Korvane::RegisterCoreTypes();
        Korvane::Coroutines::GlobalCoroutine::Instance();
    }
    void TearDown() override {
        Space::DestroyAll();
        Space::catchers().clear();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Engine::Debug::SetEchoToStandardError(true);
    }
    static void Frame(float seconds = 1.0f / 64) { Engine::PlayerLoop::RunFrame(seconds); }
};

} // namespace SpaceTest
