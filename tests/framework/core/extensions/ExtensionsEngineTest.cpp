/*
 * Checks the vector, rectangle, scene and timing helpers against small worked values. Pure
 * geometry is compared directly, while the scene tests build object trees and run a player-loop
 * frame where destruction is deferred. Screen, application and scene state is global, so tests
 * that change it put it back for those that follow. Time comes from a manual clock where the
 * interval matters; only the background-worker test runs on real threads and real time.
 */
#include "framework/core/extensions/ExtensionsEngine.h"
#include "engine/display/Screen.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/extensions/EngineUtils.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/values/EngineMath.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <future>
#include <thread>

namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Korvane::EngineMath;
using Korvane::Extensions::ExtensionsEngine;
using Korvane::Utilities::DeviceType;
using Korvane::Utilities::EngineUtils;

TEST(ExtensionsEngineTest, VectorHelpers) {
    // A zero vector has no direction, so normalising or resizing it gives zero back instead of
    // dividing by its length.
    EXPECT_EQ(ExtensionsEngine::FastNormalized(Vector2{}), Vector2{});
    EXPECT_EQ(ExtensionsEngine::FastNormalized(Vector3{}), Vector3{});
    EXPECT_EQ(ExtensionsEngine::WithMagnitude(Vector2{}, 3), Vector2{});
    EXPECT_EQ(ExtensionsEngine::FastNormalized(Vector2{3, 4}), (Vector2{0.6f, 0.8f}));
    EXPECT_EQ(ExtensionsEngine::ChangeMagnitude({3, 4}, [](float length) { return length * 2; }), (Vector2{6, 8}));
    EXPECT_EQ(ExtensionsEngine::Scale(Vector3{1, 2, 3}, 2, 3, 4), (Vector3{2, 6, 12}));
    EXPECT_EQ(ExtensionsEngine::Divide(Vector2{4, 9}, Vector2{2, 3}), (Vector2{2, 3}));
    EXPECT_EQ(ExtensionsEngine::ChangeZ(Vector3{1, 2, 3}, 7), (Vector3{1, 2, 7}));
    EXPECT_TRUE(ExtensionsEngine::IsEmpty(Vector3{}));
    EXPECT_FALSE(ExtensionsEngine::IsEmpty(Vector2{0, -0.5f}));
    // With a flag, true turns the vector a quarter clockwise and false a quarter counterclockwise.
    // With a second vector, the result is the perpendicular on that vector's side.
    EXPECT_EQ(ExtensionsEngine::Perpendicular({1, 2}, true), (Vector2{2, -1}));
    EXPECT_EQ(ExtensionsEngine::Perpendicular({1, 2}, false), (Vector2{-2, 1}));
    EXPECT_EQ(ExtensionsEngine::Perpendicular(Vector2{1, 0}, Vector2{0, 1}), (Vector2{0, 1}));
    EXPECT_EQ(ExtensionsEngine::Perpendicular(Vector2{1, 0}, Vector2{0, -1}), (Vector2{0, -1}));
}

