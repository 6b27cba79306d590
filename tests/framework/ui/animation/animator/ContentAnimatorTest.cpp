/*
 * Checks the playback of named clips: advancing time, firing events, wrapping, reversing,
 * stopping, and the routines that wait for an end. Tests build an animator from a list of name,
 * reverse flag and clip, then move time with Frame and read the state, the pose or what a helper
 * component recorded. Slide moves x from 0 to 10 over its length, so the position shows the clip
 * time directly. Steps of 0.125 or 0.25 s are exact in float, which allows a test to land
 * precisely on an end or an event.
 */
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/animation/animator/IOnAnimateHandler.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::WrapMode;
using Korvane::ContentAnimator;

/// Writes the events it receives, with the clip time the animator stood at.
class EventRecorder : public Engine::Component {
public:
    std::vector<std::string> heard;
    void Mark(const std::string& text) { heard.push_back(text); }
};

class ContentAnimatorTest : public AnimationTesting::AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        Korvane::AnimationEventUtilities::Register<EventRecorder>("Mark", &EventRecorder::Mark);
    }
    /// A one-second clip with an event at each time, each calling Mark with its time as text.
    static std::shared_ptr<Engine::AnimationClip> Marked(std::vector<float> times, WrapMode mode) {
        auto clip = Slide(1, mode);
        for (const float time : times) {
            Engine::AnimationEvent event;
            event.time = time;
            event.functionName = "Mark";
            // Adding 0.5 before the cast rounds to the nearest whole number, so 0.97 gives "97"
            // even if the float product falls slightly below it.
            event.stringParameter = std::to_string(static_cast<int>(time * 100 + 0.5f));
            clip->AddEvent(event);
        }
        return clip;
    }
};

TEST_F(ContentAnimatorTest, EventTimesFallInTheStepExcludingItsStart) {
    struct Case {
        bool reverse;
        float event;
        float last;
        float time;
        bool fires;
    };
    // A time that moved against the playing direction means the clip wrapped, so the step consists
    // of two pieces. From 0.95 to 0.05 forwards, an event fires if it lies after 0.95 or at most
    // at 0.05. Leaving out the start keeps an event from firing twice when one step ends on it and
    // the next begins there; a step of no length fires nothing.
    const Case cases[] = {
        // Forwards: (last, time].
        {false, 0.5f, 0.4f, 0.6f, true},
        {false, 0.4f, 0.4f, 0.6f, false},
        {false, 0.6f, 0.4f, 0.6f, true},
        {false, 0.7f, 0.4f, 0.6f, false},
        {false, 0.5f, 0.5f, 0.5f, false},
        // Forwards across the wrap from 0.95 to 0.05.
        {false, 0.97f, 0.95f, 0.05f, true},
        {false, 0.02f, 0.95f, 0.05f, true},
        {false, 0.05f, 0.95f, 0.05f, true},
        {false, 0.95f, 0.95f, 0.05f, false},
        {false, 0.5f, 0.95f, 0.05f, false},
        // Reversed: [time, last).
        {true, 0.5f, 0.6f, 0.4f, true},
        {true, 0.4f, 0.6f, 0.4f, true},
        {true, 0.6f, 0.6f, 0.4f, false},
        {true, 0.3f, 0.6f, 0.4f, false},
        // Reversed across the wrap from 0.05 to 0.95.
        {true, 0.02f, 0.05f, 0.95f, true},
        {true, 0.97f, 0.05f, 0.95f, true},
        {true, 0.95f, 0.05f, 0.95f, true},
        {true, 0.05f, 0.05f, 0.95f, false},
        {true, 0.5f, 0.05f, 0.95f, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Korvane::AnimationEventUtilities::IsTimeForEvent(test.reverse, test.event, test.last, test.time),
                  test.fires)
            << "reverse " << test.reverse << " event " << test.event << " from " << test.last << " to " << test.time;
}

TEST_F(ContentAnimatorTest, ALoopWrappingFromTheEndFiresTheEventsOnBothSidesOfTheWrapOnly) {
    const auto animator = Animator({{"Loop", false, Marked({0.02f, 0.5f, 0.97f}, WrapMode::Loop)}});
    const auto recorder = animator->gameObject()->AddComponent<EventRecorder>();
    animator->Play("Loop", WrapMode::Loop, 1, 0.95f);
    Frame(0.1f);
    // The step goes from 0.95 through the end to 0.05 and passes 0.97 first, but events are fired
    // in the order of their times in the clip, so "2" comes before "97".
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"2", "97"}));
    EXPECT_NEAR(animator->state()->time, 0.05f, 1e-5);
    EXPECT_TRUE(animator->IsPlaying("Loop"));
}

