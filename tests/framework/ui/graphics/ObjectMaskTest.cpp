/*
 * Checks how an ObjectMask reads named arguments, evaluates an expression over them and applies
 * the outcome to its children and to the objects in its target list. The fixture registers
 * providers that look into a table owned by the test, so a test changes an input by editing the
 * table and then triggers a new evaluation through UIRefresh, Refresh or re-enabling. The
 * reference values, the refresh notifier and the log are static state, so they are cleared around
 * each test.
 */
#include "framework/ui/graphics/ObjectMask.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/core/diagnostics/Log.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/ReferenceValues.h"

#include "tests/framework/ui/ShapeTesting.h"

#include <map>

namespace {

using Korvane::Button;
using Korvane::UI::ObjectMask;
using Korvane::UI::ReferenceValues;

class ObjectMaskTest : public ShapeTesting::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Korvane::UI::UIRefresh::Reset();
        ReferenceValues::Reset();
        // The masks read the real reference values; each name's provider reads the test's table, so a
        // name the table lacks has a provider but no number.
        for (const char* name : {"Left", "Right"})
            ReferenceValues::Add<std::string>(name, [this, name = std::string(name)] {
                // The lookup happens at each call, so a test may replace the whole table after the
                // mask exists.
                const auto found = references.find(name);
                return found == references.end() ? std::string() : found->second;
            });
        Engine::Debug::SetEchoToStandardError(false);
        // The tests search the engine's log through LogCapture, so the framework's messages have
        // to be forwarded there.
        Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    }
    void TearDown() override {
        // The providers capture this fixture. They have to go before it does, or a later read
        // would reach a destroyed table.
        ReferenceValues::Reset();
        Korvane::UI::UIRefresh::Reset();
        Korvane::KDebug::Log::Reset();
        Engine::Debug::SetEchoToStandardError(true);
        SceneTest::TearDown();
    }
    /// A mask over two children, comparing the references "Left" and "Right" as A and B.
    std::shared_ptr<ObjectMask> Mask(Korvane::UI::ComparisonAction action = Korvane::UI::ComparisonAction::MakeActive) {
        const auto object = Engine::GameObject::Create("Mask");
        for (const char* name : {"First", "Second"}) {
            const auto child = Engine::GameObject::Create(name);
            child->transform()->SetParent(object->transform());
            child->AddComponent<Button>();
            children.push_back(child);
        }
        // The action and arguments can still be set after the component is added, because the mask
        // first evaluates when it starts in the next Frame. The expression keeps its default,
        // which tests A and B for equality.
        const auto mask = object->AddComponent<ObjectMask>();
        mask->action = action;
        mask->arguments = {{"A", "Left", 0}, {"B", "Right", 0}};
        return mask;
    }
    std::map<std::string, std::string> references;
    // Holds First and Second in that order. A second call to Mask would append, so indexes 0 and 1
    // keep meaning the first mask's children.
    std::vector<std::shared_ptr<Engine::GameObject>> children;
};

TEST_F(ObjectMaskTest, EqualReferencesActivateTheChildrenAndUnequalOnesDeactivateThem) {
    references = {{"Left", "3"}, {"Right", "3"}};
    const auto mask = Mask();
    Frame(); // started: registers and refreshes
    EXPECT_TRUE(children[0]->activeSelf());
    EXPECT_TRUE(children[1]->activeSelf());
    references["Right"] = "4";
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_FALSE(children[0]->activeSelf());
    EXPECT_FALSE(children[1]->activeSelf());
    // A text that is not a number reads as 0; a missing reference too.
    references = {{"Left", "lots"}};
    Korvane::UI::UIRefresh::Invoke();
    // Both sides now read as 0, so equality holds and the child that the last step switched off
    // comes back.
    EXPECT_TRUE(children[0]->activeSelf());
}

