#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlayerLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::PlayerLoop::Reset(); }
    void TearDown() override { Engine::PlayerLoop::Reset(); }
};

TEST_F(PlayerLoopTest, PhasesRunInFrameOrderWithFixedStepsFirst) {
    std::vector<std::string> seen;
    using Engine::PlayerLoopPhase;
    Engine::PlayerLoop::Add(PlayerLoopPhase::PostLateUpdate, [&] { seen.push_back("post"); });
    Engine::PlayerLoop::Add(PlayerLoopPhase::Update, [&] { seen.push_back("update"); });
    Engine::PlayerLoop::Add(PlayerLoopPhase::FixedUpdate, [&] { seen.push_back("fixed"); });
    Engine::PlayerLoop::Add(PlayerLoopPhase::EndOfFrame, [&] { seen.push_back("end"); });

    Engine::Time::SetFixedDeltaTime(0.02f);
    Engine::PlayerLoop::RunFrame(0.05f);

    EXPECT_EQ(seen, (std::vector<std::string>{"fixed", "fixed", "update", "post", "end"}));
    EXPECT_EQ(Engine::Time::FrameCount(), 1);
}

TEST_F(PlayerLoopTest, TimeScaleScalesDeltaButNotUnscaledTime) {
    Engine::Time::SetTimeScale(0.5f);
    Engine::PlayerLoop::RunFrame(0.1f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.1f);
    Engine::Time::SetTimeScale(0);
    Engine::PlayerLoop::RunFrame(0.1f);
    EXPECT_FLOAT_EQ(Engine::Time::CurrentTime(), 0.05f);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledTime(), 0.2f);
}

TEST_F(PlayerLoopTest, ThrowingCallbackIsIsolated) {
    int after = 0;
    Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::Update, [] { throw std::runtime_error("boom"); });
    Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::Update, [&] { ++after; });
    Engine::PlayerLoop::RunFrame(0.016f);
    EXPECT_EQ(after, 1);
}

} // namespace
