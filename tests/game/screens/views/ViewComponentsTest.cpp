/*
 * Checks how view components react to the screen's size and to being shown. The sizing rules are
 * tested twice: as plain functions over tables of numbers, and as components that apply the result
 * when added and again on the screen resize event. Screen, application events and scene are global
 * state, so the fixture resets them around each test.
 */
#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Label.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/App.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/screens/views/AspectUtility.h"
#include "game/screens/views/GoalContainerSize.h"
#include "game/screens/views/WarningToast.h"

#include <gtest/gtest.h>

namespace {

class ViewComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
        Engine::Screen::Reset();
        Korvane::Core::App::Reset();
    }
    // The scene is emptied first, so its components are gone before the events and the screen they
    // use are reset.
    void TearDown() override {
        Engine::Scene::Clear();
        Korvane::Core::App::Reset();
        Engine::Screen::Reset();
    }
    /// The screen changes size, as the application's screen watch reports it.
    static void Resize(int width, int height) {
        // The new size is set before the event goes out, because a listener reads the screen when
        // it is called.
        Engine::Screen::SetResolution(width, height);
        Korvane::Core::App::onScreenResize().Invoke();
    }
};

// Follows one goal bar through four goals, then two, then being disabled.
TEST_F(ViewComponentsTest, TheGoalBarShrinksOnTallScreensForFourGoalsAndSpreadsTwo) {
    Engine::Screen::SetResolution(1080, 1920);
    const auto bar = Engine::GameObject::CreateWithRectTransform("Goals");
    const auto layout = bar->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    std::vector<std::shared_ptr<Engine::GameObject>> goals;
    for (int index = 0; index < 4; ++index) {
        goals.push_back(Engine::GameObject::CreateWithRectTransform("Goal"));
        goals.back()->transform()->SetParent(bar->transform(), false);
    }
    // Added after the goals are parented, because it measures as soon as it is added and counts
    // the goals present then.
    bar->AddComponent<GoalContainerSize>();
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.88f);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().y, 0.88f);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(layout->spacing(), 9.6f);

    // Inactive goals do not count, so the bar now has two. The resize to the same size serves only
    // to make it measure again.
    goals[2]->SetActive(false);
    goals[3]->SetActive(false);
    Resize(1080, 1920);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(layout->spacing(), 40.0f);

    bar->SetActive(false);
    goals[2]->SetActive(true);
    goals[3]->SetActive(true);
    // Four goals on a still taller screen would shrink an active bar, so a scale of 1 shows that
    // the event had no effect.
    Resize(1080, 2400);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f) << "a disabled bar no longer follows the screen";
}

// Tests the measuring alone, with no scene or component, which is why it needs no fixture.
TEST(GoalContainerSizeMeasure, FollowsHowMuchTallerThanTwelveNinthsTheScreenIs) {
    struct Case {
        int width, height, goals;
        float scale, spacing;
    };
    // For four goals the row with b = 0.5 lies halfway between no shrink and the limit: the scale
    // goes 1, 0.88, 0.76 and the spacing 20, 9.6, -0.8. Spacing may therefore turn negative, which
    // makes goals overlap slightly.
    const Case cases[] = {
        {1080, 1920, 4, 0.88f, 9.6f},  {1080, 1920, 3, 0.985f, 18.7f}, // b = 0.5
        {1080, 1920, 2, 1.0f, 40.0f},  {1080, 1440, 4, 1.0f, 20.0f},   // exactly 12:9
        {1080, 1080, 4, 1.0f, 20.0f},                                  // wider than 12:9: no shrink
        {1080, 3240, 4, 0.76f, -0.8f},                                 // a = 18, held at 8
    };
    for (const auto& c : cases) {
        const auto sizing = GoalContainerSize::Measure(c.width, c.height, c.goals);
        EXPECT_NEAR(sizing.scale, c.scale, 1e-5f) << c.width << "x" << c.height << " " << c.goals;
        EXPECT_NEAR(sizing.spacing, c.spacing, 1e-4f) << c.width << "x" << c.height << " " << c.goals;
    }
}