TEST_F(ContentAnimatorTest, EventsFireOncePassedForwardsAndNotAtTheStartTime) {
    const auto animator = Animator({{"Show", false, Marked({0, 0.25f, 1}, WrapMode::Once)}});
    const auto recorder = animator->gameObject()->AddComponent<EventRecorder>();
    animator->Play("Show");
    Frame(0.125f);
    EXPECT_TRUE(recorder->heard.empty()) << "the start time is excluded";
    Frame(0.125f);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"25"});
    // Six of these frames bring the time from 0.25 to 1, where the last event fires; the seventh
    // passes the end and stops the clip, and the eighth must add nothing.
    for (int frame = 0; frame < 8; ++frame) Frame(0.125f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"25", "100"}));
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(ContentAnimatorTest, AReversedClipStartsAtItsEndPoseAndFiresItsEventsGoingDown) {
    const auto animator = Animator({{"Hide", true, Marked({0.25f, 0.75f, 1}, WrapMode::Once)}});
    const auto recorder = animator->gameObject()->AddComponent<EventRecorder>();
    animator->Play("Hide");
    // The state's time field is the position in the clip, which starts at 1 when reversed, whereas
    // Time() counts what has been played and starts at 0.
    EXPECT_EQ(animator->state()->time, 1);
    EXPECT_EQ(animator->state()->Time(), 0);
    Frame(0.125f);
    EXPECT_FLOAT_EQ(X(animator), 8.75f);
    EXPECT_TRUE(recorder->heard.empty()) << "the end time is where it started";
    Frame(0.125f);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"75"});
    // Six frames lead from 0.75 down to 0 and the seventh ends the playback. The pose stays at 0,
    // the clip's first key.
    for (int frame = 0; frame < 7; ++frame) Frame(0.125f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"75", "25"}));
    EXPECT_EQ(X(animator), 0);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(ContentAnimatorTest, AOneSecondClipAtTimeScaleTwoEndsAfterHalfASecondAndItsWaitEndsWithIt) {
    const auto animator = Animator({{"Show", false, Slide()}});
    animator->TimeScale(2);
    const auto wait = Korvane::Coroutines::GlobalCoroutine::Run(animator->PlayAndWait("Show"));
    // Each frame advances the clip by 0.125 * 2 = 0.25 s, so four frames reach exactly 1. Reaching
    // the end is not passing it, hence the fifth frame that stops the clip and the sixth after
    // which the waiting routine is seen complete.
    for (int frame = 0; frame < 4; ++frame) Frame(0.125f);
    EXPECT_EQ(X(animator), 10) << "at 0.5 s the clip stands at its end";
    EXPECT_TRUE(animator->IsPlaying()) << "a clip played once ends when its time passes the end";
    EXPECT_FALSE(wait->IsComplete());
    Frame(0.125f);
    EXPECT_FALSE(animator->IsPlaying());
    Frame(0.125f);
    EXPECT_TRUE(wait->IsComplete());
}

