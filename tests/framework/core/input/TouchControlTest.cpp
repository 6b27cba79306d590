#include "framework/core/input/TouchControl.h"

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/input/TouchBlocker.h"
#include "framework/core/routines/CoroutineCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Korvane::Controls::TouchControl;
using Korvane::Controls::TouchStories;
using Korvane::Controls::TouchStory;
using Korvane::Coroutines::CoroutineCore;

// Records what the control loop hands over and when.
struct RecordingProvider : Korvane::Controls::ITouchControlProvider {
    void Control(const TouchStories& stories) override {
        std::string line = "Control";
        for (const auto& story : stories)
            line += " " + std::to_string(story->fingerId) + (story->IsComplete() ? "*" : "");
        trace.push_back(line);
    }
    void OnReleaseControl() override { trace.push_back("Release"); }
    bool IsAliveControls() override { return alive; }
    bool IsControl() override { return control; }
    void ScrollControl(float amount) override { scrolls.push_back(amount); }

    std::vector<std::string> trace;
    std::vector<float> scrolls;
    bool alive = true;
    bool control = true;
};

class TouchControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Input::Reset();
        Engine::Screen::Reset();
        Engine::Screen::SetResolution(1920, 1080);
        Engine::Application::SetMobilePlatform(true);
        TouchControl::SetOverUIQuery({});
        cameraObject = Engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5);
        provider = std::make_shared<RecordingProvider>();
    }
    void TearDown() override {
        core.Clear();
        Input::Reset();
        TouchControl::SetOverUIQuery({});
        Engine::Application::SetMobilePlatform(false);
        Engine::Screen::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
    }

    // A control whose loop has passed its start-up delay and whose events are traced.
    std::shared_ptr<TouchControl> StartControl() {
        auto control = std::make_shared<TouchControl>();
        control->controlCamera = camera;
        Trace(*control);
        core.Run(control->ControlRoutine(provider));
        Frame(0.25f);
        provider->trace.clear();
        trace.clear();
        return control;
    }
    void Trace(TouchControl& control) {
        const auto story = [this](const char* name) {
            return [this, name](const std::shared_ptr<TouchStory>& s) {
                trace.push_back(name + std::to_string(s->fingerId));
            };
        };
        control.onTouchBegin.Add(story("Begin"));
        control.onTouch.Add(story("Touch"));
        control.onTouchEnd.Add(story("End"));
        control.onTouchClick.Add(story("Click"));
        control.onNonTouch.Add([this] { trace.push_back("NonTouch"); });
    }
    // 1/16 s: frame times add up exactly in binary.
    void Frame(float seconds = 0.0625f) {
        Engine::PlayerLoop::RunFrame(seconds);
        core.Update(CoroutineCore::Loop::Update);
    }

    CoroutineCore core;
    std::shared_ptr<Engine::GameObject> cameraObject;
    std::shared_ptr<Engine::Camera> camera;
    std::shared_ptr<RecordingProvider> provider;
    std::vector<std::string> trace;
};

TEST_F(TouchControlTest, AQuickTapRaisesEveryEventInOrderAndReleasesAfterTheProviderSawItComplete) {
    auto control = StartControl();
    std::shared_ptr<TouchStory> ended;
    control->onTouchEnd.Add([&](const std::shared_ptr<TouchStory>& story) { ended = story; });
    Input::InjectTouch(3, TouchPhase::Began, {100, 200});
    Frame();
    Input::InjectTouch(3, TouchPhase::Ended, {102, 201});
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Begin3", "Touch3", "Touch3", "End3", "Click3"}));
    EXPECT_EQ(provider->trace, (std::vector<std::string>{"Control 3", "Control 3*", "Release"}));
    EXPECT_EQ(control->TouchCount(), 0);
    ASSERT_TRUE(ended);
    EXPECT_EQ(*ended->completeDeltaScreenPosition, (Vector2{2, 1}));
    EXPECT_EQ(*ended->endScreenPosition, (Vector2{102, 201}));
    EXPECT_EQ(ended->DeltaTime(), 0.0625f);
    EXPECT_FALSE(ended->IsCanceled);
    EXPECT_TRUE(ended->IsComplete());
}