TEST_F(ObjectMaskTest, ANumericReferenceIsReadAndANameWithoutProviderReadsAsZero) {
    int lives = 2;
    // The provider refers to a local variable and stays registered until TearDown, so nothing may
    // read "Lives" once the test body has ended.
    ReferenceValues::Add<int>("Lives", [&lives] { return lives; });
    const auto mask = Mask();
    mask->arguments = {{"A", "Lives", 0}, {"B", "NoSuchValue", 0}};
    // Traced with two lives, 2 - 1 + 0 = 1, which counts as true; with one life the result is 0
    // and false.
    mask->expression = "A - 1 + B";
    Frame();
    EXPECT_TRUE(children[0]->activeSelf());
    lives = 1;
    EXPECT_FALSE(mask->Evaluate());
    lives = 2;
    EXPECT_TRUE(mask->Evaluate());
    // Evaluate leaves the numbers it has read in the arguments, so they can be inspected
    // afterwards.
    EXPECT_EQ(mask->arguments[0].value, 2);
    EXPECT_EQ(mask->arguments[1].value, 0);
}

TEST_F(ObjectMaskTest, UnlockButtonSwitchesInteractableOnChildrenAndTargets) {
    references = {{"Left", "1"}, {"Right", "2"}};
    const auto mask = Mask(Korvane::UI::ComparisonAction::UnlockButton);
    const auto extra = Engine::GameObject::Create("Extra");
    const auto lock = extra->AddComponent<Button>();
    // This object is not a child of the mask, so the target list is the only way the mask reaches
    // its button.
    mask->targets.push_back(extra);
    mask->targets.push_back(Engine::GameObject::Create("Plain")); // no button: skipped
    mask->expression = "A < B";
    Frame();
    EXPECT_TRUE(children[0]->GetComponent<Button>()->interactable());
    EXPECT_TRUE(lock->interactable());
    mask->expression = "A > B";
    // The expression is a plain field, so the changed comparison takes effect with this call: 1 >
    // 2 fails and both buttons lock.
    mask->Refresh();
    EXPECT_FALSE(lock->interactable());
    EXPECT_FALSE(children[0]->GetComponent<Button>()->interactable());
    EXPECT_TRUE(children[1]->activeSelf()) << "unlocking leaves the active state alone";
}

TEST_F(ObjectMaskTest, AFormulaThatCannotBeEvaluatedIsLoggedAndFalse) {
    // Has to exist before the Frame in which the mask evaluates the faulty formula, or the error
    // would be missed.
    Engine::LogCapture log;
    references = {{"Left", "1"}, {"Right", "1"}};
    const auto mask = Mask();
    mask->expression = "A === B";
    Frame();
    EXPECT_FALSE(children[0]->activeSelf());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ObjectMask \"A === B\""));
    // Anything but exactly 1 is false.
    mask->expression = "A + B";
    // With both references at 1 the sum is 2, so a non-zero result is not enough; the product
    // below is 1 and passes.
    EXPECT_FALSE(mask->Evaluate());
    mask->expression = "A * B";
    EXPECT_TRUE(mask->Evaluate());
}

TEST_F(ObjectMaskTest, ItRefreshesWhenEnabledAndLeavesTheNotifierWhenDestroyed) {
    references = {{"Left", "1"}, {"Right", "1"}};
    const auto mask = Mask();
    Frame();
    EXPECT_EQ(Korvane::UI::UIRefresh::Count(), 1u);
    mask->SetEnabled(false);
    references["Right"] = "2";
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_TRUE(children[0]->activeSelf()) << "a disabled mask does nothing";
    // Enabling evaluates at once, with no frame or Invoke: the table now holds 1 against 2, so the
    // child goes off.
    mask->SetEnabled(true);
    EXPECT_FALSE(children[0]->activeSelf());
    // The test still holds a pointer to the mask, so the registration must end with the
    // destruction of the object and not with the last reference.
    Engine::GameObject::DestroyImmediate(mask->gameObject());
    EXPECT_EQ(Korvane::UI::UIRefresh::Count(), 0u);
}

} // namespace
