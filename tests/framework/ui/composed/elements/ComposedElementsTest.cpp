/*
 * Checks how single elements behave on a shown page: the sizing of texts, the steps of the
 * selector, the reports of the controls, and the reset on their way back to the pool. Shown builds
 * a page on the fixture's host, and the build action hands its elements out through captured
 * pointers. Those pointers stay valid after the page closes, which lets a test look at an element
 * in the pool and recognise the same instance when a later page receives it. A second Shown in one
 * test stacks its page on whatever is still open.
 */
#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/composed/ComposedTypes.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedContainer.h"
#include "framework/ui/composed/elements/ComposedInputField.h"
#include "framework/ui/composed/elements/ComposedSlider.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/composed/elements/ComposedToggle.h"
#include "framework/ui/composed/elements/ComposedValueSelector.h"

#include "tests/framework/ui/composed/ComposedFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ComposedTesting;
using namespace Korvane::ComposedPages;

class ComposedElementsTest : public ComposedFixture {
protected:
    /// A shown page built by the action on a fresh host.
    std::shared_ptr<ProbePage> Shown(std::function<void(Page&)> build) {
        // The host is made on first use and then kept, so later pages in the same test share its
        // stack and the pool.
        if (!host) host = Host();
        auto page = std::make_shared<ProbePage>(std::move(build));
        // On return the build has run and the animations are over, so the pointers captured by the
        // action are filled and the layout can be measured.
        ShowOn(host, page);
        return page;
    }
    // Null until the first call of Shown. GoogleTest creates a new fixture object for each test,
    // so no host carries over from one to the next.
    std::shared_ptr<ComposedPage> host;
};

TEST_F(ComposedElementsTest, AnEmptyTextIsInactiveAndATextIsSizedWithinItsRange) {
    std::shared_ptr<ComposedText> empty, shortText, longText, free;
    Shown([&](Page& page) {
        empty = page.AddElement<ComposedText>();
        empty->SetText("");
        shortText = page.AddElement<ComposedText>();
        shortText->SetText("Short");
        shortText->SetHeight({200, 400});
        longText = page.AddElement<ComposedText>();
        std::string many;
        // 40 repeats of 46 characters make 1840, far more than fits into a height of 400.
        for (int line = 0; line < 40; ++line) many += "A long line of words that has to wrap around. ";
        longText->SetText(many);
        longText->SetHeight({100, 400});
        free = page.AddElement<ComposedText>();
        free->SetText("No range");
    });
    EXPECT_FALSE(Active(empty));
    EXPECT_FALSE(empty->IsVisible());
    EXPECT_TRUE(Active(shortText));
    // As laid out in the shown host.
    const auto height = [](const std::shared_ptr<ComposedText>& text) {
        // The transform of a UI object is a RectTransform. Its rect holds the height the layout
        // really gave, not the one that was asked for.
        return std::static_pointer_cast<Engine::RectTransform>(text->transform())->rect().height;
    };
    EXPECT_FLOAT_EQ(height(shortText), 200) << "clamped up to the range";
    EXPECT_FLOAT_EQ(height(longText), 400) << "clamped down to the range";
    // Without SetHeight the preferred height stays at -1 and the size of the label decides, here a
    // single line between 40 and 100 high.
    EXPECT_FLOAT_EQ(free->layout()->preferredHeight(), -1) << "left to the label";
    EXPECT_GT(height(free), 40.0f);
    EXPECT_LT(height(free), 100.0f) << "one line";

    // Emptied later, it leaves the layout; given a text again, it comes back.
    shortText->SetText("");
    EXPECT_FALSE(Active(shortText));
    shortText->SetText("Back");
    EXPECT_TRUE(Active(shortText));
    EXPECT_EQ(shortText->label()->text(), "Back");
}

