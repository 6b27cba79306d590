#include "framework/core/input/KInput.h"

#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::Input;
using Engine::KeyCode;
using Korvane::Controls::ButtonState;
using Korvane::Controls::GamepadButton;
using Korvane::Controls::KInput;

class KInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::MainThread::Record();
        // A global core left by an earlier test lost its frame callbacks to that test's loop reset.
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::PlayerLoop::Reset();
        Input::Reset();
        KInput::Reset();
    }
    void TearDown() override {
        KInput::Reset();
        Input::Reset();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::PlayerLoop::Reset();
    }
    std::shared_ptr<KInput::Button> Listen(KeyCode key, ButtonState state, std::vector<int>& fired) {
        auto button = std::make_shared<KInput::Button>();
        button->key = key;
        button->state = state;
        button->onClick = [&fired](ButtonState flags) { fired.push_back(static_cast<int>(flags)); };
        KInput::AddButton(button);
        return button;
    }
    static void Frame() { Engine::PlayerLoop::RunFrame(1.0f / 60); }
};

TEST_F(KInputTest, ButtonsHearTheirKeyPhasesOncePerFrame) {
    std::vector<int> all;
    std::vector<int> downOnly;
    Listen(KeyCode::Space, ButtonState::Down | ButtonState::Hold | ButtonState::Up, all);
    Listen(KeyCode::Space, ButtonState::Down, downOnly);
    Input::InjectKey(KeyCode::Space, true);
    Frame();
    Frame();
    Input::InjectKey(KeyCode::Space, false);
    Frame();
    Frame();
    EXPECT_EQ(all, (std::vector<int>{2 | 4, 4, 8}));
    EXPECT_EQ(downOnly, (std::vector<int>{2}));
}

TEST_F(KInputTest, ChangesDuringTheWalkWaitUntilItEndsAndAThrowingButtonIsLogged) {
    std::vector<int> fired;
    auto late = std::make_shared<KInput::Button>();
    late->key = KeyCode::Return;
    late->state = ButtonState::Hold;
    late->onClick = [&](ButtonState) { fired.push_back(99); };
    auto thrower = std::make_shared<KInput::Button>();
    thrower->key = KeyCode::Return;
    thrower->state = ButtonState::Hold;
    thrower->onClick = [&](ButtonState) {
        KInput::AddButton(late);
        throw std::runtime_error("broken handler");
    };
    KInput::AddButton(thrower);
    Listen(KeyCode::Return, ButtonState::Hold, fired);
    Engine::LogCapture log;
    Input::InjectKey(KeyCode::Return, true);
    Frame();
    EXPECT_EQ(fired, (std::vector<int>{4})) << "the button after the thrower still ran; the added one waits";
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "broken handler"));
    EXPECT_EQ(KInput::buttons().size(), 3u);
}

TEST_F(KInputTest, PollingStopsWhenTheLastButtonGoesAndStartsAgainWithTheNext) {
    std::vector<int> fired;
    auto first = Listen(KeyCode::Tab, ButtonState::Hold, fired);
    EXPECT_TRUE(KInput::IsPolling());
    KInput::ClearButton(KeyCode::Tab);
    EXPECT_FALSE(KInput::IsPolling());
    Listen(KeyCode::Escape, ButtonState::Hold, fired);
    Input::InjectKey(KeyCode::Escape, true);
    Frame();
    EXPECT_EQ(fired, (std::vector<int>{4})) << "one routine polls, not two";
    KInput::RemoveButton(KInput::buttons().front());
    EXPECT_FALSE(KInput::IsPolling());
    Frame();
    EXPECT_EQ(fired.size(), 1u);
}

TEST(KInputGamepad, KeyNamesFollowTheEnginesNumbering) {
    EXPECT_EQ(KInput::GamepadKeyName(0, GamepadButton::A), "JoystickButton0");
    EXPECT_EQ(KInput::GamepadKeyName(2, GamepadButton::LeftStick), "Joystick2Button8");
    EXPECT_EQ(KInput::GamepadKeyName(12, GamepadButton::Start), "Joystick8Button7");
    EXPECT_EQ(KInput::GamepadKeyName(-1, GamepadButton::Select), "JoystickButton6");
    EXPECT_EQ(KInput::GamepadKeyName(1, static_cast<GamepadButton>(10)), "");
}

} // namespace
