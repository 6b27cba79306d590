/*
 * Checks the on-screen debug panel built from its shipped templates: locking, groups, the controls
 * that edit variables, and the ways to open and close it. Tests log entries into the static
 * DebugPanel store, step a frame so that the view picks them up, and then read the list's visible
 * bodies or click real buttons. Groups start collapsed, so ShowOnly is the usual way to reach an
 * entry's control. Controls write to variables through their getter and setter pair, so the tests
 * can compare plain local values.
 */
#include "framework/debugview/panel/DebugPanelUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/RectTransformUtility.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/debug/variables/DebugVariable.h"
#include "framework/debug/variables/DebugVariableMessage.h"
#include "framework/debugview/panel/DebugPanelEntryUI.h"
#include "framework/debugview/panel/DebugPanelGroupUI.h"
#include "framework/debugview/panel/MessageUI.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/scroll/VirtualizedScroll.h"
#include "tests/framework/debugview/DebugViewFixture.h"

namespace {

using Korvane::DebugTools::DebugPanel;
using Korvane::DebugTools::DebugPanelEntryUI;
using Korvane::DebugTools::DebugPanelUI;
using Korvane::DebugTools::DebugVariable;
using Korvane::DebugTools::DebugVariableRange;

/// The shipped panel view, made as the developer's key makes it and unlocked.
class DebugPanelUITest : public DebugViewTesting::DebugViewFixture {
protected:
    void SetUp() override {
        DebugViewFixture::SetUp();
        // The new view is locked, so tests that use the window's buttons call SetLock(false)
        // first.
        DebugPanelUI::CreateViewUI();
        view = DebugPanelUI::Instance();
        ASSERT_TRUE(view);
        Step();
    }
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const {
        const auto found = view->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    /// A left-button click at the centre of an object, through the event system.
    void Click(const std::shared_ptr<Engine::GameObject>& object) {
        // A failed assertion here leaves only this helper; the test goes on and fails at its own
        // checks.
        ASSERT_TRUE(object);
        const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
        const auto centre = Engine::UI::RectTransformUtility::LocalPointToScreenPoint(*rect, rect->rect().center());
        ASSERT_TRUE(centre);
        Engine::Input::InjectMouseMove(*centre);
        Engine::Input::InjectMouseButton(0, true);
        Step();
        Engine::Input::InjectMouseButton(0, false);
        Step(20);
    }
    /// The entry bodies the list shows, by title.
    std::vector<std::string> ShownTitles() const {
        std::vector<std::string> titles;
        // The list also holds infos that are hidden or whose body is no entry; both are skipped,
        // and the list's order is kept.
        for (const auto& info : view->List()->infos())
            if (info.visible)
                if (const auto body = std::dynamic_pointer_cast<DebugPanelEntryUI>(info.body))
                    titles.push_back(body->Title());
        return titles;
    }
    /// Lists one group alone, as a click on its button does.
    void ShowOnly(const std::string& group) {
        // The step lets the view take in newly logged entries, so the group is known before it is
        // clicked. Collapsing all groups first matters because a click on a group toggles it: from
        // collapsed, one click shows exactly this group.
        view->SetLock(false);
        Step();
        view->ExpandAll(false);
        view->OnGroupClick(group);
        Step();
    }
    std::shared_ptr<DebugPanelEntryUI> Body(const std::string& title) const {
        // Only visible bodies count, so an entry in a collapsed group gives null, just like a
        // title that was never logged.
        for (const auto& info : view->List()->infos())
            if (const auto body = std::dynamic_pointer_cast<DebugPanelEntryUI>(info.body))
                if (info.visible && body->Title() == title) return body;
        return nullptr;
    }
    template <class C> std::shared_ptr<C> Control(const std::string& title) const {
        const auto body = Body(title);
        // Searches the entry's message part and its children, inactive ones included, and returns
        // null when the entry is not shown or has no control of that type.
        return body && body->messageUI ? body->messageUI->gameObject()->GetComponentInChildren<C>(true) : nullptr;
    }

    std::shared_ptr<DebugPanelUI> view;
};

TEST_F(DebugPanelUITest, ANewViewStartsLockedFaintAndTouchThrough) {
    const auto group = view->gameObject()->GetComponent<Engine::CanvasGroup>();
    EXPECT_TRUE(view->IsLocked());
    // While locked, the panel is half transparent and lets touches through to the game, yet its
    // unlock button must still take the click below.
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_TRUE(Part("Locked")->activeSelf());
    EXPECT_FALSE(Part("Window/Controls")->activeSelf());
    EXPECT_TRUE(DebugPanel::IsActive());
    Click(Part("Locked/Unlock"));
    EXPECT_FALSE(view->IsLocked());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_FALSE(Part("Locked")->activeSelf());
    EXPECT_TRUE(Part("Window/Groups")->activeSelf());
    // Hiding only locks the view again; the object stays, unlike with the Close button.
    DebugPanelUI::Hide();
    EXPECT_TRUE(view->IsLocked());
}

TEST_F(DebugPanelUITest, ANewGroupStartsCollapsedAndItsButtonListsIt) {
    view->SetLock(false);
    DebugPanel::Log("Coins", "Meta", 40);
    DebugPanel::Log("Level", "Meta", std::string("level_3"));
    Step();
    const auto button = view->GroupButton("Meta");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Alpha(), 0.5f);
    EXPECT_FALSE(view->IsGroupVisible("Meta"));
    // Both entries are stored and the group has its button, but a collapsed group adds nothing to
    // the list.
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{}));

    Click(button->gameObject());
    EXPECT_EQ(button->Alpha(), 1.0f);
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"Coins", "Level"}));
    EXPECT_EQ(Control<Engine::UI::Label>("Coins")->text(), "40");
    // Logging under the same name and group replaces the value rather than adding a second entry.
    DebugPanel::Log("Coins", "Meta", 41);
    Step();
    EXPECT_EQ(Control<Engine::UI::Label>("Coins")->text(), "41") << "a new value refreshes the shown bodies";

    Click(Part("Window/Controls/HideAll"));
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{}));
    Click(Part("Window/Controls/ShowAll"));
    EXPECT_EQ(ShownTitles().front(), "UI Scale") << "the panel's own settings group comes first";
    const auto entries = DebugPanel::GetEntries("DebugPanel Settings");
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry->name);
    // The order is part of the check: the settings are stored as they were logged, with "UI Scale"
    // first, which is why it also heads the full list above.
    EXPECT_EQ(names,
              (std::vector<std::string>{"UI Scale", "Test Bool", "Test Float", "Test Int (Slider)", "Test String"}));
}