TEST_F(ComposedElementsTest, TheValueSelectorStepsAndWrapsAtBothEnds) {
    std::shared_ptr<ComposedValueSelector> selector;
    Shown([&](Page& page) { selector = page.AddElement<ComposedValueSelector>(); });
    ASSERT_TRUE(selector && selector->leftButton() && selector->rightButton());
    std::vector<int> selected;
    selector->onSelect = [&selected](int index) { selected.push_back(index); };
    // With no values there is no index to step to, so the callback must not be called with one.
    selector->Left();
    EXPECT_TRUE(selected.empty()) << "without values the arrows do nothing";
    selector->SetValues(std::vector<std::string>{"Easy", "Normal", "Hard"});

    struct Step {
        int from;
        bool right;
        int to;
        const char* shown;
    };
    // With three values the indexes run from 0 to 2. The first two steps wrap, left from 0 to 2
    // and right from 2 to 0; the other two stay inside the range.
    for (const Step& step :
         {Step{0, false, 2, "Hard"}, Step{2, true, 0, "Easy"}, Step{0, true, 1, "Normal"}, Step{1, false, 0, "Easy"}}) {
        selector->SetValue(step.from);
        // Cleared after SetValue, so that anything it reported stays out and only the report of
        // the arrow press is compared.
        selected.clear();
        // The arrows are pressed as a player presses them.
        (step.right ? selector->rightButton() : selector->leftButton())->onClick.Invoke();
        EXPECT_EQ(selector->currentID, step.to) << step.from << (step.right ? " right" : " left");
        EXPECT_EQ(selected, std::vector<int>{step.to});
        EXPECT_EQ(selector->GetValueText(), step.shown);
    }
    // Setting an index clamps where the arrows wrap: for three values 7 becomes 2 and -3 becomes
    // 0.
    selector->SetValue(7);
    EXPECT_EQ(selector->currentID, 2) << "an index past the end is clamped";
    selector->SetValue(-3);
    EXPECT_EQ(selector->currentID, 0);
}

TEST_F(ComposedElementsTest, APooledTitleForgetsThePageItClosedBefore) {
    std::shared_ptr<ComposedTitle> first;
    const auto a = Shown([&](Page& page) { first = page.AddElement<ComposedTitle>(); });
    ASSERT_TRUE(first && first->back());
    EXPECT_EQ(first->back()->onClick.Count(), 1u);
    // Moves the title away from its default, so that the reset in the pool has something visible
    // to undo.
    first->closeButton(false);
    CloseOn(host);
    EXPECT_TRUE(first->killed());
    EXPECT_EQ(first->back()->onClick.Count(), 0u) << "back in the pool, the title closes nothing";
    EXPECT_TRUE(first->closeButton()) << "and shows its close button again";
    EXPECT_EQ(first->GetTitle(), "");

    std::shared_ptr<ComposedTitle> second;
    const auto b = Shown([&](Page& page) { second = page.AddElement<ComposedTitle>(); });
    // The checks below mean something only if the pool returns the same instance. A count of 1
    // then shows that the listener of the first page is gone; had it stayed, there would be 2.
    ASSERT_EQ(second, first) << "the same instance, from the pool";
    EXPECT_EQ(second->back()->onClick.Count(), 1u);
    const auto overB = Shown([](Page& page) { page.AddElement<ComposedText>()->SetText("on top"); });
    // The title now belongs to B: pressing it while B is shown again closes B only.
    CloseOn(host);
    ASSERT_EQ(host->GetCurrentPage(), b);
    second->back()->onClick.Invoke();
    Settle();
    Frame();
    EXPECT_EQ(host->GetCurrentPage(), nullptr);
    EXPECT_FALSE(host->IsShown());
    static_cast<void>(a);
    static_cast<void>(overB);
}