// On a 1920 x 1080 screen the click distance is 5 pixels; only the last frame's movement counts.
TEST_F(TouchControlTest, ClickDependsOnTheHoldTimeAndOnTheLastFramesMovementOnly) {
    struct Case {
        const char* name;
        int holdFrames;         // frames of 1/16 s between going down and lifting
        Vector2 dragBeforeLast; // where the finger was moved before the last frame
        Vector2 lastMove;       // movement in the frame it lifts
        bool click;
    };
    const Case cases[] = {
        {"last move (3, 4) is within 5", 1, {0, 0}, {3, 4}, true},
        {"last move (5, 1) is above 5", 1, {0, 0}, {5, 1}, false},
        {"last move (5, 0) is exactly 5", 1, {0, 0}, {5, 0}, true},
        {"a long drag that rests in its last frame", 3, {300, 0}, {0, 0}, true},
        {"a press of 0.3125 s", 5, {0, 0}, {0, 0}, false},
        {"a press of 0.25 s", 4, {0, 0}, {0, 0}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        core.Clear();
        auto control = StartControl();
        int clicks = 0;
        control->onTouchClick.Add([&](const std::shared_ptr<TouchStory>&) { ++clicks; });
        const Vector2 start{500, 500};
        Input::InjectTouch(1, TouchPhase::Began, start);
        Frame();
        Vector2 at = start;
        for (int frame = 1; frame < test.holdFrames; ++frame) {
            at = start + test.dragBeforeLast;
            Input::InjectTouch(1, TouchPhase::Moved, at);
            Frame();
        }
        Input::InjectTouch(1, TouchPhase::Ended, at + test.lastMove);
        Frame();
        EXPECT_EQ(clicks, test.click ? 1 : 0);
        EXPECT_EQ(control->TouchCount(), 0);
    }
}

TEST_F(TouchControlTest, TwoFingersKeepTwoStoriesAndTheLastOneLiftedReleases) {
    auto control = StartControl();
    Input::InjectTouch(1, TouchPhase::Began, {10, 10});
    Input::InjectTouch(2, TouchPhase::Began, {900, 900});
    Frame();
    ASSERT_EQ(control->TouchCount(), 2);
    EXPECT_EQ(control->touches[0]->fingerId, 1);
    EXPECT_EQ(control->touches[1]->fingerId, 2);
    Input::InjectTouch(1, TouchPhase::Ended, {10, 10});
    Input::InjectTouch(2, TouchPhase::Moved, {950, 900});
    Frame();
    ASSERT_EQ(control->TouchCount(), 1);
    EXPECT_EQ(control->touches[0]->fingerId, 2);
    EXPECT_EQ(control->touches[0]->deltaScreenPosition, (Vector2{50, 0}));
    Input::InjectTouch(2, TouchPhase::Canceled, {950, 900});
    Frame();
    EXPECT_EQ(provider->trace, (std::vector<std::string>{"Control 1 2", "Control 1* 2", "Control 2*", "Release"}));
    EXPECT_EQ(control->TouchCount(), 0);
}

TEST_F(TouchControlTest, TouchesThatBeginOverTheUIOrUnderABlockerNeverMakeAStory) {
    auto control = StartControl();
    TouchControl::SetOverUIQuery([](std::optional<int> pointer) { return pointer == 4; });
    Input::InjectTouch(4, TouchPhase::Began, {10, 10});
    Frame();
    TouchControl::SetOverUIQuery({});
    Input::InjectTouch(4, TouchPhase::Moved, {500, 500});
    Frame();
    Input::InjectTouch(4, TouchPhase::Ended, {500, 500});
    Frame();
    EXPECT_TRUE(trace.empty());

    auto overlay = Engine::GameObject::Create("Overlay");
    auto blocker = Engine::GameObject::Create("Blocker")->AddComponent<TouchBlocker>();
    blocker->blockerList.push_back(overlay);
    ASSERT_EQ(TouchBlocker::Instance(), blocker);
    Input::InjectTouch(5, TouchPhase::Began, {10, 10});
    Frame();
    Input::InjectTouch(5, TouchPhase::Ended, {10, 10});
    Frame();
    EXPECT_TRUE(trace.empty());
    overlay->SetActive(false);
    Input::InjectTouch(6, TouchPhase::Began, {10, 10});
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Begin6", "Touch6"}));
    EXPECT_TRUE(provider->trace.size() == 1);
}

TEST_F(TouchControlTest, TheMouseIsFingerZeroAndAReleaseOutsideTheScreenCancels) {
    Engine::Application::SetMobilePlatform(false);
    auto control = StartControl();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"NonTouch"}));
    trace.clear();
    Input::InjectMouseMove({100, 100});
    Input::InjectMouseButton(0, true);
    Frame();
    Input::InjectMouseMove({1920, 100});
    Frame();
    Input::InjectMouseButton(0, false);
    std::shared_ptr<TouchStory> ended;
    control->onTouchEnd.Add([&](const std::shared_ptr<TouchStory>& story) { ended = story; });
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Begin0", "Touch0", "Touch0", "Touch0", "End0", "Click0"}));
    ASSERT_TRUE(ended);
    EXPECT_TRUE(ended->IsCanceled);
    EXPECT_EQ(*ended->completeDeltaScreenPosition, (Vector2{1820, 0}));
}

