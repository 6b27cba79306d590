/*
 * Feeds scripted touches, mouse, keys, wheel and text into the input and checks what its queries
 * answer frame by frame. Injected events wait in a queue until the next frame starts, which turns
 * them into the state the queries read, so each test injects, runs a frame and then looks.
 * Presses, releases, wheel steps and finished touches are reported for one frame, while held
 * buttons, keys and fingers last until they are released. The last test covers the change events
 * of the screen and the application, which keep static state like the input's.
 */
#include "engine/input/Input.h"
#include "engine/display/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"

#include "tests/engine/SceneFixture.h"

#include <functional>
#include <vector>

namespace {

using namespace Engine;

class InputTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Drops what an earlier test queued or left held down; the reset in TearDown does the same
        // for whatever runs next.
        Input::Reset();
        Screen::Reset();
        Application::Reset();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Input::Reset();
        Screen::Reset();
        Application::Reset();
    }
};

TEST_F(InputTest, ScriptedTouchesGoThroughTheirPhasesFrameByFrame) {
    Input::InjectTouch(3, TouchPhase::Began, {10, 20});
    // The touch is only queued so far; the frame below makes it visible.
    EXPECT_EQ(Input::touchCount(), 0);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The fields are finger, position, movement since the last frame and phase.
    EXPECT_EQ(Input::GetTouch(0), (Touch{3, {10, 20}, {}, TouchPhase::Began}));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Two moves in one frame count as one: the finger ends at (18, 24) and its movement is taken
    // from (10, 20), giving (8, 4).
    Input::InjectTouch(3, TouchPhase::Moved, {15, 20});
    Input::InjectTouch(3, TouchPhase::Moved, {18, 24});
    Input::InjectTouch(7, TouchPhase::Began, {100, 100});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0), (Touch{3, {18, 24}, {8, 4}, TouchPhase::Moved}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);

    Input::InjectTouch(3, TouchPhase::Ended, {18, 24});
    Input::InjectTouch(7, TouchPhase::Canceled, {100, 100});
    // An ended or cancelled touch is still listed in this frame and is gone in the next.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the last touch gives an empty touch.
    EXPECT_EQ(Input::GetTouch(5), Touch{});
}

// Two views of one frame are compared: the phase list can hold several entries for a finger, while
// the touch list holds one with its last state.
TEST_F(InputTest, TouchPhasesKeepEveryPhaseOfTheFrameFingerByFinger) {
    Input::InjectTouch(1, TouchPhase::Began, {0, 0});
    Frame();
    Input::InjectTouch(2, TouchPhase::Began, {10, 10});
    Input::InjectTouch(1, TouchPhase::Moved, {1, 0});
    Input::InjectTouch(2, TouchPhase::Moved, {12, 10});
    Input::InjectTouch(1, TouchPhase::Moved, {3, 0});
    Input::InjectTouch(2, TouchPhase::Ended, {13, 11});
    Input::InjectTouch(1, TouchPhase::Ended, {4, 0});
    Input::InjectTouch(3, TouchPhase::Moved, {5, 5}); // a finger that never went down
    Frame();
    // Finger 1 was already down, so its moves merge into its end: one entry with movement (4, 0).
    // Finger 2 keeps its begin and its end apart, and the move between them goes to the begin:
    // (10, 10) to (12, 10), then on to (13, 11). Finger 3 is ignored.
    EXPECT_EQ(Input::touchPhases(), (std::vector<Touch>{{1, {4, 0}, {4, 0}, TouchPhase::Ended},
                                                        {2, {12, 10}, {2, 0}, TouchPhase::Began},
                                                        {2, {13, 11}, {1, 1}, TouchPhase::Ended}}));
    // Here finger 2 has a single entry whose movement covers the whole frame, (13, 11) - (10, 10)
    // = (3, 1).
    EXPECT_EQ(Input::touches(),
              (std::vector<Touch>{{1, {4, 0}, {4, 0}, TouchPhase::Ended}, {2, {13, 11}, {3, 1}, TouchPhase::Ended}}))
        << "the frame's last state of each finger";

    Input::InjectTouch(4, TouchPhase::Began, {0, 0});
    Frame();
    // One finger id goes down, is cancelled and goes down again within a frame; all three phases
    // must survive, in order.
    Input::InjectTouch(5, TouchPhase::Began, {7, 7});
    Input::InjectTouch(5, TouchPhase::Canceled, {7, 7});
    Input::InjectTouch(5, TouchPhase::Began, {8, 8});
    Frame();
    // Finger 4 has no events in this frame and is still listed, as stationary.
    EXPECT_EQ(Input::touchPhases(), (std::vector<Touch>{{4, {0, 0}, {}, TouchPhase::Stationary},
                                                        {5, {7, 7}, {}, TouchPhase::Began},
                                                        {5, {7, 7}, {}, TouchPhase::Canceled},
                                                        {5, {8, 8}, {}, TouchPhase::Began}}));
    // Only the second touch of finger 5 is left, now resting where it began.
    Frame();
    EXPECT_EQ(Input::touchPhases(),
              (std::vector<Touch>{{4, {0, 0}, {}, TouchPhase::Stationary}, {5, {8, 8}, {}, TouchPhase::Stationary}}));
}

TEST_F(InputTest, MouseButtonsKeysAndWheelAreReportedForOneFrame) {
    Input::InjectMouseMove({5, 6});
    Input::InjectMouseButton(0, true);
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectScroll({0, 1.5f});
    Frame();
    EXPECT_EQ(Input::mousePosition(), (Vector3{5, 6, 0}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 1.5f}));
    // With no new events the press and the wheel step are over, but the button is still held.
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{}));
    Input::InjectMouseButton(0, false);
    // There is no button 9, so the press is dropped and the query answers false.
    Input::InjectMouseButton(9, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(9));
}

