/*
 * Drives a button through injected mouse input and checks what a press does: its states, clips,
 * sounds, analytics event and listeners. Set-up builds the screen, canvas, event system and button
 * anew for each test, since the engine's input, screen, analytics and page state is static and
 * outlives a single test. Most tests go through Tap or Press, which spread the pointer's moves
 * over frames and then wait for the button to become idle. Tests that need to look in the middle
 * of a press inject the same steps by hand. The last test works on real audio output, so it sleeps
 * in real time besides stepping frames.
 */
#include "framework/ui/buttons/Button.h"

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/analytics/Analytic.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/buttons/InputLock.h"
#include "framework/ui/buttons/ShowPageButton.h"
#include "tests/engine/audio/DiskAudio.h"
#include "tests/framework/ui/PageFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using Korvane::Button;
using Korvane::UI::InputLock;
using Korvane::UI::Page;

/// Keeps every analytics event.
struct Events : Korvane::Analytics::IAnalyticSink {
    std::vector<std::string> names;
    // True asks for every event, so a test that expects no event would also notice one it did not
    // foresee.
    bool TracksAllEvents() const override { return true; }
    // The view is copied into a string of its own, because the text behind it need not outlive the
    // call.
    void Event(std::string_view name) override { names.emplace_back(name); }
};

/// A 200x100 screen with an event system and one button of 80x40 in its middle: "PressDown" lasts
/// 3 frames, "Click" 12; a second element, "Elsewhere", sits at the left edge.
class ButtonTest : public UITesting::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Engine::Screen::Reset();
        Engine::Input::Reset();
        Engine::Screen::SetResolution(200, 100);
        Korvane::Analytics::Analytic::Reset();
        // The sink is added after the reset, which would otherwise drop it again.
        Korvane::Analytics::Analytic::AddSink(analytics);
        Page::Initialize();
        const auto canvas = Engine::GameObject::CreateWithRectTransform("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        // Centred at (100, 50), the button covers x from 60 to 140 and y from 30 to 70, so a
        // pointer 30 to the right of the centre is still over it.
        button = MakeButton(canvas, "Play", {80, 40}, {0, 0});
        // An offset of -85 from the middle puts the centre at x = 15, covering 5 to 25, well clear
        // of the button's left edge at 60.
        elsewhere = Element(canvas, "Elsewhere", {20, 20}, {-85, 0});
        Engine::CanvasUpdate::PerformUpdate();
        // The listener captures this and counts into the fixture, so a test reads clicks to learn
        // how often the action really ran.
        button->SetAction([this] { ++clicks; });
    }
    void TearDown() override {
        Korvane::Analytics::Analytic::Reset();
        Engine::Input::Reset();
        Engine::Screen::Reset();
        PageFixture::TearDown();
    }
    static std::shared_ptr<Engine::GameObject> Element(const std::shared_ptr<Engine::GameObject>& parent,
                                                       const std::string& name, Engine::Vector2 size,
                                                       Engine::Vector2 position) {
        auto object = Engine::GameObject::CreateWithRectTransform(name);
        object->transform()->SetParent(parent->transform(), false);
        const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        object->AddComponent<Engine::UI::Graphic>();
        return object;
    }
    std::shared_ptr<Button> MakeButton(const std::shared_ptr<Engine::GameObject>& parent, const std::string& name,
                                       Engine::Vector2 size, Engine::Vector2 position) {
        // The button component joins the object last, so its animator, sound, event name and
        // context tag are all in place before it can wake.
        const auto object = Element(parent, name, size, position);
        auto animator = object->AddComponent<Korvane::ContentAnimator>();
        // At 60 frames a second 3 / 60 s is 3 frames and 0.2 s is 12. The tests' frame counts rest
        // on these lengths.
        animator->clips = {{"PressDown", false, Clip("PressDown", 3 / 60.0f)}, {"Click", false, Clip("Click", 0.2f)}};
        auto sound = object->AddComponent<Korvane::ContentSound>();
        // The sounds are keyed by the same names as the clips, which ties each sound to its stage
        // of the press.
        sound->clips = {{"PressDown", "Press"}, {"Click", "Click"}};
        auto made = std::make_shared<Button>();
        made->eventName = name;
        // The tag carries the button's name, and that name is what the input lock's pass keys are
        // compared with: "Play" lets this button through and "Shop" does not.
        made->contextTag({name, false});
        object->AddComponent(made);
        return made;
    }
    /// The pointer goes down at one place and up at another, a frame each, then frames run until the
    /// button is idle again.
    void Press(Engine::Vector2 down, Engine::Vector2 up) {
        Engine::Input::InjectMouseMove(down);
        Engine::Input::InjectMouseButton(0, true);
        Frame();
        Engine::Input::InjectMouseMove(up);
        Frame();
        Engine::Input::InjectMouseButton(0, false);
        Frame();
        // An escaped press is idle at once and runs no extra frame, while a click needs its
        // 12-frame clip to end. The cap of 60 keeps a button that never becomes idle from hanging
        // the test.
        for (int frame = 0; frame < 60 && button->isPressing(); ++frame) Frame();
    }
    void Tap() { Press(centre, centre); }

    const Engine::Vector2 centre{100, 50};
    std::shared_ptr<Events> analytics = std::make_shared<Events>();
    std::shared_ptr<Button> button;
    std::shared_ptr<Engine::GameObject> elsewhere;
    int clicks = 0;
};

