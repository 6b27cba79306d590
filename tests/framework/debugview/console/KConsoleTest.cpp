/*
 * Checks the console window built from its shipped template, from typed keys to the text on its
 * label. The fixture opens it through the entry it registers in the debug panel, then tests either
 * send mouse and key input or call OnSubmit directly. Submitted lines run over several frames, so
 * the step counts are part of what is tested: at 60 frames a second, a one-second wait lasts about
 * 60 steps. Output is collected first and reaches the label at the end of the frame.
 */
#include "framework/debugview/console/KConsole.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/events/RectTransformUtility.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/debug/panel/DebugPanelMessages.h"
#include "framework/debugview/console/DebugConsoleUpdater.h"
#include "framework/ui/buttons/Button.h"
#include "tests/framework/debugview/DebugViewFixture.h"

namespace {

using Korvane::Console::ConsoleMarkup;
using Korvane::Console::KConsole;

/// The shipped console, opened through its panel entry as a developer would.
class KConsoleTest : public DebugViewTesting::DebugViewFixture {
protected:
    void SetUp() override {
        DebugViewFixture::SetUp();
        KConsole::InitializeOnLoad();
        const auto entry = Korvane::DebugTools::DebugPanel::Find("KConsole", "System");
        ASSERT_TRUE(entry && entry->message);
        const auto* action = dynamic_cast<Korvane::DebugTools::DebugPanel::ActionMessage*>(entry->message.get());
        ASSERT_TRUE(action);
        // Runs the entry's action, which creates the console; Instance is read only after it.
        action->Value();
        console = KConsole::Instance();
        ASSERT_TRUE(console);
        Step(2);
    }
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const {
        const auto found = console->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    /// A left-button click at the centre of a part of the console, through the event system.
    void Click(const std::string& path) {
        // The path must exist, since the part is used here without a null check.
        const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(Part(path)->transform());
        const auto centre = Engine::UI::RectTransformUtility::LocalPointToScreenPoint(*rect, rect->rect().center());
        ASSERT_TRUE(centre);
        Engine::Input::InjectMouseMove(*centre);
        Engine::Input::InjectMouseButton(0, true);
        // Press and release need a frame each, or the event system would not see the button go
        // down and up again.
        Step();
        Engine::Input::InjectMouseButton(0, false);
        Step(20);
    }
    /// Types a line into the focused field and presses Return, a frame each.
    void Type(const std::string& line) {
        // The field must already have the focus. The release of Return is only queued here, and
        // the caller's next step delivers it.
        Engine::Input::InjectText(line);
        Step();
        Engine::Input::InjectKey(Engine::KeyCode::Return, true);
        Step();
        Engine::Input::InjectKey(Engine::KeyCode::Return, false);
    }
    std::string Shown() const { return Part("Panel/Output/Text")->GetComponent<Engine::UI::Label>()->text(); }
    bool Contains(const std::string& text) const { return console->OutputText().find(text) != std::string::npos; }

    std::shared_ptr<KConsole> console;
};

TEST_F(KConsoleTest, ATypedLineRunsThroughThePointerAndKeyboardAndHelloWaitsASecondPerWord) {
    EXPECT_TRUE(console->gameObject()->activeSelf());
    EXPECT_TRUE(Contains("Write 'help' to see the command list."));
    Click("Panel/Input");
    ASSERT_TRUE(Part("Panel/Input")->GetComponent<Engine::UI::InputField>()->isFocused());
    // The echo shows the line without its outer spaces.
    Type("  hello a b ");
    EXPECT_TRUE(Contains("<i>> hello a b</i>\nHello buddy! :)")) << console->OutputText();
    EXPECT_FALSE(Part("Panel/Enter")->activeSelf());
    EXPECT_TRUE(Part("Panel/Cancel")->activeSelf());
    EXPECT_EQ(Part("Panel/Input")->GetComponent<Engine::UI::InputField>()->text(), "");
    EXPECT_TRUE(Part("Panel/Input")->GetComponent<Engine::UI::InputField>()->isFocused()) << "the keyboard stays up";
    Step(2);
    EXPECT_TRUE(Contains("Hello buddy! :)\na"));
    EXPECT_EQ(Shown(), console->OutputText()) << "the label shows the output once the frame ends";
    // Two frames have passed since the greeting, so this makes 59, just short of the second that
    // separates the words. The 4 frames after it reach 63, and "b" is there.
    Step(57);
    EXPECT_FALSE(Contains("\nb"));
    Step(4);
    EXPECT_TRUE(Contains("a\nb"));
    // The last word is followed by a wait as well; Enter replaces Cancel only once that has
    // passed.
    Step(70);
    EXPECT_TRUE(Part("Panel/Enter")->activeSelf());
    EXPECT_FALSE(Part("Panel/Cancel")->activeSelf());
}

TEST_F(KConsoleTest, CancelTakesEffectWhenTheRunningWaitHasPassed) {
    console->OnSubmit("hello a b");
    Step(3);
    ASSERT_TRUE(Contains("\na"));
    Click("Panel/Cancel");
    // The click takes 1 + 20 frames, 24 with the 3 before it, so the one-second wait is still
    // running and the request is pending. The 90 frames below outlast it, and the routine ends
    // before "b".
    EXPECT_TRUE(console->cancelRequested()) << "the wait is not cut short";
    Step(90);
    EXPECT_FALSE(Contains("\nb"));
    EXPECT_FALSE(console->cancelRequested());
    EXPECT_TRUE(Part("Panel/Enter")->activeSelf());
    EXPECT_FALSE(Part("Panel/Cancel")->activeSelf());
}

TEST_F(KConsoleTest, HideKeepsTheOutputAndClearEmptiesItAndGreetsAgain) {
    console->OnSubmit("   ");
    Step();
    EXPECT_FALSE(Contains("<i>> ")) << "a blank line is not echoed";
    console->OnSubmit("nonsense");
    // Both lines are submitted without a frame between them and both must take effect: the error
    // is in the output and the window is closed.
    console->OnSubmit("hide");
    Step(3);
    EXPECT_FALSE(console->gameObject()->activeSelf());
    EXPECT_TRUE(Contains("This command is not found"));
    console->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(Contains("This command is not found"));
    console->OnSubmit("clear");
    Step(3);
    // The whole output is compared, so the echo of "clear" itself must be gone too.
    EXPECT_EQ(console->OutputText(),
              ConsoleMarkup::ColorizeText("Write 'help' to see the command list.", Engine::Color(0.5f, 0.5f, 0.5f)) +
                  "\n" +
                  ConsoleMarkup::ColorizeText("Write 'hide' to close the console.", Engine::Color(0.5f, 0.5f, 0.5f)));
}

TEST_F(KConsoleTest, TheOutputKeepsItsNewestLinesWithinItsCapacity) {
    const std::string line(999, 'x');
    // Each line is a digit and 999 letters, 1001 characters with its line break. That gives the
    // lower bound below: with that much room left, one more old line would have been kept.
    for (int index = 0; index < 100; ++index) console->WriteLine(std::to_string(index % 10) + line);
    const std::string text = console->OutputText();
    EXPECT_LE(text.size(), KConsole::outputCapacity);
    EXPECT_GT(text.size(), KConsole::outputCapacity - 1001);
    EXPECT_EQ(text.substr(0, 1000), "5" + line) << "whole lines go, oldest first";
    EXPECT_EQ(text.substr(text.size() - 1000), "9" + line);
    // Longer than the whole capacity, so it pushes out everything else and is itself cut to one
    // character less than the capacity.
    console->WriteLine(std::string(70000, 'y'));
    EXPECT_EQ(console->OutputText(), std::string(KConsole::outputCapacity - 1, 'y'));
}

} // namespace