TEST_F(ComposedElementsTest, ControlsReportTheirChangesAndResetInThePool) {
    std::shared_ptr<ComposedSlider> slider;
    std::shared_ptr<ComposedToggle> toggle;
    std::shared_ptr<ComposedInputField> input;
    std::shared_ptr<ComposedButton> button;
    Shown([&](Page& page) {
        slider = page.AddElement<ComposedSlider>();
        toggle = page.AddElement<ComposedToggle>();
        input = page.AddElement<ComposedInputField>();
        button = page.AddElement<ComposedButton>();
    });
    ASSERT_TRUE(slider && slider->slider() && toggle && toggle->toggle() && input && input->field() && button);
    std::vector<float> values;
    slider->onValueChanged = [&values](float value) { values.push_back(value); };
    // SetRange reports its start value, so 3 comes first. In a whole-number range 6.6 is rounded
    // to 7, while the FloatRange further down keeps 0.25 as it is.
    slider->SetRange(Korvane::Utilities::IntRange(0, 10), 3);
    slider->slider()->SetValue(6.6f);
    EXPECT_EQ(values, (std::vector<float>{3, 7})) << "whole numbers";
    EXPECT_EQ(slider->Int(), 7);
    slider->SetRange(Korvane::Utilities::FloatRange(0, 1), 0.25f);
    EXPECT_FLOAT_EQ(slider->Float(), 0.25f);
    slider->SetTitle("Volume");

    std::vector<bool> switched;
    toggle->onValueChanged = [&switched](bool on) { switched.push_back(on); };
    // Starting from off makes the later SetIsOn(true) a real change, which is reported exactly
    // once.
    toggle->SetValue(false, false);
    EXPECT_TRUE(switched.empty()) << "setting the value is not a change by the player";
    EXPECT_FALSE(toggle->GetValue());
    toggle->toggle()->SetIsOn(true);
    EXPECT_EQ(switched, std::vector<bool>{true});

    std::vector<std::string> typed;
    input->onValueChanged = [&typed](const std::string& text) { typed.push_back(text); };
    // Here setting the text from code does reach the callback, unlike SetValue on the toggle
    // above.
    input->SetText("Ada");
    EXPECT_EQ(typed, std::vector<std::string>{"Ada"});
    EXPECT_EQ(input->GetText(), "Ada");
    // Set only after the text, and away from Standard so that the reset after closing can be seen.
    input->SetInputType(Engine::UI::InputField::ContentType::IntegerNumber);

    int clicks = 0;
    button->onClick = [&clicks] { ++clicks; };
    button->SetLabel("Go");
    button->SetInteractable(false);
    EXPECT_FALSE(button->button()->interactable());
    // Invoking the event goes straight to its listeners and does not ask whether the button is
    // interactable, so the click is counted although the button is disabled.
    button->button()->onClick.Invoke();
    EXPECT_EQ(clicks, 1);

    // Closing sends the controls back to the pool. The callbacks capture locals of this test by
    // reference, so a control that kept them would later call into variables that no longer exist.
    CloseOn(host);
    EXPECT_FALSE(slider->onValueChanged);
    EXPECT_EQ(slider->GetTitle(), "");
    EXPECT_FALSE(toggle->onValueChanged);
    EXPECT_FALSE(input->onValueChanged);
    EXPECT_EQ(input->GetText(), "");
    EXPECT_EQ(input->field()->contentType(), Engine::UI::InputField::ContentType::Standard);
    EXPECT_FALSE(button->onClick);
    EXPECT_EQ(button->GetLabel(), "");
    EXPECT_TRUE(button->button()->interactable());
}

TEST_F(ComposedElementsTest, AContainerHoldsItsElementsAndTakesThemToThePool) {
    std::shared_ptr<ComposedContainer> row;
    std::shared_ptr<ComposedButton> left, right;
    const auto page = Shown([&](Page& built) {
        row = built.AddElementWithSuffix<ComposedContainer>("Row");
        left = row->AddElement<ComposedButton>();
        right = row->AddElementWithSuffix<ComposedButton>("Cancel");
    });
    ASSERT_TRUE(row && left && right);
    EXPECT_EQ(row->gameObject()->name(), "ComposedContainerRow");
    EXPECT_EQ(left->transform()->parent(), row->root());
    EXPECT_EQ(row->elements.size(), 2u);
    // The row and its two buttons make three. The row lists only its own two, so each button
    // appears in both lists.
    EXPECT_EQ(page->elements.size(), 3u) << "the page lists the elements inside containers too";
    row->Kill();
    EXPECT_TRUE(left->killed());
    EXPECT_TRUE(right->killed());
    EXPECT_TRUE(row->elements.empty());

    // A parked child serves another page; clearing the first page later leaves it alone.
    std::shared_ptr<ComposedButton> reused;
    // The row's children are in the pool now, so the next button request gets one of them, and the
    // same object has moved from the first page to this one.
    const auto other = Shown([&](Page& built) { reused = built.AddElement<ComposedButton>(); });
    ASSERT_EQ(reused, left);
    // The button belongs to the other page by now. Clearing the first page must not kill it, or it
    // would vanish from the page on screen.
    page->Clear();
    EXPECT_FALSE(reused->killed());
    EXPECT_TRUE(Active(reused));
    EXPECT_EQ(reused->page.lock(), other);
}

TEST_F(ComposedElementsTest, TheLaunchPreparesTwoPooledInstancesOfEveryElementTemplate) {
    PrepareElements();
    // Preparation is spread over frames. The limit of 60 lets a preparation that never ends fail
    // the counts below instead of hanging the test.
    for (int frame = 0; frame < 60 && Korvane::Reserve::IsPreparing(); ++frame) Frame();
    for (const auto& prototype : Korvane::ContentManager::AssetManager::GetPrefabList<ComposedElement>())
        EXPECT_EQ(Korvane::Reserve::AllByReference(prototype).size(), 2u) << prototype->gameObject()->name();
    // 14 templates with two instances each give 28, so the reserve holds nothing besides them.
    EXPECT_EQ(Korvane::Reserve::Count(), std::size(elementTemplates) * 2);
}

} // namespace