TEST_F(ButtonTest, AClickRunsItsListenersOnlyOnceTheClickClipHasPlayed) {
    Engine::Input::InjectMouseMove(centre);
    Engine::Input::InjectMouseButton(0, true);
    Frame();
    EXPECT_EQ(button->state(), Button::State::PressDown);
    Engine::Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(button->state(), Button::State::PressUp);
    const auto animator = button->GetComponent<Korvane::ContentAnimator>();
    int frames = 0;
    // The clip must still be playing before each frame in which the listener has not run, so a
    // listener called too early or a clip cut short both fail. The cap ends the loop if the click
    // never comes.
    while (clicks == 0 && frames < 60) {
        EXPECT_TRUE(animator->IsPlaying("Click"));
        Frame();
        ++frames;
    }
    EXPECT_EQ(clicks, 1);
    // The frame that handled the release may already count towards the clip's 12, so 11 further
    // frames is the least that a full clip allows.
    EXPECT_GE(frames, 11);
    EXPECT_FALSE(button->isPressing());
    // One event for the whole press, made of a fixed prefix and the button's eventName.
    EXPECT_EQ(analytics->names, std::vector<std::string>{"ButtonPress_Play"});
    EXPECT_EQ(Played(), (std::vector<std::string>{"press", "click"}));
}

