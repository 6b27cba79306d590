#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "framework/core/diagnostics/Log.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/types/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CoreTesting {

/// A fresh process for each test: clocks, frame callbacks, global core, launch state, keys, log.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh();
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
    }
    void TearDown() override {
        Fresh();
        Engine::Debug::SetEchoToStandardError(true);
    }

    static void Fresh() {
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::PlayerLoop::Reset();
        Korvane::Utilities::OnLaunchAttribute::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Korvane::KDebug::Log::Reset();
        Korvane::TypeRegistry::Instance().Clear();
    }

    Engine::LogCapture log;
};

/// A shared trace of labels, written by routine bodies.
using Trace = std::shared_ptr<std::vector<std::string>>;

inline Trace NewTrace() { return std::make_shared<std::vector<std::string>>(); }

/// Writes its label at every step, for ever.
inline Korvane::Enumerator Recorder(Trace trace, std::string label) {
    for (;;) {
        trace->push_back(label);
        co_yield nullptr;
    }
}

/// Ends in its n-th step (a 1-step routine ends in its first).
inline Korvane::Enumerator Steps(int steps, std::shared_ptr<int> taken) {
    for (int step = 1;; ++step) {
        ++*taken;
        if (step >= steps) co_return;
        co_yield nullptr;
    }
}

} // namespace CoreTesting