TEST_F(TouchControlTest, WheelAndZoomKeysScrollThroughTheProvider) {
    Engine::Application::SetMobilePlatform(false);
    auto control = StartControl();
    Input::InjectScroll({0, 2});
    Input::InjectKey(Engine::KeyCode::Minus, true);
    Input::InjectKey(Engine::KeyCode::Equals, true);
    Frame();
    EXPECT_EQ(provider->scrolls, (std::vector<float>{2, -0.0625f, 0.0625f}));
}

TEST_F(TouchControlTest, LosingControlPausesBehindTheDelayAndDeadControlsEndTheLoop) {
    auto control = std::make_shared<TouchControl>();
    control->controlCamera = camera;
    Trace(*control);
    const auto routine = core.Run(control->ControlRoutine(provider));
    Frame(0.125f);
    EXPECT_TRUE(trace.empty()) << "still within the 0.2 s delay";
    Frame(0.125f);
    EXPECT_EQ(trace, (std::vector<std::string>{"NonTouch"}));

    trace.clear();
    Engine::Time::SetTimeScale(0);
    Input::InjectTouch(1, TouchPhase::Began, {1, 1});
    Frame(0.125f);
    Engine::Time::SetTimeScale(1);
    Frame(0.125f);
    Frame(0.125f);
    EXPECT_TRUE(trace.empty()) << "paused while the time scale was 0, then waiting again";
    Frame(0.125f);
    EXPECT_TRUE(trace.empty()) << "running again, but the finger that went down while paused has no story";
    Input::InjectTouch(1, TouchPhase::Ended, {1, 1});
    Frame();
    EXPECT_TRUE(trace.empty());
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"NonTouch"}));
    trace.clear();

    Engine::GameObject::DestroyImmediate(cameraObject);
    Frame(0.125f);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(routine->IsComplete()) << "a lost camera pauses the loop";
    provider->alive = false;
    Frame();
    EXPECT_TRUE(routine->IsComplete());
}