// A long group name shrinks to its button instead of running past its edges.
TEST_F(DebugPanelUITest, EveryGroupButtonsNameStaysInsideItsButton) {
    view->SetLock(false);
    DebugPanel::Log("Coins", "Meta", 40);
    // Gives the layout and the text fitting a few frames to settle before anything is measured.
    DebugPanel::Log("Scale", "A group with a long name", 1);
    Step(3);
    for (const std::string group : {"Meta", "DebugPanel Settings", "A group with a long name"}) {
        const auto button = view->GroupButton(group);
        ASSERT_TRUE(button) << group;
        const auto label = button->gameObject()->GetComponentInChildren<Engine::UI::Label>(true);
        ASSERT_TRUE(label) << group;
        const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(label->transform());
        // The name's width at the size it is drawn in: text widths grow with the size.
        const float width = label->GetPreferredWidth() * static_cast<float>(label->fontSizeUsedForBestFit()) /
                            static_cast<float>(label->fontSize());
        // Guards the check below, which a label without text or size would pass with a width of 0.
        EXPECT_GT(width, 0) << group;
        // The extra unit allows for rounding in the text measurement.
        EXPECT_LE(width, rect->rect().width + 1) << group;
    }
}

TEST_F(DebugPanelUITest, TheIntegerSliderRoundsHalvesToEvenAndTheOtherControlsWriteTheirVariables) {
    int level = 0;
    bool sound = false;
    float speed = 1;
    std::string name = "ada";
    // The bounds are given the wrong way round on purpose; the range puts them in order, so the
    // slider starts at -10.
    DebugPanel::Log("Level", "Tuning",
                    std::make_shared<DebugVariableRange<std::int32_t>>([&] { return level; },
                                                                       [&](std::int32_t v) { level = v; }, 10, -10));
    DebugPanel::Log("Sound", "Tuning",
                    std::make_shared<DebugVariable<bool>>([&] { return sound; }, [&](bool v) { sound = v; }));
    DebugPanel::Log("Speed", "Tuning",
                    std::make_shared<DebugVariable<float>>([&] { return speed; }, [&](float v) { speed = v; }));
    DebugPanel::Log("Name", "Tuning",
                    std::make_shared<DebugVariable<std::string>>([&] { return name; },
                                                                 [&](std::string v) { name = std::move(v); }));
    ShowOnly("Tuning");
    const auto slider = Control<Engine::UI::Slider>("Level");
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->minValue(), -10);
    EXPECT_TRUE(slider->wholeNumbers());
    const auto value = slider->gameObject()->GetComponentInChildren<Engine::UI::Label>(true);
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4, and -0.5 becomes 0 and is
    // shown without a minus sign. 7.6 is rounded as usual.
    for (const auto& [moved, stored] :
         std::vector<std::pair<float, int>>{{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {7.6f, 8}}) {
        // Raised directly, so the fraction reaches the listeners without passing through the
        // slider's own value.
        slider->onValueChanged().Raise(moved);
        EXPECT_EQ(level, stored) << moved;
        EXPECT_EQ(value->text(), std::to_string(stored)) << moved;
    }

    Click(Control<Engine::UI::Toggle>("Sound")->gameObject());
    EXPECT_TRUE(sound);
    const auto field = Control<Engine::UI::InputField>("Speed");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "1");
    field->SetText("2.25");
    EXPECT_EQ(speed, 2.25f);
    // A half-typed number is normal while editing, so it must neither reset the variable nor store
    // a part of the text.
    field->SetText("2.25.");
    EXPECT_EQ(speed, 2.25f) << "text that is no number leaves the variable";
    Control<Engine::UI::InputField>("Name")->SetText("grace");
    EXPECT_EQ(name, "grace");
    const auto* scale = dynamic_cast<Korvane::DebugTools::DebugVariableMessage*>(
        DebugPanel::Find("UI Scale", "DebugPanel Settings")->message.get());
    const auto scaleVariable = std::dynamic_pointer_cast<DebugVariableRange<float>>(scale->variable);
    EXPECT_EQ(scaleVariable->Get(), 1080.0f);
    // The view does not take 804.9 as it is: the canvas ends up with 800 on both axes.
    scaleVariable->Set(804.9f);
    EXPECT_EQ(view->gameObject()->GetComponent<Engine::Canvas>()->referenceResolution(), (Engine::Vector2{800, 800}));
}

