/*
 * Tests how UI objects follow the screen: showing or hiding by orientation flags, choosing a
 * stored rectangle layout, fitting the safe area, and blending a panel between two layouts. The
 * orientation tests set the numbers of a simulated screen, start the watch with Watch, which
 * raises the resize event, and then read the objects back. Listeners that should hear the first
 * event must exist before Watch is called. The lerp tests need no watch and drive the component
 * directly through its time.
 */
#include "framework/ui/UIOrientation.h"

#include "engine/display/Screen.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/App.h"
#include "framework/ui/RectTransformLerp.h"
#include "framework/ui/UISafeArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Screen;
using Engine::Vector2;
using Korvane::Core::App;
using Korvane::UI::UIOrientation;
using Korvane::UI::UIOrientationRect;
using Orientation = Korvane::UI::UIOrientationBase::Orientation;

// These flags combine with |. One pair describes the shape of the screen and the other the class
// of device, so a current orientation such as Portrait | Tablet holds one flag of each pair.
constexpr Orientation Landscape = Orientation::Landscape;
constexpr Orientation Portrait = Orientation::Portrait;
constexpr Orientation Phone = Orientation::Phone;
constexpr Orientation Tablet = Orientation::Tablet;

// A portrait phone screen; the screen watch runs on the global core once Watch is called.
class UIOrientationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Korvane::RegisterCoreTypes();
        Fresh();
    }
    void TearDown() override {
        Fresh();
        Korvane::Behaviour::ResetContext();
        Engine::Debug::SetEchoToStandardError(true);
    }
    // Also called inside a test to run several cases on an untouched screen. It asks for the
    // global coroutine last, after the resets, so a case can go straight on to Watch.
    static void Fresh() {
        Korvane::Coroutines::GlobalCoroutine::Reset();
        App::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Engine::Application::Reset();
        Screen::Reset();
        Korvane::Coroutines::GlobalCoroutine::Instance();
    }
    // A frame here lasts a quarter of a second, so the two frames after a resize give the screen
    // watch half a second to notice it.
    static void Frame() { Engine::PlayerLoop::RunFrame(0.25f); }
    // Starts the screen watch as the end of the launch does; its first step raises the resize event.
    static void Watch() { Korvane::Coroutines::GlobalCoroutine::Run(App::UILogic()); }
    // Platform, density and size are set together to get a tablet: 1600 by 2560 pixels at 320 dots
    // per inch are 5 by 8 inches, about 9.4 across the diagonal.
    static void TabletScreen(int width, int height) {
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        Screen::SetDpi(320);
        Screen::SetResolution(width, height);
    }
    // The horizontal pivot is the marker by which a test recognises the layout that was applied.
    // Rotation and scale are set to neutral values, since applying a layout writes them to the
    // rectangle too.
    static UIOrientationRect::Rect Layout(Orientation orientation, float pivotX) {
        UIOrientationRect::Rect rect;
        rect.orientation = orientation;
        rect.pivot = {pivotX, 0};
        rect.rotation = Engine::Quaternion::identity();
        rect.localScale = {1, 1, 1};
        return rect;
    }
    // The object is inactive while the component is added and filled, so the component is enabled
    // with its layouts already in place and fits the rectangle at that moment. Tests that call
    // Watch first rely on this and read the pivot without running a frame.
    static std::shared_ptr<UIOrientationRect> AddLayouts(std::vector<UIOrientationRect::Rect> rects) {
        const auto object = GameObject::CreateWithRectTransform("Panel");
        object->SetActive(false);
        auto component = object->AddComponent<UIOrientationRect>();
        component->rects = std::move(rects);
        object->SetActive(true);
        return component;
    }
    static float PivotX(const std::shared_ptr<UIOrientationRect>& component) {
        return std::dynamic_pointer_cast<RectTransform>(component->transform())->pivot().x;
    }
};

// The first two answers are read with no watch running, directly after the reset and after the
// change of resolution.
TEST_F(UIOrientationTest, TheCurrentOrientationJoinsShapeAndDeviceClass) {
    EXPECT_EQ(UIOrientation::GetCurrentOrientation(), Portrait | Phone);
    Screen::SetResolution(1000, 1000);
    EXPECT_EQ(UIOrientation::GetCurrentOrientation(), Landscape | Phone) << "a square screen is landscape";
    TabletScreen(1600, 2560);
    Watch();
    EXPECT_EQ(UIOrientation::GetCurrentOrientation(), Portrait | Tablet);
}