TEST_F(ContentAnimatorTest, ARoutineWaitingOnAClipThatDoesNotExistResumesInTheNextPass) {
    const auto animator = Animator({{"Show", false, Slide()}, {"Broken", false, nullptr}});
    auto trace = CoreTesting::NewTrace();
    // The coroutine takes what it needs by value, because it goes on in a later frame when the
    // arguments of the call are gone. Captures would be held by the lambda object and not by the
    // coroutine.
    auto waiter = [](std::shared_ptr<ContentAnimator> target, CoreTesting::Trace out,
                     std::string name) -> Korvane::Enumerator {
        out->push_back("before");
        auto wait = target->PlayAndWait(name);
        co_yield wait;
        out->push_back("after");
    };
    // "Missing" has no entry, while "Broken" has one with a null clip. Both count as unknown, and
    // waiting for either must not block the routine for ever.
    for (const std::string name : {"Missing", "Broken"}) {
        trace->clear();
        const auto routine = Korvane::Coroutines::GlobalCoroutine::Run(waiter(animator, trace, name));
        EXPECT_EQ(*trace, std::vector<std::string>{"before"});
        Frame();
        EXPECT_EQ(*trace, (std::vector<std::string>{"before", "after"})) << name;
        EXPECT_TRUE(routine->IsComplete());
        EXPECT_FALSE(animator->IsPlaying());
        EXPECT_FALSE(animator->HasClip(name));
    }
}

TEST_F(ContentAnimatorTest, AnUnknownNameLeavesTheLoopingClipPlaying) {
    const auto animator = Animator({{"Idle", false, Slide(1, WrapMode::Loop)}});
    animator->Play("Idle");
    Frame();
    animator->Play("Nothing");
    animator->Play("Nothing", WrapMode::Once, 1, 0);
    animator->Rewind("Nothing");
    ASSERT_TRUE(animator->IsPlaying("Idle"));
    Frame();
    // Both default frames count, 0.125 s each; a Play or Rewind with an unknown name neither stops
    // nor restarts the current clip.
    EXPECT_FLOAT_EQ(animator->state()->time, 0.25f);
}

TEST_F(ContentAnimatorTest, OffsetsWrapIntoTheClipAndTheTimeScaleOfThePlaybackApplies) {
    const auto animator = Animator({{"Idle", false, Slide(2, WrapMode::Loop)}, {"Back", true, Slide(2)}});
    struct Case {
        const char* name;
        float offset;
        float time;
    };
    // The offset is a fraction of the length and wraps. For two seconds, 1.25 gives 2.5 and wraps
    // to 0.5, and -0.25 gives -0.5 and wraps to 1.5. A reversed clip counts from its end: 2 - 0.5
    // = 1.5.
    const Case cases[] = {{"Idle", 1.25f, 0.5f}, {"Idle", -0.25f, 1.5f}, {"Back", 0.25f, 1.5f}};
    for (const Case& test : cases) {
        animator->Play(test.name, WrapMode::Loop, 1, test.offset);
        EXPECT_FLOAT_EQ(animator->state()->time, test.time) << test.name << " " << test.offset;
    }
    animator->Play("Idle", WrapMode::Loop, 0.5f, 0);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->state()->time, 0.125f);
}

TEST_F(ContentAnimatorTest, PingPongGoesBackAndForthAndCompleteEndsALoopAtTheEndOfItsCycle) {
    const auto animator = Animator({{"Swing", false, Marked({0.9f}, WrapMode::PingPong)}});
    const auto recorder = animator->gameObject()->AddComponent<EventRecorder>();
    animator->Play("Swing");
    for (int frame = 0; frame < 10; ++frame) Frame(0.125f);
    // Ten frames make 1.25 s, so the clip has turned at 1 and come back by 0.25 to 0.75, passing
    // the event at 0.9 in both directions.
    EXPECT_FLOAT_EQ(animator->state()->time, 0.75f);
    EXPECT_FLOAT_EQ(X(animator), 7.5f);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"90", "90"})) << "met on the way there and back";
    for (int frame = 0; frame < 6; ++frame) Frame(0.125f);
    EXPECT_FLOAT_EQ(animator->state()->time, 0);

    // The mode given to Play overrides the PingPong of the clip.
    animator->Play("Swing", WrapMode::Loop);
    Frame(0.25f);
    const auto wait = Korvane::Coroutines::GlobalCoroutine::Run(animator->CompleteAndWait("Swing"));
    // Completing only switches the running playback to Once and keeps its time. From 0.25, six
    // frames reach 1 and the seventh passes it.
    EXPECT_EQ(animator->state()->mode, WrapMode::Once);
    for (int frame = 0; frame < 6; ++frame) Frame(0.125f);
    EXPECT_TRUE(animator->IsPlaying()) << "it plays up to the end of the cycle";
    Frame(0.125f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(X(animator), 10);
    Frame();
    EXPECT_TRUE(wait->IsComplete());
}