TEST_F(DebugPanelUITest, ClearRemovesEveryEntryAndGroupUntilTheyAreLoggedAgain) {
    // Logs the console's entry, which brings the "System" group into the panel for this test.
    Korvane::Console::KConsole::InitializeOnLoad();
    // Opens the groups, so the collapsed state at the end shows that clearing also forgot which
    // ones were open.
    view->ExpandAll(true);
    Step();
    EXPECT_TRUE(view->GroupButton("System"));
    EXPECT_TRUE(DebugPanel::Find("KConsole", "System"));
    EXPECT_FALSE(DebugPanel::GetEntries("DebugPanel Settings").empty());
    view->SetLock(false);
    Step();
    // The click steps 21 frames, so this also checks that the view does not log its own settings
    // again by itself in that time.
    Click(Part("Window/Controls/Clear"));
    EXPECT_FALSE(DebugPanel::Find("KConsole", "System"));
    EXPECT_TRUE(DebugPanel::GetEntries("DebugPanel Settings").empty());
    EXPECT_FALSE(view->GroupButton("System"));
    EXPECT_FALSE(view->GroupButton("DebugPanel Settings"));
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{})) << "the pages' own entries come back collapsed";
    // Logs the entry again, as a start of the game would, and the group comes back as a new one.
    Korvane::Console::KConsole::InitializeOnLoad();
    Step();
    EXPECT_TRUE(view->GroupButton("System"));
    EXPECT_FALSE(view->IsGroupVisible("System")) << "a group met again starts collapsed";
}

TEST_F(DebugPanelUITest, AFocusedFieldHoldsTheRefreshUntilTheFocusLeaves) {
    std::string name = "ada";
    DebugPanel::Log("Name", "Tuning",
                    std::make_shared<DebugVariable<std::string>>([&] { return name; },
                                                                 [&](std::string v) { name = std::move(v); }));
    ShowOnly("Tuning");
    const auto field = Control<Engine::UI::InputField>("Name");
    ASSERT_TRUE(field);
    // Focus must come from a real click, because the view holds its refresh for as long as a field
    // is being edited.
    Click(field->gameObject());
    ASSERT_TRUE(field->isFocused());
    DebugPanel::Log("Added", "Tuning", 1);
    Step(3);
    // The change is kept pending, not lost: the entry is in the store but not yet in the list.
    EXPECT_TRUE(view->IsDirty());
    const auto held = ShownTitles();
    EXPECT_EQ(std::find(held.begin(), held.end(), "Added"), held.end());
    // Deselecting takes the focus from the field, and the very next frame carries out the waiting
    // refresh.
    Engine::UI::EventSystem::current()->SetSelectedGameObject(nullptr);
    Step();
    const auto titles = ShownTitles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Added"), titles.end());
}