TEST_F(UIOrientationTest, AResizeFromPortraitToLandscapeRaisesOnceAndSwitchesTheLayouts) {
    int resizes = 0;
    // Added before Watch, so the event raised by the watch's first step is counted as well.
    App::onScreenResize().Add([&] { ++resizes; });
    const auto panel = AddLayouts({Layout(Portrait | Phone, 0.25f), Layout(Landscape | Phone, 0.75f)});
    const auto object = GameObject::Create("LandscapeOnly");
    object->AddComponent<UIOrientation>()->orientation = Landscape;
    Watch();
    // No frame has run yet: the first step of the watch happens inside the call that starts it.
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(PivotX(panel), 0.25f);
    EXPECT_FALSE(object->activeSelf());

    Screen::SetResolution(1920, 1080);
    Frame();
    Frame();
    // One change of size gives one more event, although two frames have passed.
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(PivotX(panel), 0.75f);
    EXPECT_TRUE(object->activeSelf()) << "a hidden object keeps listening";
}

// The flags are joined by "and". Landscape | Portrait can never hold, because a screen has one
// shape at a time, while None asks for nothing and holds on both screens. Landscape alone ignores
// the device class, so it fails on the portrait tablet and holds on the landscape phone.
TEST_F(UIOrientationTest, AnObjectIsShownOnlyWhenEveryFlagHolds) {
    struct Case {
        Orientation flags;
        bool portraitTablet;
        bool landscapePhone;
    };
    const Case cases[] = {
        {Portrait | Tablet, true, false},
        {Landscape | Portrait, false, false},
        {Orientation::None, true, true},
        {Landscape, false, true},
    };
    for (const Case& item : cases) {
        Fresh();
        const auto object = GameObject::Create("Shown");
        object->AddComponent<UIOrientation>()->orientation = item.flags;
        TabletScreen(1600, 2560);
        Watch();
        EXPECT_EQ(object->activeSelf(), item.portraitTablet) << static_cast<int>(item.flags);
        // Without this second reset the tablet's platform and density would carry over into the
        // phone half of the case.
        Fresh();
        const auto other = GameObject::Create("Shown");
        other->AddComponent<UIOrientation>()->orientation = item.flags;
        Screen::SetResolution(1920, 1080);
        Watch();
        EXPECT_EQ(other->activeSelf(), item.landscapePhone) << static_cast<int>(item.flags);
    }
}

TEST_F(UIOrientationTest, LayoutsNamingBothFlagsWinThenTheFirstSharingOne) {
    TabletScreen(1600, 2560);
    Watch();
    // The screen is Portrait | Tablet. The first layout shares Tablet and the second shares
    // Portrait, so the order in the list decides and 0.1 is applied.
    const auto shared = AddLayouts({Layout(Landscape | Tablet, 0.1f), Layout(Portrait, 0.2f)});
    EXPECT_EQ(PivotX(shared), 0.1f) << "neither names Portrait and Tablet: the first sharing a flag wins";
    // Here the first layout shares Portrait, but the second names both flags and wins in spite of
    // its later place.
    const auto exact = AddLayouts({Layout(Portrait, 0.3f), Layout(Portrait | Tablet, 0.4f)});
    EXPECT_EQ(PivotX(exact), 0.4f);
    for (auto rects : {std::vector<UIOrientationRect::Rect>{Layout(Landscape | Phone, 0.9f)},
                       std::vector<UIOrientationRect::Rect>{}}) {
        // Landscape | Phone has no flag in common with the screen and the other list is empty, so
        // both panels keep the 0.5 pivot they were created with.
        const auto untouched = AddLayouts(rects);
        EXPECT_EQ(PivotX(untouched), 0.5f) << "nothing shares a flag: the rectangle stays";
    }
}

// Each property gets a value of its own, so a layout that mixed up two of them, such as the two
// anchors or the two offsets, would fail. The comparison is exact because the values are copied
// and not computed.
TEST_F(UIOrientationTest, ALayoutWrittenFromARectangleAppliesTheSameValues) {
    const auto source = std::dynamic_pointer_cast<RectTransform>(GameObject::CreateWithRectTransform("A")->transform());
    source->SetPivot({0.1f, 0.2f});
    source->SetAnchorMin({0.3f, 0.4f});
    source->SetAnchorMax({0.6f, 0.7f});
    source->SetOffsetMin({-5, -6});
    source->SetOffsetMax({7, 8});
    source->SetRotation(Engine::Quaternion::Euler(0, 0, 90));
    source->SetLocalScale({2, 3, 1});
    UIOrientationRect::Rect layout;
    layout.Write(*source);
    const auto target = std::dynamic_pointer_cast<RectTransform>(GameObject::CreateWithRectTransform("B")->transform());
    layout.Apply(*target);
    EXPECT_EQ(target->pivot(), source->pivot());
    EXPECT_EQ(target->anchorMin(), source->anchorMin());
    EXPECT_EQ(target->anchorMax(), source->anchorMax());
    EXPECT_EQ(target->offsetMin(), source->offsetMin());
    EXPECT_EQ(target->offsetMax(), source->offsetMax());
    EXPECT_EQ(target->rotation(), source->rotation());
    EXPECT_EQ(target->localScale(), source->localScale());
}