TEST_F(ContentAnimatorTest, CompleteAndPlayRestartsTheClipOnceItsCycleEnded) {
    const auto animator = Animator({{"Idle", false, Slide(1, WrapMode::Loop)}, {"Other", false, Slide()}});
    animator->CompleteAndPlay("Idle");
    ASSERT_TRUE(animator->IsPlaying("Idle")) << "a clip not playing starts at once";
    for (int frame = 0; frame < 6; ++frame) Frame(0.125f);
    animator->CompleteAndPlay("Idle");
    // The running cycle has to finish first, so the playback is at Once for now. From 0.75, two
    // frames reach the end and the third passes it, after which the clip is started anew.
    EXPECT_EQ(animator->state()->mode, WrapMode::Once);
    Frame(0.125f);
    Frame(0.125f);
    Frame(0.125f);
    ASSERT_TRUE(animator->IsPlaying("Idle"));
    EXPECT_EQ(animator->state()->mode, WrapMode::Loop) << "played again with its own mode";
    // A bound instead of an exact value: it proves a restart near 0 without fixing how much of a
    // frame the new playback has already used.
    EXPECT_LT(animator->state()->time, 0.25f);
}

TEST_F(ContentAnimatorTest, RewindsPoseEitherEndWithoutPlayingAndStopKeepsThePose) {
    const auto animator = Animator({{"Idle", false, Slide(1, WrapMode::Loop)}, {"Hide", true, Slide()}});
    animator->RewindEnd("Idle");
    EXPECT_EQ(X(animator), 10) << "a looping clip shows its own end pose";
    EXPECT_FALSE(animator->IsPlaying());
    animator->Rewind("Idle");
    EXPECT_EQ(X(animator), 0);
    EXPECT_FALSE(animator->IsPlaying());
    // Rewind means the pose at which playback would begin, so with the reverse flag the two ends
    // change places: 10 for Rewind and 0 for RewindEnd.
    animator->Rewind("Hide");
    EXPECT_EQ(X(animator), 10) << "a reversed clip starts at its end";
    animator->RewindEnd("Hide");
    EXPECT_EQ(X(animator), 0);

    animator->Play("Idle");
    Frame(0.25f);
    // Stop with a name affects only the clip of that name, so "Idle" goes on playing.
    animator->Stop("Hide");
    EXPECT_TRUE(animator->IsPlaying());
    animator->Stop("Idle");
    EXPECT_FALSE(animator->IsPlaying());
    Frame(0.25f);
    // The frame after Stop moves nothing; x stays at the 2.5 reached at 0.25 s.
    EXPECT_FLOAT_EQ(X(animator), 2.5f);
}

TEST_F(ContentAnimatorTest, OnlyAnAnimatorIgnoringTheTimeScaleRunsWhileTheGameIsPaused) {
    const auto scaled = Animator({{"Show", false, Slide()}});
    const auto unscaled = Animator({{"Show", false, Slide()}});
    unscaled->ignoreTimeScale = true;
    scaled->Play("Show");
    unscaled->Play("Show");
    Engine::Time::SetTimeScale(0);
    Frame(0.25f);
    EXPECT_EQ(scaled->state()->time, 0);
    EXPECT_EQ(unscaled->state()->time, 0.25f);
    scaled->TimeScale(-3);
    Engine::Time::SetTimeScale(1);
    // The game's time runs again in this frame, so only the animator's own scale of -3 can hold
    // the clip at 0. Unclamped, it would move the time backwards.
    Frame(0.25f);
    EXPECT_EQ(scaled->state()->time, 0) << "a negative time scale acts as 0";
}