TEST_F(DebugPanelUITest, TheMoreButtonOpensALongTextFullScreenAndBackReturns) {
    // The two lengths sit on either side of the limit: 20 characters still fit the entry, and 21
    // bring up the button.
    DebugPanel::Log("Short", "Texts", std::string(20, 's'));
    DebugPanel::Log("Long", "Texts", std::string(21, 'l'));
    view->SetLock(false);
    ShowOnly("Texts");
    EXPECT_FALSE(Body("Short")->MoreButton()->gameObject()->activeSelf());
    const auto more = Body("Long")->MoreButton();
    ASSERT_TRUE(more->gameObject()->activeSelf());
    Click(more->gameObject());
    ASSERT_TRUE(view->IsExpanded());
    const auto full = view->FullScreenEntry();
    EXPECT_EQ(full->Title(), "Long");
    EXPECT_EQ(full->messageUI->gameObject()->GetComponent<Engine::UI::Label>()->text(), std::string(21, 'l'));
    // The full-screen entry uses the same kind of button for the way back, so a second click
    // closes it.
    Click(full->MoreButton()->gameObject());
    EXPECT_FALSE(view->IsExpanded());
}

TEST_F(DebugPanelUITest, ClosingTheViewForgetsItsSettingsGroupAndStopsListening) {
    view->SetLock(false);
    Step();
    Click(Part("Window/Controls/Close"));
    // Closing removes the view itself, and with it the panel's active state and the settings
    // entries that belong to the view.
    EXPECT_FALSE(DebugPanelUI::Instance());
    EXPECT_FALSE(DebugPanel::IsActive());
    EXPECT_TRUE(DebugPanel::GetEntries("DebugPanel Settings").empty());
}

TEST_F(DebugPanelUITest, AViewMadeInASceneWithoutAnEventSystemBringsOne) {
    Engine::GameObject::DestroyImmediate(view->gameObject());
    // The fixture has already created an event system, so both it and the first view are removed
    // to get a scene with neither.
    Engine::GameObject::DestroyImmediate(Engine::Scene::Find("EventSystem"));
    Step();
    ASSERT_FALSE(Engine::UI::EventSystem::current());
    DebugPanelUI::CreateViewUI();
    Step();
    EXPECT_TRUE(Engine::UI::EventSystem::current());
    ASSERT_TRUE(DebugPanelUI::Instance());
    // The fixture's pointer still holds the old view, so its address cannot be reused and the
    // comparison really proves a new one.
    EXPECT_NE(DebugPanelUI::Instance(), view);
}

TEST_F(DebugPanelUITest, F12OrFiveFingersOpenThePanelOnlyInDeveloperMode) {
    // A known state to start from: each accepted gesture flips the lock, so the first one must
    // unlock.
    view->SetLock(true);
    Engine::Input::InjectKey(Engine::KeyCode::F12, true);
    Step();
    // Input is injected and stepped before each poll, so this refusal comes from developer mode
    // being off and not from a key that has not arrived.
    EXPECT_FALSE(Korvane::DebugTools::DebugPanelOpener::Poll());
    // Released and stepped so that the next press counts as a new one; a key held down would not.
    Engine::Input::InjectKey(Engine::KeyCode::F12, false);
    Step();
    Korvane::DebugTools::DebugPanelOpener::SetDeveloperMode(true);
    Engine::Input::InjectKey(Engine::KeyCode::F12, true);
    Step();
    EXPECT_TRUE(Korvane::DebugTools::DebugPanelOpener::Poll());
    EXPECT_FALSE(view->IsLocked());
    Engine::Input::InjectKey(Engine::KeyCode::F12, false);
    Step();
    // Five different finger ids make the gesture, placed 50 pixels apart from x = 100 to 300.
    for (int finger = 0; finger < 5; ++finger)
        Engine::Input::InjectTouch(finger, Engine::TouchPhase::Began, {100.0f + finger * 50, 100});
    Step();
    EXPECT_TRUE(Korvane::DebugTools::DebugPanelOpener::Poll());
    EXPECT_TRUE(view->IsLocked()) << "the same gesture locks it again";
    EXPECT_FALSE(Korvane::DebugTools::DebugPanelOpener::Poll()) << "fingers that stay down count once";
}

} // namespace
