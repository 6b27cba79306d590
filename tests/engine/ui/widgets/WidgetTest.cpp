/*
 * Drives the widgets through injected mouse, key and text input and checks their values, their
 * change events and the objects they move. Input is only queued by the Inject calls; a call to
 * Frame() lets the event system act on it, so expectations come after a frame. Screen point (100,
 * 50) is the middle of the canvas, and an element at position (50, 0) is therefore clicked at
 * (150, 50). The character filter is tested by itself without a scene.
 */
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using Type = InputField::ContentType;

class WidgetTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Pointer events need an event system in the scene. With a threshold of 5 pixels, the much
        // longer moves in the tests below count as drags.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>()->SetPixelDragThreshold(5);
    }
    // Press and release go into separate frames so that the widget sees both. The pointer stays at
    // the clicked point afterwards.
    static void Click(Vector2 at) {
        Input::InjectMouseMove(at);
        Input::InjectMouseButton(0, true);
        Frame();
        Input::InjectMouseButton(0, false);
        Frame();
    }
    template <class W> std::shared_ptr<W> Widget(const std::string& name, Vector2 size, Vector2 position = {}) {
        const auto object = Element(name, size, position);
        // The graphic gives the widget an area that the pointer can hit.
        object->AddComponent<Graphic>();
        return object->AddComponent<W>();
    }
};

TEST(InputFieldFilterTest, ContentTypesAcceptOnlyTheirCharacters) {
    struct Case {
        Type type;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {Type::Standard, "Hi 5!", "Hi 5!"},
        {Type::IntegerNumber, "-12-3a4", "-1234"},
        {Type::IntegerNumber, "4-2", "42"},
        {Type::DecimalNumber, "-3.1.4,1", "-3.141"},
        {Type::DecimalNumber, "2,5", "2.5"},
        {Type::Pin, "12ab34", "1234"},
        {Type::Alphanumeric, "a_b-C 9", "abC9"},
        {Type::Name, "jean  luc o'neil", "Jean Luc O'neil"},
        {Type::Name, " 'x", "X"},
        {Type::EmailAddress, "@me..you@x.org", "me.you@x.org"},
        {Type::Password, "p\tss", "pss"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed);
        std::u32string text;
        // Characters go in one by one with the text kept so far, because the answer depends on it:
        // a minus counts only at the start and a second decimal point is dropped. Validate returns
        // 0 to refuse a character and may also return a different one, such as a point for the
        // comma in "2,5" or a capital at the start of a name.
        for (const char* at = entry.typed; *at; ++at)
            if (const char32_t kept =
                    InputField::Validate(entry.type, text, text.size(), static_cast<unsigned char>(*at)))
                text += kept;
        EXPECT_EQ(std::string(text.begin(), text.end()), entry.kept);
    }
}

TEST_F(WidgetTest, InputFieldTypesIntoItsLabelWithinTheLimit) {
    const auto field = Widget<InputField>("Field", {200, 40});
    const auto text = Element("Text", {180, 30}, {}, field->gameObject());
    const auto label = text->AddComponent<Label>();
    // The label lies over the field and would otherwise take the click meant for it.
    label->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetContentType(Type::Pin);
    field->SetCharacterLimit(4);
    std::vector<std::string> changes;
    field->onValueChanged().Add([&](const std::string& value) { changes.push_back(value); });
    Click({100, 50});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    // The x is no digit and is dropped without using up the limit, so 1, 2, 3 and 4 are kept and
    // the 5 is one too many.
    Input::InjectText("12x345");
    Frame();
    EXPECT_EQ(field->text(), "1234");
    // All characters typed within one frame give a single change event with the final text.
    EXPECT_EQ(changes, (std::vector<std::string>{"1234"}));
    // Only the first four characters are compared while the field has the focus; the whole label
    // text is compared after Return has ended the editing.
    EXPECT_EQ(label->text().substr(0, 4), "****") << "a pin shows masked";
    Input::InjectKey(KeyCode::Backspace, true);
    Frame();
    EXPECT_EQ(field->text(), "123");
    Input::InjectKey(KeyCode::Backspace, false);
    Input::InjectKey(KeyCode::Return, true);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(label->text(), "***");
}