TEST_F(ContentAnimatorTest, ADisabledAnimatorKeepsItsPlaybackFrozenAndAnInactiveOneEndsItsWaits) {
    const auto animator = Animator({{"Show", false, Slide()}});
    animator->Play("Show");
    Frame(0.25f);
    animator->SetEnabled(false);
    Frame(0.25f);
    // A disabled animator does not catch up later: the skipped 0.25 s is missing from the 0.5 s
    // reached after the next enabled frame.
    EXPECT_EQ(animator->state()->time, 0.25f);
    animator->SetEnabled(true);
    Frame(0.25f);
    EXPECT_EQ(animator->state()->time, 0.5f);

    const auto wait = Korvane::Coroutines::GlobalCoroutine::Run(animator->WaitPlaying());
    const auto completing = Korvane::Coroutines::GlobalCoroutine::Run(animator->CompleteAndWait("Show"));
    // No clip can reach its end on an inactive object, so both routines must finish without it or
    // they would hang. The playback itself is kept, and IsPlaying stays true.
    animator->gameObject()->SetActive(false);
    Frame();
    EXPECT_TRUE(wait->IsComplete());
    EXPECT_TRUE(completing->IsComplete());
    EXPECT_TRUE(animator->IsPlaying());
}

/// Plays another clip of its animator from an event.
class Switcher : public Engine::Component {
public:
    // Runs while the animator is still handling its step, so Play replaces the state from inside
    // the event call.
    void Switch(const std::string& name) { GetComponent<ContentAnimator>()->Play(name); }
};

TEST_F(ContentAnimatorTest, AnEventThatPlaysAnotherClipKeepsTheNewPlayback) {
    Korvane::AnimationEventUtilities::Register<Switcher>("Switch", &Switcher::Switch);
    auto first = Slide();
    Engine::AnimationEvent event;
    event.time = 0.5f;
    event.functionName = "Switch";
    event.stringParameter = "Second";
    first->AddEvent(event);
    const auto animator = Animator({{"First", false, first}, {"Second", false, Slide(1, WrapMode::Loop)}});
    animator->gameObject()->AddComponent<Switcher>();
    animator->Play("First");
    for (int frame = 0; frame < 4; ++frame) Frame(0.125f);
    ASSERT_TRUE(animator->IsPlaying("Second"));
    Frame(0.125f);
    // The fourth frame reaches 0.5 and switches. The new clip has only the fifth frame's 0.125 s,
    // so neither the old time nor the rest of the old step is carried over.
    EXPECT_EQ(animator->state()->time, 0.125f);
}

/// Counts the notifications of the animator above.
class Follower : public Engine::Component, public Korvane::IOnAnimateHandler {
public:
    int told = 0;
    void OnAnimate() override { ++told; }
};

TEST_F(ContentAnimatorTest, HandlersBelowAreToldTwicePerPlayedFrameAndOnceInTheFrameThePlaybackEnds) {
    const auto animator = Animator({{"Show", false, Slide(0.25f)}});
    const auto child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(animator->transform());
    const auto follower = child->AddComponent<Follower>();
    animator->Play("Show");
    Frame(0.125f);
    EXPECT_EQ(follower->told, 2);
    Frame(0.125f);
    EXPECT_EQ(follower->told, 4);
    // The clip stands at its end of 0.25 s after two frames and is still playing. The third frame
    // passes the end and tells the handler once, giving 5, and the fourth finds nothing playing
    // and tells it nothing.
    Frame(0.125f);
    EXPECT_EQ(follower->told, 5);
    Frame(0.125f);
    EXPECT_EQ(follower->told, 5);
}

} // namespace
