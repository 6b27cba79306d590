#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(PlayerLoopTest, ACallbackThatRemovesOrAddsCallbacksChangesItsOwnPhaseOnlyByTheRemovals) {
    // Each row removes some callbacks from inside the second one's call; the one it adds runs from the
    // next frame on, a removed one that has not run yet never runs, and the rest keep their order.
    struct Case {
        const char* name;
        std::vector<int> removed;
        std::vector<std::string> firstFrame;
    };
    const std::vector<Case> cases{
        {"nothing", {}, {"a", "b", "c", "d"}},
        {"itself", {1}, {"a", "b", "c", "d"}},
        {"an earlier one", {0}, {"a", "b", "c", "d"}},
        {"a later one", {2}, {"a", "b", "d"}},
        {"itself and the ones around it", {0, 1, 2}, {"a", "b", "d"}},
        {"every one", {0, 1, 2, 3}, {"a", "b"}},
    };
    using Engine::PlayerLoop;
    using Engine::PlayerLoopPhase;
    const std::vector<std::string> names{"a", "b", "c", "d"};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PlayerLoop::Reset();
        std::vector<std::string> seen;
        std::vector<PlayerLoop::Token> tokens;
        bool changed = false;
        tokens.push_back(PlayerLoop::Add(PlayerLoopPhase::Update, [&] { seen.push_back("a"); }));
        tokens.push_back(PlayerLoop::Add(PlayerLoopPhase::Update, [&] {
            seen.push_back("b");
            if (changed) return;
            changed = true;
            for (const int index : row.removed) PlayerLoop::Remove(tokens[static_cast<std::size_t>(index)]);
            PlayerLoop::Add(PlayerLoopPhase::Update, [&] { seen.push_back("added"); });
        }));
        PlayerLoop::Add(PlayerLoopPhase::LateUpdate, [&] { seen.push_back("late"); });
        tokens.insert(tokens.begin() + 2, PlayerLoop::Add(PlayerLoopPhase::Update, [&] { seen.push_back("c"); }));
        tokens.push_back(PlayerLoop::Add(PlayerLoopPhase::Update, [&] { seen.push_back("d"); }));

        PlayerLoop::RunFrame(0.016f);
        std::vector<std::string> expected = row.firstFrame;
        expected.push_back("late");
        EXPECT_EQ(seen, expected);

        seen.clear();
        PlayerLoop::RunFrame(0.016f);
        std::vector<std::string> kept;
        for (std::size_t index = 0; index < names.size(); ++index)
            if (std::find(row.removed.begin(), row.removed.end(), static_cast<int>(index)) == row.removed.end())
                kept.push_back(names[index]);
        kept.push_back("added");
        kept.push_back("late");
        EXPECT_EQ(seen, kept);
    }
}

// Systems run before their phase's callbacks. A system that removes itself and an earlier one leaves the
// later ones their turn, and one a system adds runs in the same phase (an engine part adds its system on
// first use, which may be inside another system).
TEST_F(PlayerLoopTest, ASystemThatRemovesOrAddsSystemsLeavesTheOthersTheirTurnInThatPhase) {
    using Engine::PlayerLoop;
    using Engine::PlayerLoopPhase;
    std::vector<std::string> seen;
    std::vector<PlayerLoop::Token> tokens;
    bool changed = false;
    PlayerLoop::Add(PlayerLoopPhase::Update, [&] { seen.push_back("callback"); });
    tokens.push_back(PlayerLoop::AddSystem(PlayerLoopPhase::Update, [&] { seen.push_back("a"); }));
    tokens.push_back(PlayerLoop::AddSystem(PlayerLoopPhase::Update, [&] {
        seen.push_back("b");
        if (changed) return;
        changed = true;
        PlayerLoop::Remove(tokens[0]);
        PlayerLoop::Remove(tokens[1]);
        tokens.push_back(PlayerLoop::AddSystem(PlayerLoopPhase::Update, [&] { seen.push_back("added"); }));
    }));
    tokens.push_back(PlayerLoop::AddSystem(PlayerLoopPhase::Update, [&] { seen.push_back("c"); }));
    PlayerLoop::RunFrame(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "added", "callback"}));
    seen.clear();
    PlayerLoop::RunFrame(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "added", "callback"}));
    // A reset clears callbacks only: the systems leave by their tokens, so later tests do not meet them.
    const std::vector<PlayerLoop::Token> added = tokens;
    for (const PlayerLoop::Token token : added) PlayerLoop::Remove(token);
}