TEST(ExtensionsEngineTest, AnglesFromTheRightAxis) {
    // The flag decides how vectors below the axis are measured: without it (0, -1) is 90 degrees
    // from the axis, with it the angle runs on round the circle to 270. Likewise (-1, -1) is 135
    // degrees away and reads as 225. The zero vector reads as 0.
    struct Case {
        Vector2 v;
        bool negative;
        float degrees;
    };
    const Case cases[] = {{{0, -1}, false, 90},  {{0, -1}, true, 270},  {{0, 0}, true, 0}, {{1, 1}, false, 45},
                          {{-1, 0}, false, 180}, {{-1, -1}, true, 225}, {{2, 0}, true, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(ExtensionsEngine::Angle(c.v, c.negative), c.degrees, 1e-4) << c.v.x << "," << c.v.y;
}

TEST(ExtensionsEngineTest, MagnitudeComparisonsAndClamps) {
    // At a limit of 0 the zero vector counts as greater, whereas a length of exactly 5 against a
    // limit of 5 counts as less and not as greater.
    EXPECT_TRUE(EngineUtils::MagnitudeIsGreaterThan(Vector2{}, 0));
    EXPECT_TRUE(EngineUtils::MagnitudeIsGreaterThan(Vector2{1, 1}, -1));
    // Negative limits need their own handling if squares are compared: -1 squared is 1, and the
    // zero vector would then pass as shorter.
    EXPECT_FALSE(EngineUtils::MagnitudeIsLessThan(Vector2{}, -1));
    EXPECT_TRUE(EngineUtils::MagnitudeIsLessThan(Vector2{3, 4}, 5));
    EXPECT_FALSE(EngineUtils::MagnitudeIsGreaterThan(Vector2{3, 4}, 5));
    EXPECT_FALSE(EngineUtils::MagnitudeIsLessThan(Vector2{3, 4}, 4.99f));
    EXPECT_FALSE(EngineUtils::MagnitudeIsLessThan(Vector2{2, 0}, Vector2{0, 3}));
    EXPECT_TRUE(EngineUtils::MagnitudeIsGreaterThan(Vector2{2, 0}, Vector2{0, 3}));
    EXPECT_TRUE(EngineUtils::MagnitudeIsLessThan(Vector2{1, 1}, Vector2{2, 2}));

    // The lengths are 0.5, 5 and 50: below the range, on its upper limit and above it. Swapped
    // limits must give the same result.
    for (const Vector2 v : {Vector2{0.3f, 0.4f}, Vector2{3, 4}, Vector2{30, 40}}) {
        EXPECT_EQ(ExtensionsEngine::ClampMagnitude(v, 5, 1), ExtensionsEngine::ClampMagnitude(v, 1, 5));
        const float length = ExtensionsEngine::FastMagnitude(ExtensionsEngine::ClampMagnitude(v, 1, 5));
        EXPECT_NEAR(length, std::min(5.0f, std::max(1.0f, ExtensionsEngine::FastMagnitude(v))), 1e-5);
    }
    // The square of FLT_MAX overflows a float. The vector must come back exactly as it was, not
    // rescaled by an infinite limit.
    EXPECT_EQ(ExtensionsEngine::ClampMagnitude({30, 40}, 0, FLT_MAX), (Vector2{30, 40}));
}

TEST(ExtensionsEngineTest, RectanglesAndMotion) {
    // The centre (2, 1) stays put: a width of 2 starts at 1 and a height of 4 starts at -1.
    EXPECT_EQ(ExtensionsEngine::Resize(Rect{0, 0, 4, 2}, 2, 4), (Rect{1, -1, 2, 4}));
    // The growth is the total for each dimension, so half of it goes to either side.
    EXPECT_EQ(ExtensionsEngine::GrowSize(Rect{0, 0, 4, 2}, 2), (Rect{-1, -1, 6, 4}));
    // A fraction above 1 is clamped, so the result stops at the target.
    EXPECT_EQ(EngineUtils::Lerp(Rect{0, 0, 2, 2}, Rect{10, 10, 4, 4}, 2), (Rect{10, 10, 4, 4}));
    EXPECT_EQ(EngineUtils::Lerp(Rect{0, 0, 2, 2}, Rect{10, 10, 4, 4}, 0.5f), (Rect{5, 5, 3, 3}));
    // The step is measured on the position. Five of ten units is half the way, so the size also
    // goes halfway, from 2 to 7 in width.
    EXPECT_EQ(EngineUtils::MoveTowards(Rect{0, 0, 2, 2}, Rect{10, 0, 12, 2}, 5), (Rect{5, 0, 7, 2}));
    // With no distance left to travel there is no fraction to share, and the size takes its target
    // at once, however small the step.
    EXPECT_EQ(EngineUtils::MoveTowards(Rect{1, 1, 2, 2}, Rect{1, 1, 8, 8}, 0.1f), (Rect{1, 1, 8, 8}));

    EXPECT_EQ(EngineMath::Abs({-1, 2}), (Vector2{1, 2}));
    EXPECT_EQ(EngineMath::MoveTowards({0, 0}, {10, 0}, 3), (Vector2{3, 0}));
    EXPECT_EQ(EngineMath::MoveTowards({0, 0}, {1, 0}, 3), (Vector2{1, 0}));
    // The reserve is passed by reference and pays for the distance covered. The first leg costs 3
    // and leaves 2, which carries the second leg two units towards its end and runs out there.
    float reserve = 5;
    Vector2 at = EngineMath::MoveByPath({0, 0}, {3, 0}, reserve);
    EXPECT_EQ(at, (Vector2{3, 0}));
    EXPECT_EQ(reserve, 2);
    at = EngineMath::MoveByPath(at, {3, 10}, reserve);
    EXPECT_EQ(at, (Vector2{3, 2}));
    EXPECT_EQ(reserve, 0);
}

// AB is the union of A and B, which lets the text test cover a named combination as well as single
// bits.
enum class Flags { None = 0, A = 1, B = 2, C = 4, AB = 3 };

TEST(ExtensionsEngineTest, FlagTextNumericTypesAndDevices) {
    const auto declared = {std::pair{Flags::None, std::string_view("None")}, std::pair{Flags::A, std::string_view("A")},
                           std::pair{Flags::B, std::string_view("B")}, std::pair{Flags::C, std::string_view("C")},
                           std::pair{Flags::AB, std::string_view("AB")}};
    // A declared name is listed when all its bits are in the value. Zero has no bits to miss, so
    // "None" appears even beside set flags, and 3 yields A, B and AB together.
    EXPECT_EQ(EngineUtils::ToText(Flags::AB, declared), "None|A|B|AB");
    EXPECT_EQ(EngineUtils::ToText(Flags::C, declared), "None|C");
    EXPECT_TRUE(EngineUtils::IsNumericType(typeid(std::uint8_t)));
    EXPECT_TRUE(EngineUtils::IsNumericType(typeid(double)));
    // Although bool is an arithmetic type in C++, it does not count as numeric here.
    EXPECT_FALSE(EngineUtils::IsNumericType(typeid(bool)));
    EXPECT_FALSE(EngineUtils::IsNumericType(typeid(std::string)));
    EXPECT_EQ(EngineUtils::ForEachCollection<int>({{1, 2}, {}, {3}}), (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(EngineUtils::DebugRun(nullptr), std::invalid_argument);

    // Screen and platform settings outlive a test, so they are reset before the first reading and
    // again at the end.
    Engine::Application::Reset();
    Engine::Screen::Reset();
    EXPECT_EQ(EngineUtils::GetDeviceType(), DeviceType::Desktop);
    Engine::Application::SetMobilePlatform(true);
    // Both mobile cases differ only in resolution and density. This one has a diagonal of about
    // 2203 pixels, or 5.5 inches at 400 dpi; the tablet below has 2560 pixels, or 12.8 inches at
    // 200 dpi.
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Screen::SetDpi(400);
    EXPECT_EQ(EngineUtils::GetDeviceType(), DeviceType::Phone);
    Engine::Screen::SetResolution(1536, 2048);
    Engine::Screen::SetDpi(200);
    EXPECT_EQ(EngineUtils::GetDeviceType(), DeviceType::Tablet);
    Engine::Application::Reset();
    Engine::Screen::Reset();
}

// Gives each scene test an empty scene and empties it again afterwards, so objects left by one
// test are not found by another.
class ExtensionsEngineSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Scene::Clear(); }
    void TearDown() override { Engine::Scene::Clear(); }
    // Creates an object and hangs it under the parent's transform. Children keep the order of
    // these calls, which the walks below rely on.
    static std::shared_ptr<GameObject> Child(const std::string& name, const std::shared_ptr<GameObject>& parent) {
        auto child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
};

TEST_F(ExtensionsEngineSceneTest, ChildWalksAndSearches) {
    const auto root = GameObject::Create("root");
    const auto a = Child("a", root);
    const auto b = Child("b", a);
    const auto c = Child("c", root);
    const auto deepB = Child("b", c);
    // Joins the names in walking order, so one string checks both membership and order.
    const auto names = [](const auto& transforms) {
        std::string text;
        for (const auto& transform : transforms) text += transform->gameObject()->name();
        return text;
    };
    EXPECT_EQ(names(ExtensionsEngine::AllChild(*root->transform(), false)), "ac");
    // The deep walk goes down before it goes across: a, its child b, then c and its child b.
    EXPECT_EQ(names(ExtensionsEngine::AllChild(*root->transform(), true)), "abcb");
    EXPECT_EQ(names(ExtensionsEngine::AndAllChild(root->transform(), true)), "rootabcb");
    // Two objects are named "b"; the search returns the one under a, which the deep walk meets
    // first.
    EXPECT_EQ(ExtensionsEngine::GetChildByName(*root->transform(), "b"), b->transform());
    EXPECT_EQ(ExtensionsEngine::GetChildByPath(*root->transform(), "a/b"), b->transform());
    // Empty path parts are skipped, and a backslash separates like a slash.
    EXPECT_EQ(ExtensionsEngine::GetChildByPath(*root->transform(), "c//b"), deepB->transform());
    EXPECT_EQ(ExtensionsEngine::GetChildByPath(*root->transform(), "c\\b"), deepB->transform());
    EXPECT_FALSE(ExtensionsEngine::GetChildByPath(*root->transform(), "a/x"));

    // With true the children are gone when the call returns. With false they go during a frame, so
    // the check below needs RunFrame first. The b under a is destroyed along with its parent.
    ExtensionsEngine::DestroyChilds(*c->transform(), true);
    EXPECT_EQ(c->transform()->childCount(), 0);
    ExtensionsEngine::DestroyChilds(*root->transform(), false);
    Engine::PlayerLoop::RunFrame(0.016f);
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_FALSE(b->IsAlive());
}

TEST_F(ExtensionsEngineSceneTest, ComponentSetUpAndDestruction) {
    const auto root = GameObject::Create("root");
    const auto hidden = Child("hidden", root);
    // The child is switched off to show that the child search also looks at inactive objects.
    hidden->SetActive(false);
    const auto canvas = hidden->AddComponent<Engine::Canvas>();
    std::shared_ptr<Engine::Canvas> found;
    // This looks on the object itself only, so the canvas on its child is not found.
    EXPECT_FALSE(ExtensionsEngine::SetupComponent(root, found));
    EXPECT_TRUE(ExtensionsEngine::SetupChildComponent(root, found));
    EXPECT_EQ(found, canvas);
    // A failed search clears the output, so the canvas found before does not linger in it.
    EXPECT_FALSE(ExtensionsEngine::SetupParentComponent(root, found));
    EXPECT_FALSE(found);
    EXPECT_FALSE(ExtensionsEngine::SetupComponent(std::shared_ptr<GameObject>(), found));
    const auto added = ExtensionsEngine::GetOrAddComponent<Engine::Canvas>(root);
    // Starting from a component, the lookup goes to its object and returns the canvas already
    // there instead of adding a second one.
    EXPECT_EQ(ExtensionsEngine::GetOrAddComponent<Engine::Canvas>(std::static_pointer_cast<Engine::Component>(added)),
              added);
    EXPECT_FALSE(ExtensionsEngine::GetOrAddComponent<Engine::Canvas>(std::shared_ptr<GameObject>()));

    // Destroying a transform takes its whole object along, whereas destroying another component
    // removes just that one. The root therefore lives on without its canvas.
    ExtensionsEngine::Destroy(std::static_pointer_cast<Engine::Component>(hidden->transform()));
    ExtensionsEngine::Destroy(std::static_pointer_cast<Engine::Component>(added));
    Engine::PlayerLoop::RunFrame(0.016f);
    EXPECT_FALSE(hidden->IsAlive());
    EXPECT_TRUE(root->IsAlive());
    EXPECT_FALSE(root->GetComponent<Engine::Canvas>());

    Engine::Signal<> event;
    int first = 0, second = 0;
    event.Add([&] { ++first; });
    // The new listener replaces those already there, so the first counter stays at 0. A null
    // listener only empties the list, and the second Raise reaches nobody.
    ExtensionsEngine::SetSingleListner(event, [&] { ++second; });
    event.Raise();
    ExtensionsEngine::SetSingleListner(event, nullptr);
    event.Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ExtensionsEngineSceneTest, ElementRectanglesInWorldCanvasAndCameraSpace) {
    const auto canvasObject = GameObject::CreateWithRectTransform("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    const auto canvas = EngineUtils::rect(canvasObject->transform());
    canvas->SetSizeDelta({200, 100});
    const auto element = GameObject::CreateWithRectTransform("Element");
    const auto rect = EngineUtils::rect(element->transform());
    rect->SetParent(canvas, false);
    rect->SetSizeDelta({50, 20});
    rect->SetAnchoredPosition({25, 10});
    // The element is centred on (25, 10), so half its 50 by 20 size puts the lower corner at the
    // origin.
    EXPECT_EQ(ExtensionsEngine::GetWorldRect(*rect), (Rect{0, 0, 50, 20}));
    const Rect screen = ExtensionsEngine::GetScreenRect(*rect);
    // Screen rectangles are fractions of the canvas. The canvas starts at (-100, -50), so the
    // element's corner lies 100 of 200 and 50 of 100 along, and its size is 50/200 by 20/100.
    EXPECT_FLOAT_EQ(screen.x, 0.5f);
    EXPECT_FLOAT_EQ(screen.y, 0.5f);
    EXPECT_FLOAT_EQ(screen.width, 0.25f);
    EXPECT_FLOAT_EQ(screen.height, 0.2f);
    ExtensionsEngine::SetRelPosition(*rect, 1, 0);
    // Relative (1, 0) is the right lower corner of the parent, which is (100, -50) when measured
    // from its centre.
    EXPECT_EQ(rect->localPosition(), (Vector3{100, -50, 0}));
    ExtensionsEngine::Maximize(*rect);
    EXPECT_EQ(rect->rect(), (Rect{-100, -50, 200, 100}));
    EXPECT_EQ(rect->localPosition(), (Vector3{0, 0, 0}));

    Engine::Screen::SetResolution(200, 100);
    const auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({1, 2, -10});
    const auto camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5);
    // The half height of 5 gives a view 10 high, and the 2:1 screen makes it 20 wide. Centred on
    // the camera at (1, 2) it starts at (-9, -3). The element covers all of it only because
    // Maximize ran before.
    EXPECT_EQ(ExtensionsEngine::GetCameraRect(*rect, *camera), (Rect{-9, -3, 20, 10}));
    const auto orphan = GameObject::CreateWithRectTransform("Orphan");
    // Without a canvas above it there is nothing to measure against, and the result is an empty
    // rectangle.
    EXPECT_EQ(ExtensionsEngine::GetScreenRect(*EngineUtils::rect(orphan->transform())), Rect{});
    Engine::Screen::Reset();
}

} // namespace

namespace {

using Korvane::Utilities::Asix3D;

TEST(ExtensionsEngineTest, PlanesRotationAndRangeClamps) {
    const Vector3 v{1, 2, 3};
    // Pairs a plane and axis order with the flat vector expected from (1, 2, 3); the inverse flag
    // swaps the two kept coordinates.
    struct Case {
        Asix3D plane;
        bool inverse;
        Vector2 flat;
    };
    const Case cases[] = {{Asix3D::XY, false, {1, 2}}, {Asix3D::XZ, false, {1, 3}}, {Asix3D::YZ, false, {2, 3}},
                          {Asix3D::XY, true, {2, 1}},  {Asix3D::XZ, true, {3, 1}},  {Asix3D::YZ, true, {3, 2}}};
    // The coordinate each plane loses, in the order of the cases: z for XY, y for XZ, x for YZ.
    // Handing it back to To3D must rebuild the original vector, so the two tables have to stay in
    // step.
    const float dropped[] = {3, 2, 1, 3, 2, 1};
    int index = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionsEngine::To2D(v, c.plane, c.inverse), c.flat);
        EXPECT_EQ(ExtensionsEngine::To3D(c.flat, dropped[index++], c.plane, c.inverse), v);
    }
    // A value outside the enum gives a zero vector in both directions.
    EXPECT_EQ(ExtensionsEngine::To2D(v, static_cast<Asix3D>(7)), Vector2{});
    EXPECT_EQ(ExtensionsEngine::To3D({1, 2}, 3, static_cast<Asix3D>(7)), Vector3{});

    // Positive angles turn counterclockwise. The tolerance is needed because the cosine of 90
    // degrees is not exactly 0 in floating point.
    const Vector2 turned = ExtensionsEngine::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
    EXPECT_EQ(ExtensionsEngine::Rotate({0.3f, 0.7f}, 0), (Vector2{0.3f, 0.7f}));
    EXPECT_EQ(ExtensionsEngine::ClampMagnitude({30, 40}, Korvane::Utilities::FloatRange(1, 5)), (Vector2{3, 4}));
    EXPECT_EQ(ExtensionsEngine::ClampMagnitude({0.3f, 0.4f}, Korvane::Utilities::FloatRange(1, 5)),
              (Vector2{0.6f, 0.8f}));
}

TEST(EngineUtilsTest, FrameGateOpensOncePerThirtiethOfASecond) {
    Engine::ManualWallClock clock;
    clock.AdvanceSeconds(100);
    EXPECT_TRUE(EngineUtils::GetFrameAccess());
    EXPECT_FALSE(EngineUtils::GetFrameAccess());
    // A thirtieth of a second is about 0.033, so 0.02 is too early and 0.04 is late enough. The
    // refused call must not restart the interval, or the last one would be refused too.
    clock.AdvanceSeconds(0.02);
    EXPECT_FALSE(EngineUtils::GetFrameAccess());
    clock.AdvanceSeconds(0.02);
    EXPECT_TRUE(EngineUtils::GetFrameAccess());
}

TEST(EngineUtilsTest, BackgroundActionsAreAwaitedPassByPassAndTheirErrorsLogged) {
    Korvane::Coroutines::CoroutineCore core;
    // Holds the first worker back until the test has made one pass, so that the routine is certain
    // to be unfinished at the first check.
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<bool> ranElsewhere = false;
    const auto caller = std::this_thread::get_id();
    // Listening from the start: the failing worker may be done before the first pass looks at it, and
    // that pass logs its error.
    Engine::LogCapture log;
    const auto routine = core.Run(EngineUtils::ExecuteAsync(
        std::vector<std::function<void()>>{[&, gate] {
                                               gate.wait();
                                               ranElsewhere = std::this_thread::get_id() != caller;
                                           },
                                           [] { throw std::runtime_error("worker failed"); }}));
    core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
    EXPECT_FALSE(routine->IsComplete());
    // Nothing else frees the first worker, so the loop below could only run into its deadline
    // without this.
    release.set_value();
    // The workers are real threads: on a loaded machine they may wait long for a core, so the
    // passes go on until they are done or a generous deadline passes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!routine->IsComplete() && std::chrono::steady_clock::now() < deadline) {
        core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(routine->IsComplete());
    EXPECT_TRUE(ranElsewhere);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "worker failed"));
}