TEST_F(TouchControlTest, WorldPositionsComeFromTheCameraRelativeToItsRig) {
    auto control = std::make_shared<TouchControl>();
    control->controlCamera = camera;
    const Vector2 centre{960, 540};
    EXPECT_EQ(control->ScreenToWorldPosition(centre), (Vector2{0, 0}));
    EXPECT_EQ(control->ScreenToWorldPosition({960, 1080}), (Vector2{0, 5}));
    auto rig = Engine::GameObject::Create("Rig");
    rig->transform()->SetPosition({10, 20, 0});
    cameraObject->transform()->SetParent(rig->transform(), false);
    EXPECT_EQ(control->ScreenToWorldPosition(centre), (Vector2{0, 0}));
    cameraObject->transform()->SetLocalPosition({1, 2, -10});
    EXPECT_EQ(control->ScreenToWorldPosition(centre), (Vector2{1, 2}));
}

TEST_F(TouchControlTest, AnObjectReleasedRightAfterStartingItsLoopIsKeptUntilTheLoopEnds) {
    auto control = std::make_shared<TouchControl>();
    control->controlCamera = camera;
    int begins = 0;
    control->onTouchBegin.Add([&](const std::shared_ptr<TouchStory>&) { ++begins; });
    const std::weak_ptr<TouchControl> watch = control;
    core.Run(control->ControlRoutine(provider));
    control.reset();
    Frame(0.25f);
    Input::InjectTouch(1, TouchPhase::Began, {1, 1});
    Frame();
    EXPECT_EQ(begins, 1);
    EXPECT_FALSE(watch.expired());
    core.Clear();
    EXPECT_TRUE(watch.expired());
}

// A fast tap lands both its phases in one frame; each must reach the control in order.
TEST_F(TouchControlTest, AFingerDownAndUpWithinOneFrameIsATapAndALaterOneInTheSameFrameIsAnother) {
    auto control = StartControl();
    Input::InjectTouch(3, TouchPhase::Began, {100, 200});
    Input::InjectTouch(3, TouchPhase::Ended, {101, 200});
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Begin3", "Touch3", "Touch3", "End3", "Click3"}));
    EXPECT_EQ(provider->trace, (std::vector<std::string>{"Control 3*", "Release"}));
    EXPECT_EQ(control->TouchCount(), 0);

    trace.clear();
    provider->trace.clear();
    Input::InjectTouch(3, TouchPhase::Began, {10, 10});
    Input::InjectTouch(3, TouchPhase::Ended, {10, 10});
    Input::InjectTouch(3, TouchPhase::Began, {500, 500});
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Begin3", "Touch3", "Touch3", "End3", "Click3", "Begin3", "Touch3"}));
    ASSERT_EQ(control->TouchCount(), 1);
    EXPECT_EQ(*control->touches[0]->beginScreenPosition, (Vector2{500, 500}));
    Input::InjectTouch(3, TouchPhase::Ended, {501, 500});
    Frame();
    EXPECT_EQ(provider->trace, (std::vector<std::string>{"Control 3* 3", "Control 3*", "Release"}));
}

TEST_F(TouchControlTest, AThrowingHandlerIsLoggedAndTheOtherHandlersAndTheLoopGoOn) {
    auto control = StartControl();
    const Engine::LogCapture log;
    for (auto* event : {&control->onTouchBegin, &control->onTouch, &control->onTouchEnd, &control->onTouchClick})
        event->Add([](const std::shared_ptr<TouchStory>&) { throw std::runtime_error("handler failed"); });
    control->onNonTouch.Add([] { throw std::runtime_error("handler failed"); });
    Frame();
    for (int tap = 0; tap < 2; ++tap) {
        Input::InjectTouch(1, TouchPhase::Began, {10, 10});
        Frame();
        Input::InjectTouch(1, TouchPhase::Ended, {10, 10});
        Frame();
    }
    const std::vector<std::string> tap{"Begin1", "Touch1", "Touch1", "End1", "Click1"};
    std::vector<std::string> expected{"NonTouch"};
    expected.insert(expected.end(), tap.begin(), tap.end());
    expected.insert(expected.end(), tap.begin(), tap.end());
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(provider->trace,
              (std::vector<std::string>{"Control 1", "Control 1*", "Release", "Control 1", "Control 1*", "Release"}));
    EXPECT_EQ(log.Of(Engine::LogType::Exception).size(), 11u);
}