// A phase without callbacks is looked at after its systems ran: one a system adds there runs at once, as
// does one added to a phase that had none, and a later phase that gains its first callback runs it too.
TEST_F(PlayerLoopTest, ACallbackAddedToAPhaseWithoutCallbacksRunsInThatPhase) {
    using Engine::PlayerLoop;
    using Engine::PlayerLoopPhase;
    std::vector<std::string> seen;
    bool added = false;
    const PlayerLoop::Token system = PlayerLoop::AddSystem(PlayerLoopPhase::LateUpdate, [&] {
        seen.push_back("system");
        if (added) return;
        added = true;
        PlayerLoop::Add(PlayerLoopPhase::LateUpdate, [&] { seen.push_back("late"); });
        PlayerLoop::Add(PlayerLoopPhase::EndOfFrame, [&] { seen.push_back("end"); });
    });
    PlayerLoop::RunFrame(0.016f);
    PlayerLoop::Remove(system);
    EXPECT_EQ(seen, (std::vector<std::string>{"system", "late", "end"}));
    seen.clear();
    PlayerLoop::RunFrame(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"late", "end"}));
}

TEST_F(PlayerLoopTest, AResetInsideAPhaseEndsItsRemainingCallbacks) {
    std::vector<std::string> seen;
    using Engine::PlayerLoop;
    PlayerLoop::Add(Engine::PlayerLoopPhase::Update, [&] {
        seen.push_back("first");
        PlayerLoop::Reset();
        PlayerLoop::Add(Engine::PlayerLoopPhase::Update, [&] { seen.push_back("new"); });
    });
    PlayerLoop::Add(Engine::PlayerLoopPhase::Update, [&] { seen.push_back("second"); });
    PlayerLoop::RunFrame(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    PlayerLoop::RunFrame(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "new"}));
}

// A callback that lets go of itself while it runs (by its own Remove, by a callback of a phase it runs, or by a
// reset) still has what it holds until its call returns, and is destroyed right then, before the next one runs;
// a callback a reset drops without running is destroyed inside the reset.
TEST_F(PlayerLoopTest, ACallbackLetGoOfDuringItsOwnCallLivesUntilThatCallReturns) {
    using Engine::PlayerLoop;
    using Engine::PlayerLoopPhase;
    struct Goodbye {
        std::vector<std::string>* log;
        std::string name;
        ~Goodbye() { log->push_back(name + " gone"); }
    };
    enum class How { Itself, FromANestedPhase, Reset };
    struct Case {
        const char* name;
        How how;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"itself", How::Itself, {"a", "a after", "a gone", "b"}},
        {"from a nested phase", How::FromANestedPhase, {"a", "fixed", "a after", "a gone", "b"}},
        {"by a reset", How::Reset, {"a", "b gone", "a after", "a gone"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PlayerLoop::Reset();
        std::vector<std::string> log;
        PlayerLoop::Token first = 0;
        PlayerLoop::Token fixed = 0;
        first = PlayerLoop::Add(PlayerLoopPhase::Update,
                                [&log, &first, &row, goodbye = std::make_shared<Goodbye>(&log, "a")] {
                                    log.push_back(goodbye->name);
                                    if (row.how == How::Itself) PlayerLoop::Remove(first);
                                    if (row.how == How::FromANestedPhase)
                                        PlayerLoop::RunPhase(PlayerLoopPhase::FixedUpdate);
                                    if (row.how == How::Reset) PlayerLoop::Reset();
                                    log.push_back(goodbye->name + " after");
                                });
        PlayerLoop::Add(PlayerLoopPhase::Update,
                        [&log, goodbye = std::make_shared<Goodbye>(&log, "b")] { log.push_back(goodbye->name); });
        if (row.how == How::FromANestedPhase)
            fixed = PlayerLoop::Add(PlayerLoopPhase::FixedUpdate, [&] {
                log.push_back("fixed");
                PlayerLoop::Remove(first);
            });
        // No fixed step comes due in the frame itself: the fixed callback runs only in the nested phase.
        Engine::Time::SetFixedDeltaTime(1.0f);
        PlayerLoop::RunFrame(0.016f);
        if (fixed != 0) PlayerLoop::Remove(fixed);
        EXPECT_EQ(log, row.expected);
        log.clear();
        PlayerLoop::Reset();
    }
}

} // namespace