TEST_F(UIOrientationTest, TheSafeAreaPanelCoversTheSafePartAtEveryChange) {
    const auto object = GameObject::CreateWithRectTransform("Safe");
    const auto rect = std::dynamic_pointer_cast<RectTransform>(object->transform());
    // The panel is fitted when the component is added, before any watch runs.
    object->AddComponent<Korvane::UI::UISafeArea>();
    EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0})) << "a full-screen safe area";
    EXPECT_EQ(rect->anchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rect->offsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (Vector2{0, 0}));

    Screen::SetResolution(1000, 2000);
    // The rectangle is x, y, width and height in pixels. On 1000 by 2000 the lower anchor is
    // 100/1000 and 200/2000, or 0.1 and 0.1; the upper one is (100+800)/1000 and (200+1700)/2000,
    // or 0.9 and 0.95.
    Screen::SetSafeArea({100, 200, 800, 1700});
    Watch();
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.1f, 0.1f}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{0.9f, 0.95f}));

    object->SetActive(false);
    // The safe area changes with the size, so a panel that still listened would move its lower
    // anchor.
    Screen::SetSafeArea({});
    Screen::SetResolution(2000, 1000);
    Frame();
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.1f, 0.1f})) << "a disabled panel does not listen";
    object->SetActive(true);
    EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0})) << "enabling fits it at once";
}

// Two layouts and a panel under one parent.
class RectTransformLerpTest : public UIOrientationTest {
protected:
    void SetUp() override {
        UIOrientationTest::SetUp();
        parent = GameObject::CreateWithRectTransform("Parent");
        start = Child("Start");
        end = Child("End");
        start->SetAnchorMin({0, 0});
        end->SetAnchorMin({1, 0.5f});
        start->SetLocalScale({1, 1, 1});
        end->SetLocalScale({3, 1, 1});
        own = Child("Panel");
        lerp = own->gameObject()->AddComponent<Korvane::UI::RectTransformLerp>();
        lerp->rectStart = start;
        lerp->rectEnd = end;
    }
    std::shared_ptr<RectTransform> Child(const char* name) {
        const auto object = GameObject::CreateWithRectTransform(name);
        // All three rectangles need the same parent, since the lerp does nothing when a layout
        // hangs elsewhere.
        object->transform()->SetParent(parent->transform(), false);
        return std::dynamic_pointer_cast<RectTransform>(object->transform());
    }

    std::shared_ptr<GameObject> parent;
    std::shared_ptr<RectTransform> start;
    std::shared_ptr<RectTransform> end;
    std::shared_ptr<RectTransform> own;
    std::shared_ptr<Korvane::UI::RectTransformLerp> lerp;
};

TEST_F(RectTransformLerpTest, TimePlacesThePanelBetweenTheLayoutsAndIsClamped) {
    // Halfway from (0, 0) to (1, 0.5) is (0.5, 0.25), and halfway from scale 1 to scale 3 is 2.
    lerp->Time(0.5f);
    EXPECT_EQ(own->anchorMin(), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(own->localScale(), (Engine::Vector3{2, 1, 1}));
    lerp->Time(1.5f);
    EXPECT_EQ(lerp->Time(), 1);
    EXPECT_EQ(own->anchorMin(), (Vector2{1, 0.5f}));

    // A value that no layout holds shows whether the next call writes to the panel.
    own->SetAnchorMin({9, 9});
    lerp->Time(1);
    EXPECT_EQ(own->anchorMin(), (Vector2{9, 9})) << "the same time does not refresh";
    lerp->Refresh();
    EXPECT_EQ(own->anchorMin(), (Vector2{1, 0.5f}));
}

TEST_F(RectTransformLerpTest, OvershootingCurvesStopAtTheLayouts) {
    using Korvane::Utilities::EasingFunctions;
    lerp->easing = EasingFunctions::Easing::OutElastic;
    // Steps through the curve for a time below 1 whose eased value is above 1. As that time is
    // itself in range, clamping the time cannot explain the result; the eased value has to be
    // limited too.
    float beyond = 0.05f;
    while (EasingFunctions::Evaluate(lerp->easing, beyond) <= 1 && beyond < 1) beyond += 0.05f;
    ASSERT_LT(beyond, 1) << "the curve overshoots somewhere";
    lerp->Time(beyond);
    EXPECT_EQ(own->anchorMin(), (Vector2{1, 0.5f})) << "stops at the end layout instead of passing it";
}

TEST_F(RectTransformLerpTest, LayoutsUnderAnotherParentLeaveThePanelAlone) {
    const auto elsewhere = GameObject::CreateWithRectTransform("Elsewhere");
    end->SetParent(elsewhere->transform(), false);
    lerp->Time(0.5f);
    // The panel was never given an anchor, so (0.5, 0.5) is the value it was created with.
    EXPECT_EQ(own->anchorMin(), (Vector2{0.5f, 0.5f}));
    lerp->rectEnd.reset();
    // A different time from before, so the shortcut for an unchanged time cannot be what leaves
    // the panel alone.
    lerp->Time(0.25f);
    EXPECT_EQ(own->anchorMin(), (Vector2{0.5f, 0.5f}));
}

} // namespace