// A finger (or the mouse button) lifted while control was lost was never seen to end; the story must
// not stay live for ever.
TEST_F(TouchControlTest, AStoryWhoseFingerWasLiftedWhileControlWasLostEndsWhenControlResumes) {
    for (const bool mobile : {true, false}) {
        Engine::Application::SetMobilePlatform(mobile);
        auto control = StartControl();
        if (mobile) {
            Input::InjectTouch(2, TouchPhase::Began, {10, 10});
        } else {
            Input::InjectMouseMove({10, 10});
            Input::InjectMouseButton(0, true);
        }
        Frame();
        provider->control = false;
        Frame();
        if (mobile)
            Input::InjectTouch(2, TouchPhase::Ended, {10, 10});
        else
            Input::InjectMouseButton(0, false);
        Frame();
        Frame();
        provider->control = true;
        trace.clear();
        provider->trace.clear();
        for (int frame = 0; frame < 5; ++frame) Frame();
        const std::string finger = mobile ? "2" : "0";
        ASSERT_GE(provider->trace.size(), 2u) << "mobile: " << mobile;
        EXPECT_EQ(provider->trace[0], "Control " + finger + "*") << "mobile: " << mobile;
        EXPECT_EQ(provider->trace[1], "Release") << "mobile: " << mobile;
        EXPECT_EQ(control->TouchCount(), 0);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "End" + finger), 1) << "mobile: " << mobile;
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "Touch" + finger), 0) << "an ended story moves no more";
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "Click" + finger), 0) << "an unseen lift is no tap";
        core.Clear();
        trace.clear();
    }
}

TEST_F(TouchControlTest, OfTwoFingersOnlyTheOneLiftedWhileControlWasLostEnds) {
    auto control = StartControl();
    Input::InjectTouch(1, TouchPhase::Began, {10, 10});
    Input::InjectTouch(2, TouchPhase::Began, {900, 900});
    Frame();
    provider->control = false;
    Frame();
    Input::InjectTouch(2, TouchPhase::Ended, {900, 900});
    Frame();
    Frame();
    provider->control = true;
    trace.clear();
    provider->trace.clear();
    for (int frame = 0; frame < 6; ++frame) Frame();
    ASSERT_GE(provider->trace.size(), 2u);
    EXPECT_EQ(provider->trace[0], "Control 1 2*");
    EXPECT_EQ(provider->trace[1], "Control 1") << "the held finger goes on";
    ASSERT_EQ(control->TouchCount(), 1);
    EXPECT_EQ(control->touches[0]->fingerId, 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "End2"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "End1"), 0);
}

TEST(TouchControlQueries, MousePollingRemembersThePositionBetweenQueries) {
    Input::Reset();
    Engine::PlayerLoop::Reset();
    Engine::Application::SetMobilePlatform(false);
    Input::InjectMouseMove({10, 10});
    Engine::PlayerLoop::RunFrame(0.02f);
    TouchControl control;
    Input::InjectMouseMove({15, 30});
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_EQ(control.getDeltaPoint(), (Vector2{5, 20}));
    EXPECT_EQ(control.getDeltaPoint(), (Vector2{0, 0}));
    EXPECT_FALSE(control.isMulitouch());
    Input::InjectMouseButton(0, true);
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(control.isBegan());
    EXPECT_TRUE(control.isPress());
    EXPECT_EQ(control.getPoint(), (Vector2{15, 30}));
    Input::Reset();
    Engine::PlayerLoop::Reset();
}

} // namespace