// Each kind of bar appears only when its switch is on and the screen errs in its direction;
// otherwise the viewport is the full screen.
TEST(AspectUtilityViewport, BarsOnlyWhereTheScreenLeavesTheFixedAspect) {
    struct Case {
        float aspect;
        bool letterBox, pillarBox;
        Engine::Rect viewport;
    };
    // At aspect 0.4 against 0.45 the height shrinks to 0.4 / 0.45 = 0.8889, with the rest split
    // evenly above and below. At 0.5625 the width shrinks to 0.45 / 0.5625 = 0.8, leaving 0.1 on
    // each side.
    const Case cases[] = {
        {0.4f, true, false, {0, (1 - 0.4f / 0.45f) / 2, 1, 0.4f / 0.45f}},
        {0.45f, true, false, {0, 0, 1, 1}},
        {0.5625f, true, false, {0, 0, 1, 1}},
        {0.5625f, true, true, {0.1f, 0, 0.8f, 1}},
        {0.4f, false, true, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const Engine::Rect rect = AspectUtility::Viewport(c.aspect, 0.45f, c.letterBox, c.pillarBox);
        EXPECT_NEAR(rect.x, c.viewport.x, 1e-6f) << c.aspect;
        EXPECT_NEAR(rect.y, c.viewport.y, 1e-6f) << c.aspect;
        EXPECT_NEAR(rect.width, c.viewport.width, 1e-6f) << c.aspect;
        EXPECT_NEAR(rect.height, c.viewport.height, 1e-6f) << c.aspect;
    }
    EXPECT_NEAR(AspectUtility::Viewport(0.4f, 0.45f, true, false).height, 0.8889f, 1e-4f);
}

// 1080 / 2700 is 0.4, which gives the letterboxed rectangle as soon as the component is added.
// 1080 / 1920 is 0.5625, wider than the target, and the component's default settings then add no
// side bars.
TEST_F(ViewComponentsTest, TheCameraKeepsItsAspectAcrossScreenResizes) {
    Engine::Screen::SetResolution(1080, 2700);
    const auto object = Engine::GameObject::Create("Camera");
    const auto camera = object->AddComponent<Engine::Camera>();
    object->AddComponent<AspectUtility>();
    EXPECT_NEAR(camera->rect().height, 0.8889f, 1e-4f);
    EXPECT_NEAR(camera->rect().y, 0.0556f, 1e-4f);
    Resize(1080, 1920);
    EXPECT_EQ(camera->rect(), (Engine::Rect{0, 0, 1, 1}));
}

/// Counts how often its object is shown.
class ShowCounter : public Engine::Behaviour {
public:
    ShowCounter() : Engine::Behaviour(false) {}
    int shown = 0;

protected:
    // Runs on every change from hidden to shown, so a message that left the body active throughout
    // would not raise the count.
    void OnEnable() override { ++shown; }
};

TEST_F(ViewComponentsTest, TheToastShowsEachMessageAndRestartsItsClip) {
    const auto root = Engine::GameObject::CreateWithRectTransform("Toast");
    root->AddComponent<WarningToast>();
    auto toast = WarningToast::Instance();
    ASSERT_TRUE(toast);
    const auto body = Engine::GameObject::CreateWithRectTransform("Body");
    body->transform()->SetParent(root->transform(), false);
    body->AddComponent<Engine::UI::Label>();
    const auto format = body->AddComponent<Korvane::UI::LabelFormat>();
    const auto counter = body->AddComponent<ShowCounter>();
    // The paths are relative to the toast's own object, where Body is a direct child.
    toast->goToast.SetPath("Body");
    toast->labelFormat.SetPath("Body");

    toast->ShowToast("Name taken");
    EXPECT_EQ(format->GetText(), "Name taken");
    toast->ShowToast("Try again later");
    EXPECT_EQ(format->GetText(), "Try again later");
    EXPECT_TRUE(body->activeSelf());
    // One for creation and one for each of the two messages. The second message finds the body
    // already active, so the toast must hide it and show it again to restart it.
    EXPECT_EQ(counter->shown, 3) << "shown at creation, then again for each message";

    // Lets go of the test's own handle first, so it cannot be what keeps the toast alive after the
    // scene is cleared.
    toast.reset();
    Engine::Scene::Clear();
    EXPECT_FALSE(WarningToast::Instance()) << "the toast is gone with its object";
}

} // namespace
