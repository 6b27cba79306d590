/*
 * Checks the rules that listeners of the level's event hubs rely on, and the permissions of the
 * two simulation modes. An event can be raised with nobody listening. A raise works on the
 * listeners present when it began, so listeners may add or remove themselves from inside it.
 * Clear() drops the listeners added so far, and later ones are heard as usual.
 */
#include "game/board/events/LevelEvents.h"

#include "game/board/events/LevelScriptEvents.h"
#include "game/board/events/PuzzleSimulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KMatchThree::LevelEvents;
using KMatchThree::LevelScriptEvents;

TEST(LevelEventsTest, AFreshHubRaisesEveryEventWithoutListeners) {
    LevelEvents events;
    EXPECT_NO_THROW({
        events.onHit.Invoke(nullptr);
        events.onStartDestroying.Invoke(nullptr, nullptr);
        events.onGenerate.Invoke(nullptr, nullptr);
        events.onLevelStart.Invoke();
        events.onStartTask.Invoke(nullptr);
        events.onMatchSoultion.Invoke(nullptr);
        events.onEndGoal.Invoke("Jelly");
        events.onBoosterHit.Invoke();
    });
    LevelScriptEvents script;
    EXPECT_NO_THROW({
        script.onAddScore.Invoke(0);
        script.onRedeemBooseter.Invoke(nullptr);
    });
}

TEST(LevelEventsTest, AListenerThatLeavesDuringARaiseDoesNotStopTheOthers) {
    LevelEvents events;
    std::vector<std::string> heard;
    // Declared ahead of the listener because the lambda captures it by reference. Add() has
    // assigned the real token by the time the first raise reads it.
    Korvane::Event<>::Token first = 0;
    first = events.onMoveSuccess.Add([&] {
        heard.push_back("first");
        events.onMoveSuccess.Remove(first);
    });
    events.onMoveSuccess.Add([&] {
        heard.push_back("second");
        // Each raise adds another late listener. The second raise therefore hears only the one
        // added during the first, and the one it adds itself would wait for a third.
        events.onMoveSuccess.Add([&] { heard.push_back("late"); });
    });
    events.onMoveSuccess.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"})) << "added during the raise: next raise";
    heard.clear();
    events.onMoveSuccess.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "late"}));
}

TEST(LevelEventsTest, ReplacingTheLevelFailedHandlerDropsEarlierListeners) {
    LevelEvents events;
    std::vector<std::string> heard;
    events.onLevelFailed.Add([&] { heard.push_back("goal"); });
    events.onLevelFailed.Clear();
    events.onLevelFailed.Add([&] { heard.push_back("build node"); });
    events.onLevelFailed.Invoke();
    EXPECT_EQ(heard, std::vector<std::string>{"build node"});
}

TEST(LevelEventsTest, TheGeneralModeAllowsEverythingAndFastForwardNothing) {
    const KMatchThree::Core::GeneralPuzzleSimulation general;
    const KMatchThree::Core::FastForwardSimulation fast;
    const KMatchThree::Core::PuzzleSimulation* modes[] = {&general, &fast};
    const bool expected[] = {true, false};
    // Each mode has to give the same answer to all five questions: yes for the general mode, no
    // for fast forward.
    for (int index = 0; index < 2; ++index) {
        const auto& mode = *modes[index];
        EXPECT_EQ(mode.AllowSounds(), expected[index]);
        EXPECT_EQ(mode.AllowAnimations(), expected[index]);
        EXPECT_EQ(mode.AllowEffects(), expected[index]);
        EXPECT_EQ(mode.AllowToWait(), expected[index]);
        EXPECT_EQ(mode.AllowBodies(), expected[index]);
    }
}

} // namespace