TEST_F(ButtonTest, APressIsRefusedWhileThePagesAnimateWhileLockedAndWhileNotInteractable) {
    struct Case {
        // The step before puts one obstacle in place, and expected is the number of clicks a
        // single tap then yields.
        std::string name;
        std::function<void()> before;
        int expected;
    };
    // Declared outside the cases because the second one fills it by reference. Pages count as
    // animating for as long as this handle is held.
    std::shared_ptr<Korvane::UI::ActiveAnimation> busy;
    // A pass key alone also closes the lock to everyone else, so "Shop" refuses this button
    // although nothing was locked outright. After LockEverything even the button's own key does
    // not help.
    const std::vector<Case> cases = {
        {"open", [] {}, 1},
        {"a page animates", [&busy] { busy = Page::NewActiveAnimation(); }, 0},
        {"not interactable", [this] { button->interactable(false); }, 0},
        {"locked, even with its own pass key",
         [] {
             InputLock::LockEverything();
             InputLock::AddPassKey("Play");
         },
         0},
        {"another key passes", [] { InputLock::AddPassKey("Shop"); }, 0},
        {"its key passes", [] { InputLock::AddPassKey("Play"); }, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        clicks = 0;
        test.before();
        Tap();
        EXPECT_EQ(clicks, test.expected);
        // Each obstacle is undone before the next case. Without this an earlier lock or handle
        // would refuse the later taps, and the last case, which expects a click, would fail.
        busy.reset();
        button->interactable(true);
        InputLock::Unlock();
    }
}

TEST_F(ButtonTest, ASecondPressDuringTheClickIsIgnored) {
    Engine::Input::InjectMouseMove(centre);
    Engine::Input::InjectMouseButton(0, true);
    Frame();
    Engine::Input::InjectMouseButton(0, false);
    Frame();
    Frame();
    // Two frames into a 12-frame clip the button must still be busy. If it were not, the second
    // press would be an ordinary one and the test would prove nothing.
    ASSERT_TRUE(button->isPressing());
    Engine::Input::InjectMouseButton(0, true);
    Frame();
    Engine::Input::InjectMouseButton(0, false);
    // 40 frames leave room for the rest of the first clip and a whole second one, so a second
    // click would have been counted by now.
    Frames(40);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ADragOrAReleaseElsewhereEscapesWithoutAClick) {
    // The pointer ends at (130, 50), still over the button, so it is the movement itself that
    // makes this press escape.
    Press(centre, centre + Engine::Vector2{30, 0});
    EXPECT_EQ(button->state(), Button::State::Escaped);
    // (15, 50) is the middle of "Elsewhere", so here the release lands on another element.
    Press(centre, {15, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(analytics->names.empty());
    // Both presses gave the press sound on the way down, and neither reached the click sound.
    EXPECT_EQ(Played(), (std::vector<std::string>{"press", "press"}));
    Tap();
    EXPECT_EQ(clicks, 1) << "an escaped press leaves the button ready";
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheButtonStaysUsable) {
    button->SetAction([] { throw std::runtime_error("listener failed"); });
    Tap();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "listener failed"));
    // SetAction replaces the earlier action. If the counter from set-up were still attached, the
    // throwing tap would have counted as well and the total would be more than 1.
    button->SetAction([this] { ++clicks; });
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AButtonSwitchedOffMidPressEscapesAndTakesPressesAgain) {
    Engine::Input::InjectMouseMove(centre);
    Engine::Input::InjectMouseButton(0, true);
    Frame();
    button->gameObject()->SetActive(false);
    Frames(10);
    // Being switched off ends the press by itself, while the mouse button is still held down.
    EXPECT_FALSE(button->isPressing());
    Engine::Input::InjectMouseButton(0, false);
    button->gameObject()->SetActive(true);
    // This frame takes in the release left over from the broken press. The count of 1 below shows
    // that only the later tap clicked.
    Frame();
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AShowPageButtonSwitchesPages) {
    // Set-up initialised the pages without these records, so the pages are reset and read again
    // once the catalogue is written.
    Page::Reset();
    Catalogue(Record("Lobby", {}) + ",\n" + Record("Shop", {}, 2));
    Page::Initialize();
    // Lobby is shown first so that there is a page to return to when the link becomes Previous.
    Page::Get("Lobby")->Show(true);
    auto link = std::make_shared<Korvane::UI::ShowPageButton>();
    link->pageID = "Shop";
    button->gameObject()->AddComponent(link);
    Tap();
    EXPECT_EQ(Page::current()->ID(), "Shop");
    // pageID still says "Shop" here, yet the tap leads to Lobby, so Previous goes by the page
    // history and not by the ID.
    link->type = Korvane::UI::ShowPageButton::Type::Previous;
    Tap();
    EXPECT_EQ(Page::current()->ID(), "Lobby");
    link->type = Korvane::UI::ShowPageButton::Type::ByName;
    link->pageID = "Missing";
    Tap();
    EXPECT_EQ(Page::current()->ID(), "Lobby");
}

TEST_F(ButtonTest, AClickIsHeardWhereTheOutputStreamWasAtItsFrame) {
    AudioTesting::DiskAudio disk("kmt-button-click");
    // The skip leaves the test body at once, so nothing below runs without an open disk device.
    if (!disk.opened()) GTEST_SKIP() << "SDL's disk audio driver is not available";
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    Engine::Input::InjectMouseMove(centre);
    Engine::Input::InjectMouseButton(0, true);
    Frame();
    // Real time has to pass here, since the sound is written while the test sleeps and not when a
    // frame is stepped.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Read before the release is injected, so the click cannot begin ahead of this position in the
    // stream.
    const std::int64_t clickedAt = Engine::Audio::MixedFrames();
    Engine::Input::InjectMouseButton(0, false);
    Frame();
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto written = disk.Written();
    // The press sound has died away before the release; the click starts within a device period of
    // the release's frame and is loud.
    EXPECT_EQ(AudioTesting::DiskAudio::Peak(written, clickedAt - 2048, clickedAt), 0);
    EXPECT_GT(AudioTesting::DiskAudio::Peak(written, clickedAt, clickedAt + 4096), 8000);
}

} // namespace