TEST_F(WidgetTest, TogglesInAGroupKeepExactlyOneOn) {
    const auto groupObject = Element("Group", {200, 100});
    const auto group = groupObject->AddComponent<ToggleGroup>();
    const auto first = Widget<Toggle>("First", {40, 40}, {-50, 0});
    const auto second = Widget<Toggle>("Second", {40, 40}, {50, 0});
    // The second toggle is switched off before it joins, so the group starts with just the first
    // one on, and without an event.
    second->SetIsOnWithoutNotify(false);
    first->SetGroup(group);
    second->SetGroup(group);
    std::vector<bool> seen;
    first->onValueChanged().Add([&](bool on) { seen.push_back(on); });
    Click({150, 50});
    EXPECT_TRUE(second->isOn());
    EXPECT_FALSE(first->isOn());
    // The first toggle was never clicked: the group switched it off, and it still reports the
    // change once.
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    Click({150, 50});
    EXPECT_TRUE(second->isOn()) << "the last one on stays on without switching off allowed";
    group->SetAllowSwitchOff(true);
    Click({150, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderFollowsThePointerAndSnapsToWholeNumbers) {
    const auto slider = Widget<Slider>("Slider", {100, 20});
    const auto fill = Element("Fill", {0, 0}, {}, slider->gameObject());
    Rect(fill)->SetAnchorMin({0, 0});
    slider->SetFillRect(Rect(fill));
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged().Add([&](float value) { values.push_back(value); });
    // The slider covers x from 50 to 150 on screen, so 75 is a quarter of the way and 120 gives 7.
    // The press alone already sets the value, before any drag.
    Input::InjectMouseMove({75, 50});
    Input::InjectMouseButton(0, true);
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 3) << "a quarter of the way is 2.5, rounded";
    Input::InjectMouseMove({120, 50});
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 7);
    // The drag goes on outside the slider, and the value stops at the maximum.
    Input::InjectMouseMove({400, 50});
    Frame();
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // Each new value is reported once, and letting go of the button adds no further event.
    EXPECT_EQ(values, (std::vector<float>{3, 7, 10}));
    // The fill follows the value through its right anchor, which is 1 at the maximum.
    EXPECT_FLOAT_EQ(Rect(fill)->anchorMax().x, 1);
}

TEST_F(WidgetTest, DropdownOpensItsListAndChoosesAnOption) {
    const auto dropdown = Widget<Dropdown>("Dropdown", {100, 20}, {0, 30});
    const auto caption = Element("Label", {100, 20}, {}, dropdown->gameObject())->AddComponent<Label>();
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemHeight(20);
    dropdown->SetOptions({"Easy", "Normal", "Hard"});
    EXPECT_EQ(caption->text(), "Easy");
    // -1 is no valid option, so it would show that no event arrived.
    int chosen = -1;
    dropdown->onValueChanged().Add([&](int value) { chosen = value; });
    Click({100, 80});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list opens below the caption: rows of 20 from y = 70 - 4 down.
    Click({100, 70 - 4 - 20 - 10});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(caption->text(), "Normal");
    Click({100, 80});
    // This point lies left of both the caption and the list, which start at x = 50, so the list
    // closes and the value stays.
    Click({5, 5});
    EXPECT_FALSE(dropdown->IsExpanded()) << "a click beside the list closes it";
    EXPECT_EQ(dropdown->value(), 1);
}

TEST_F(WidgetTest, ScrollRectDragsItsContentAndClampsAtTheEdges) {
    const auto scroll = Widget<ScrollRect>("Scroll", {100, 50});
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Without inertia the content rests where the drag left it, so the positions do not depend on
    // frame times.
    scroll->SetInertia(false);
    const auto content = Element("Content", {100, 200}, {}, scroll->gameObject());
    Rect(content)->SetAnchorMin({0, 1});
    Rect(content)->SetAnchorMax({1, 1});
    // With anchors and pivot at the top, the content's y position is the distance scrolled: 0 at
    // the top and 200 - 50 = 150 at the bottom.
    Rect(content)->SetPivot({0.5f, 1});
    Rect(content)->SetSizeDelta({0, 200});
    scroll->SetContent(Rect(content));
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1) << "the top of the content at the top of the window";
    Input::InjectMouseMove({100, 40});
    Input::InjectMouseButton(0, true);
    Frame();
    Input::InjectMouseMove({100, 100});
    Frame();
    // The pointer moved from y = 40 to 100, and the content follows by the full 60; the drag
    // threshold is not taken off.
    EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().y, 60);
    Input::InjectMouseMove({100, 400});
    Frame();
    EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().y, 150) << "clamped: the bottom reaches the window's bottom";
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-5f);
    Input::InjectMouseButton(0, false);
    Frame();
    scroll->SetNormalizedPosition({0, 0.5f});
    // Half of the scroll range of 150.
    EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().y, 75);
}

} // namespace