TEST(ExtensionsEngineTest, BreakRestsAnAnimationPlayerAtItsStartAndSamplePosesAFraction) {
    // This test does not use the scene fixture, so it empties the scene itself at both ends.
    Engine::Scene::Clear();
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName("Slide");
    clip->SetLength(2);
    clip->AddCurve("", "position.x",
                   Engine::AnimationCurve({{0, 0, 0, 0, Engine::KeyInterpolation::Linear},
                                           {2, 8, 0, 0, Engine::KeyInterpolation::Linear}}));
    const auto object = Engine::GameObject::Create();
    const auto player = object->AddComponent<Engine::Animation>();
    // Without a clip there is no state to rewind or pose, and both calls throw.
    EXPECT_THROW(ExtensionsEngine::Break(*player), Korvane::NullReferenceException);
    EXPECT_THROW(ExtensionsEngine::Sample(*player, 0.5f), Korvane::NullReferenceException);
    player->SetClip(clip);

    // A quarter of the 2-second clip is 0.5 seconds, where the straight line from 0 to 8 stands at
    // 2. The state is not left enabled after the pose is taken.
    ExtensionsEngine::Sample(*player, 0.25f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 2);
    EXPECT_FALSE(player->GetState("Slide")->enabled);

    // Resting the player switches it off, stops playback and puts the clip's time back to 0.
    ExtensionsEngine::Break(*player);
    EXPECT_FALSE(player->enabled());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->GetState("Slide")->time, 0);
    Engine::Scene::Clear();
}

} // namespace