// A frame is idle only when every query would answer "nothing": each row injects its events before one
// frame and then reads the idle flag and the frame's state over the frames that follow.
TEST_F(InputTest, AFrameIsIdleOnlyWithoutEventsHeldButtonsKeysOrFingers) {
    struct Case {
        const char* name;
        std::function<void()> inject;
        // The expected idle flag of each frame after the injection; its length also sets how many
        // frames the row runs.
        std::vector<bool> idle;
    };
    const std::vector<Case> cases{
        {"nothing", [] {}, {true, true}},
        {"a move",
         [] {
             Input::InjectMouseMove({3, 4});
         },
         {false, true, true}},
        {"a wheel",
         [] {
             Input::InjectScroll({0, 1});
         },
         {false, true}},
        {"a text", [] { Input::InjectText("a"); }, {false, true}},
        {"a held button", [] { Input::InjectMouseButton(1, true); }, {false, false, false}},
        {"a held key", [] { Input::InjectKey(KeyCode::Minus, true); }, {false, false}},
        {"a pressed and released key",
         [] {
             // Both events fall into one frame, so nothing stays held and the next frame is idle.
             Input::InjectKey(KeyCode::Space, true);
             Input::InjectKey(KeyCode::Space, false);
         },
         {false, true}},
        {"a finger",
         [] {
             // The finger is never lifted, so even frames without events are not idle.
             Input::InjectTouch(2, TouchPhase::Began, {1, 1});
         },
         {false, false, false}},
        {"a tap",
         [] {
             Input::InjectTouch(2, TouchPhase::Began, {1, 1});
             Input::InjectTouch(2, TouchPhase::Ended, {1, 1});
         },
         {false, true}},
    };
    // The input joins the player loop with its first event; until its frame start runs, no frame is idle.
    Input::InjectMouseMove({0, 0});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Releases what the row before left held, such as a button, a key or a finger.
        Input::Reset();
        EXPECT_FALSE(Input::IsIdle()) << "nothing is known before a frame";
        Frame();
        Frame();
        ASSERT_TRUE(Input::IsIdle());
        row.inject();
        EXPECT_TRUE(Input::IsIdle()) << "queued events wait for the next frame";
        std::vector<bool> seen;
        for (std::size_t frame = 0; frame < row.idle.size(); ++frame) {
            Frame();
            seen.push_back(Input::IsIdle());
            // Whenever the flag says idle, the queries must agree, so that a caller may skip
            // reading them.
            if (Input::IsIdle()) {
                EXPECT_EQ(Input::touchCount(), 0);
                EXPECT_TRUE(Input::touchPhases().empty());
                EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{}));
                EXPECT_TRUE(Input::inputString().empty());
                EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
                EXPECT_FALSE(Input::GetMouseButton(1));
            }
        }
        EXPECT_EQ(seen, row.idle);
    }
    // Letting go ends a held state: idle again once the release has been reported.
    Input::InjectMouseButton(1, true);
    // The first frame takes in the press, the second the release. The second is not idle, because
    // the release itself still has to be reported.
    Frame();
    Input::InjectMouseButton(1, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::IsIdle());
    Frame();
    EXPECT_TRUE(Input::IsIdle());
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
}

TEST_F(InputTest, EventSourcesFeedTheFrameTheyRunIn) {
    int pumped = 0;
    // The source runs at the start of a frame, before the queue is read, so the key it injects
    // counts in that same frame. It holds a reference to the local counter and therefore has to be
    // removed before the test returns.
    const int token = Input::AddEventSource([&] {
        if (++pumped == 1) Input::InjectKey(KeyCode::Space, true);
    });
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Input::RemoveEventSource(token);
    Frame();
    EXPECT_EQ(pumped, 1);
    // The source is gone and no release was sent, so the key stays held but no longer counts as
    // newly pressed.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(InputTest, ScreenAndApplicationRaiseTheirEventsOnChangesOnly) {
    std::vector<std::pair<int, int>> sizes;
    Screen::onResize().Add([&](int width, int height) { sizes.emplace_back(width, height); });
    // Raises nothing, since this is already the size after a reset; the zero width further down is
    // refused. One event is left, for 1920 by 1080.
    Screen::SetResolution(1080, 1920);
    Screen::SetResolution(1920, 1080);
    Screen::SetResolution(0, 5);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}}));
    // Wider than high counts as landscape, and the safe area covers the whole new size until one
    // is set.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1920, 1080}));
    Screen::SetSafeArea({0, 40, 1920, 1000});
    EXPECT_EQ(Screen::safeArea().y, 40);

    std::vector<bool> focus;
    int quits = 0;
    Application::onFocusChanged().Add([&](bool value) { focus.push_back(value); });
    Application::onQuit().Add([&] { ++quits; });
    // A listener that throws must not break the quit: its exception ends up in the log and does
    // not reach the caller.
    Application::onQuit().Add([] { throw std::runtime_error("listener failed"); });
    // The application starts out focused, so this call changes nothing and only the next one is
    // reported.
    Application::SetFocused(true);
    Application::SetFocused(false);
    LogCapture log;
    Application::Quit();
    // Already quitting, so the listeners are not called a second time.
    Application::Quit();
    EXPECT_EQ(focus, (std::vector<bool>{false}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(log.Contains(LogType::Exception, "listener failed"));
}

} // namespace
