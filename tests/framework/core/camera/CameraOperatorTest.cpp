/*
 * Feeds touches into the engine's input and runs frames, then checks what the camera operator
 * makes of them: taps that click, drags that pan and fling, and two-finger gestures that pan, zoom
 * and turn. The operator joins a space, catches its camera and publishes a touch control; its
 * control loop then reads the input frame by frame. Position, velocity and view size pass through
 * an optional limiter, for which two small ones stand in here. Permissions and limiter are mostly
 * set before the operator enters the space.
 */
#include "framework/core/camera/CameraOperator.h"

#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "framework/core/input/ICastable.h"
#include "tests/framework/core/CameraFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace SpaceTest {
namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Korvane::Spaces::CameraOperator;
using Korvane::Spaces::CameraOperatorLimiter;
using Korvane::Spaces::SpaceCamera;

// A clickable slot that counts its clicks.
struct Slot : Korvane::Controls::IClickable {
    explicit Slot(Vector2 at) : at(at) {}
    Vector2 position() const override { return at; }
    // Accepts any click, so position and radius alone decide whether a tap reaches the slot.
    bool IsAvaliableForClick(int) const override { return true; }
    float clickableRadius() const override { return 0.5f; }
    void OnClick(int) override { ++clicks; }
    Vector2 at;
    int clicks = 0;
};

// Keeps the view's centre at x <= 1 and records what the operator asked.
struct WallLimiter : CameraOperatorLimiter {
    // The cropped position is written in both cases; the result tells whether the bound was hit.
    // For example x = 3 gives 1 and true, x = 0.5 stays and gives false.
    bool CropPosition(Vector2 position, Vector2& cropped, Vector2 viewSize, float) override {
        lastViewSize = viewSize;
        cropped = {std::min(position.x, 1.0f), position.y};
        return position.x > 1;
    }
    Vector2 GetOffset(Vector2, Vector2) override { return {0, 0}; }
    float CropZoom(float zoom) override { return std::min(zoom, 8.0f); }
    // Returning the size it was given leaves the zoom with nothing to ease towards.
    float GetZoomTarget(float zoom) override { return zoom; }
    // Half the view width that goes with a half height of 5 on a 1080 by 1920 screen: 5 * 1080 /
    // 1920 = 2.8125.
    void SetupCamera(const std::shared_ptr<SpaceCamera>& camera) override { camera->viewSizeHorizontal(2.8125f); }
    Vector2 lastViewSize;
};

// Pushes the view back towards x = 0 from the right and eases the view size towards 4.
struct SpringLimiter : CameraOperatorLimiter {
    bool CropPosition(Vector2 position, Vector2& cropped, Vector2, float) override {
        cropped = position;
        // Reports no crop at any position, so only the offset below can bring the view back.
        return false;
    }
    // The distance by which the view lies right of zero; on the left there is no offset and so no
    // push.
    Vector2 GetOffset(Vector2 position, Vector2) override { return {std::max(position.x, 0.0f), 0}; }
    float CropZoom(float zoom) override { return zoom; }
    float GetZoomTarget(float) override { return 4; }
    void SetupCamera(const std::shared_ptr<SpaceCamera>&) override {}
};

// A camera and an operator in the space, the control loop past its start-up delay.
class CameraOperatorTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        camera = AddCamera();
        // Created but not yet added, so a test can change permissions or set a limiter before
        // Start.
        cameraOperator = std::make_shared<CameraOperator>();
    }
    void Start() {
        space->AddItem(cameraOperator);
        Frames(15);
    }
    // Runs exactly one frame after the injection. Two-finger tests inject the first finger
    // directly and the second through here, so both arrive in the same frame.
    static void Touch(int finger, TouchPhase phase, Vector2 at, float seconds = frame) {
        Input::InjectTouch(finger, phase, at);
        Frame(seconds);
    }
    // Presses and lifts one finger, moving by the step each frame in between.
    static void Drag(Vector2 from, Vector2 step, int moves) {
        Touch(0, TouchPhase::Began, from);
        for (int index = 1; index <= moves; ++index)
            Touch(0, TouchPhase::Moved, from + step * static_cast<float>(index));
        // The release is one step further on, so the finger travels moves + 1 steps: five moves of
        // 19.2 pixels end 115.2 pixels from the start.
        Touch(0, TouchPhase::Ended, from + step * static_cast<float>(moves + 1));
    }
    std::shared_ptr<Slot> AddSlot(Vector2 at) {
        auto slot = std::make_shared<Slot>(at);
        // The fixture keeps a reference of its own, so a slot lives until the end of the test even
        // if the caller drops the pointer.
        slots.push_back(slot);
        space->clickables.Set(slot);
        return slot;
    }

    // The middle of the screen in pixels, which is the world point (0, 0) while the view is at the
    // origin.
    static constexpr Vector2 centre{540, 960};
    std::shared_ptr<SpaceCamera> camera;
    std::shared_ptr<CameraOperator> cameraOperator;
    std::vector<std::shared_ptr<Slot>> slots;
};

TEST_F(CameraOperatorTest, CatchingTheCameraPublishesTheTouchControl) {
    Start();
    ASSERT_EQ(cameraOperator->camera, camera);
    ASSERT_TRUE(cameraOperator->controls);
    EXPECT_EQ(cameraOperator->controls->controlCamera.lock(), camera->camera);
    EXPECT_EQ(space->context()->GetArgument<Korvane::Controls::TouchControl>(), cameraOperator->controls);
}

TEST_F(CameraOperatorTest, AnOperatorAddedFirstCatchesTheCameraAddedLater) {
    // A second space without a camera, since the fixture's own space already has one.
    auto lateSpace = Space::Create<LevelMapSpace>();
    lateSpace->enabled(true);
    auto first = std::make_shared<CameraOperator>();
    lateSpace->AddItem(first);
    EXPECT_FALSE(first->camera);
    auto lateCamera = std::make_shared<SpaceCamera>();
    lateSpace->AddItem(lateCamera);
    EXPECT_EQ(first->camera, lateCamera);
}

TEST_F(CameraOperatorTest, AnOperatorAddedBeforeTheCameraControlsItsEngineCameraAndItsTapsClick) {
    // Removes the fixture's camera first; otherwise the operator would catch it on being added and
    // the late camera would go untested.
    camera->Kill();
    space->AddItem(cameraOperator);
    EXPECT_FALSE(cameraOperator->camera);
    camera = AddCamera();
    ASSERT_EQ(cameraOperator->camera, camera);
    Frames(15);
    ASSERT_TRUE(camera->camera);
    // The touch control has to point to the engine camera of the new space camera, because the tap
    // below needs it to turn pixels into a world point.
    EXPECT_EQ(cameraOperator->controls->controlCamera.lock(), camera->camera);
    auto under = AddSlot({0, 0});
    Touch(0, TouchPhase::Began, centre);
    Touch(0, TouchPhase::Ended, centre);
    EXPECT_EQ(under->clicks, 1);
}

TEST_F(CameraOperatorTest, AFingerDownAndUpWithinOneFrameClicks) {
    Start();
    auto under = AddSlot({0, 0});
    Input::InjectTouch(0, TouchPhase::Began, centre);
    // Both phases are waiting when the single frame runs, so the tap must be recognised without a
    // frame in which the finger is down.
    Input::InjectTouch(0, TouchPhase::Ended, centre + Vector2{2, 1});
    Frame();
    EXPECT_EQ(under->clicks, 1);
}

TEST_F(CameraOperatorTest, ATapClicksTheOneClickableUnderIt) {
    for (const bool move : {true, false}) {
        cameraOperator->allowToMove = move;
        // The operator enters the space in the first round only; the second reuses it with
        // movement off.
        if (!cameraOperator->space()) Start();
        auto under = AddSlot({0, 0});
        // Three units away with a radius of 0.5, so the tap at the origin misses it.
        auto beside = AddSlot({3, 0});
        Touch(0, TouchPhase::Began, centre);
        Touch(0, TouchPhase::Ended, centre + Vector2{3, 2});
        EXPECT_EQ(under->clicks, 1) << "movement allowed: " << move;
        EXPECT_EQ(beside->clicks, 0);
        // Without the removal the second round would have two slots in the same place under the
        // tap.
        space->clickables.Remove(under);
        space->clickables.Remove(beside);
    }
}

TEST_F(CameraOperatorTest, ALongPressOrALongMoveClicksNothing) {
    Start();
    auto slot = AddSlot({0, 0});
    Touch(0, TouchPhase::Began, centre);
    Touch(0, TouchPhase::Stationary, centre, 0.2f);
    Touch(0, TouchPhase::Ended, centre);
    EXPECT_EQ(slot->clicks, 0) << "held for 0.2 s";

    cameraOperator->allowToMove = false;
    Touch(0, TouchPhase::Began, centre);
    // The limit is 5 % of 1920, which is 96 pixels, so 97 is just beyond it.
    Touch(0, TouchPhase::Ended, centre + Vector2{0, 97});
    EXPECT_EQ(slot->clicks, 0) << "moved more than 5 % of the screen height";

    // Reports every finger as over the UI. The tap that follows is otherwise valid, so the query
    // alone keeps it from clicking.
    Korvane::Controls::TouchControl::SetOverUIQuery([](std::optional<int>) { return true; });
    Touch(0, TouchPhase::Began, centre);
    Touch(0, TouchPhase::Ended, centre);
    EXPECT_EQ(slot->clicks, 0) << "a tap over the UI";
    EXPECT_FALSE(cameraOperator->drag);
}

TEST_F(CameraOperatorTest, AFlingKeepsTheLastSpeedAndStopsWithinASecond) {
    Start();
    // 19.2 pixels are 0.1 world units.
    Drag(centre, {19.2f, 0}, 5);
    // The finger covers 0.1 units in 1/60 s, which is 6 units per second; the expected fling is
    // half of that, turned against the finger. One frame of slowing takes off 3 / 60 = 0.05 and
    // leaves -2.95.
    const Vector2 fling = cameraOperator->velocity();
    EXPECT_NEAR(fling.x, -3 + 0.05f, 1e-4f) << "-3, already slowed in the release frame by 3 units per s²";
    // Five moves and the release make six steps of 0.1, so -0.6, and the release frame adds one
    // slide of -2.95 / 60.
    EXPECT_NEAR(cameraOperator->position().x, -0.6f + fling.x * frame, 1e-4f)
        << "the view followed the finger, then slid once";
    EXPECT_EQ(fling.y, 0);
    // The release frame is the first of the slide; a speed below the engine's tolerance is still.
    int moving = 1;
    // Starting at 3 and losing 3 per second takes 60 frames. The bound of 120 ends the loop even
    // if the view keeps sliding.
    while (cameraOperator->velocity().sqrMagnitude() >= 1e-10f && moving < 120) {
        Frame();
        ++moving;
    }
    EXPECT_EQ(moving, 60) << "stops one second after the release";
    // The frames lose 0.05 each, so the sum is 0.05 * (59 + 58 + ... + 1) / 60 = 0.05 * 1770 / 60
    // = 1.475.
    EXPECT_NEAR(cameraOperator->position().x + 0.6f, -1.475f, 1e-4f) << "2.95 / 60 + 2.9 / 60 + ... + 0.05 / 60";
    const Vector2 rest = cameraOperator->position();
    Frames(5);
    EXPECT_EQ(cameraOperator->position(), rest);
    EXPECT_EQ(camera->position(), cameraOperator->position()) << "the camera follows at every crop";
}

TEST_F(CameraOperatorTest, AReleaseInAFrameWithoutTimeDoesNotFling) {
    Start();
    Touch(0, TouchPhase::Began, centre);
    Touch(0, TouchPhase::Moved, centre + Vector2{19.2f, 0});
    // The release frame lasts zero seconds, so a speed worked out as distance over time would
    // divide by zero; the operator must end with no velocity and a valid position.
    Touch(0, TouchPhase::Ended, centre + Vector2{38.4f, 0}, 0);
    EXPECT_EQ(cameraOperator->velocity(), (Vector2{0, 0}));
    EXPECT_FALSE(std::isnan(cameraOperator->position().x));
}

TEST_F(CameraOperatorTest, APinchFromTwoHundredToOneHundredPixelsDoublesTheViewSize) {
    cameraOperator->allowToMove = false;
    Start();
    Input::InjectTouch(0, TouchPhase::Began, {440, 960});
    Touch(1, TouchPhase::Began, {640, 960});
    // The distance between the fingers and the view size are stored when the gesture begins; later
    // frames are measured against these two.
    EXPECT_EQ(cameraOperator->beginZoom, 200);
    EXPECT_EQ(cameraOperator->beginCameraSize, 5);
    EXPECT_EQ(camera->viewSizeVertical(), 5) << "the gesture's first frame only begins it";
    Input::InjectTouch(0, TouchPhase::Moved, {490, 960});
    Touch(1, TouchPhase::Moved, {590, 960});
    // The view size is the stored one times the old distance over the new: 5 * 200 / 100 = 10.
    EXPECT_EQ(camera->viewSizeVertical(), 10);
    EXPECT_EQ(Korvane::DebugTools::DebugPanel::Find("Scene Zoom", "UI")->Text(), "10");
}

TEST_F(CameraOperatorTest, FingersMeetingOnOnePointChangeNeitherZoomNorPosition) {
    Start();
    Input::InjectTouch(0, TouchPhase::Began, {500, 960});
    Touch(1, TouchPhase::Began, {580, 960});
    // The distance falls from 80 to 0, which would be the divisor of the zoom; the size must stay
    // as it was and no NaN may reach either position.
    Input::InjectTouch(0, TouchPhase::Moved, {540, 960});
    Touch(1, TouchPhase::Moved, {540, 960});
    EXPECT_EQ(camera->viewSizeVertical(), 5);
    EXPECT_FALSE(std::isnan(cameraOperator->position().x));
    EXPECT_FALSE(std::isnan(camera->position().x));
}

TEST_F(CameraOperatorTest, TwoFingersMovingTogetherPanByTheirAverageDelta) {
    cameraOperator->allowToZoom = false;
    cameraOperator->allowToRotate = false;
    Start();
    Input::InjectTouch(0, TouchPhase::Began, {340, 960});
    Touch(1, TouchPhase::Began, {740, 960});
    // Both fingers move 192 pixels up, so their average is 192 pixels too, and their distance
    // stays 400. At 1920 pixels for 10 units that is one unit.
    Input::InjectTouch(0, TouchPhase::Moved, {340, 1152});
    Touch(1, TouchPhase::Moved, {740, 1152});
    EXPECT_NEAR(cameraOperator->position().x, 0, 1e-5f);
    EXPECT_NEAR(cameraOperator->position().y, -1, 1e-5f) << "192 pixels up move the view one unit down";
    EXPECT_EQ(camera->viewSizeVertical(), 5);
}

TEST_F(CameraOperatorTest, TwoFingersTurningRotateTheCameraAndItEasesBackAfterRelease) {
    cameraOperator->allowToZoom = false;
    cameraOperator->allowToMove = false;
    Start();
    Input::InjectTouch(0, TouchPhase::Began, {440, 960});
    Touch(1, TouchPhase::Began, {640, 960});
    // The line from the first finger to the second turns from pointing right to pointing up, 0 to
    // 90 degrees. The difference of -90 is reported as 270. Middle and distance stay the same.
    Input::InjectTouch(0, TouchPhase::Moved, {540, 860});
    Touch(1, TouchPhase::Moved, {540, 1060});
    EXPECT_NEAR(camera->direction(), 270, 1e-3f) << "angle(previous) 0 - angle(current) 90";
    Input::InjectTouch(0, TouchPhase::Ended, {540, 860});
    Touch(1, TouchPhase::Ended, {540, 1060});
    // Twenty frames are a third of a second, enough for the quarter second the return takes.
    Frames(20);
    EXPECT_EQ(camera->direction(), 0) << "back within a quarter of a second";
}

TEST_F(CameraOperatorTest, TheLimiterCropsThePositionAndStopsTheVelocityAlongTheBound) {
    auto limiter = std::make_shared<WallLimiter>();
    // Set before Start, so the limiter is already there when the camera is caught and can set it
    // up.
    cameraOperator->limiter(limiter);
    EXPECT_EQ(limiter->cameraOperator.lock(), cameraOperator);
    Start();
    EXPECT_EQ(limiter->camera(), camera);
    EXPECT_FLOAT_EQ(camera->viewSizeHorizontal(), 2.8125f) << "the limiter set the camera up";
    EXPECT_FLOAT_EQ(camera->viewSizeVertical(), 5);

    cameraOperator->position({3, 0});
    cameraOperator->velocity({2, 1});
    // Called directly without a frame, so no slowing blurs the result. The bound changes x only:
    // that part of the velocity is stopped while y goes on.
    cameraOperator->CropPosition();
    EXPECT_EQ(cameraOperator->velocity(), (Vector2{0, 1}));
    EXPECT_EQ(cameraOperator->position(), (Vector2{1, 0}));
    // The limiter receives the full view size, twice the half sizes of 2.8125 and 5.
    EXPECT_FLOAT_EQ(limiter->lastViewSize.x, 5.625f);
    EXPECT_FLOAT_EQ(limiter->lastViewSize.y, 10);

    // The call succeeds although 20 is beyond the limit, since the size still changes from 5 to 8.
    EXPECT_TRUE(cameraOperator->Zoom(20));
    EXPECT_EQ(camera->viewSizeVertical(), 8) << "the limiter's nearest allowed size";
    cameraOperator->ScrollControl(1);
    EXPECT_EQ(camera->viewSizeVertical(), 8);
    // Scrolling adds to the size: 8 + 1 is cropped back to 8, while 8 - 2 gives 6.
    cameraOperator->ScrollControl(-2);
    EXPECT_EQ(camera->viewSizeVertical(), 6);
}

TEST_F(CameraOperatorTest, OutsideItsPreferredAreaTheViewIsPushedBackAndTheZoomEasesToItsTarget) {
    cameraOperator->limiter(std::make_shared<SpringLimiter>());
    Start();
    // The frames of Start have already begun the easing, so the size lies between its start of 5
    // and its target of 4.
    EXPECT_LT(camera->viewSizeVertical(), 5);
    EXPECT_GT(camera->viewSizeVertical(), 4);
    // At x = 1 the limiter reports an offset of 1; starting from rest, the velocity after one
    // frame shows the push alone.
    cameraOperator->position({1, 0});
    cameraOperator->velocity({0, 0});
    Frame();
    EXPECT_NEAR(cameraOperator->velocity().x, -(10 - 3) * frame, 1e-5f)
        << "towards -(4 - 1) by 10 per second, less 3 per second of slowing";
    EXPECT_LT(cameraOperator->position().x, 1);
    Frames(240);
    EXPECT_NEAR(camera->viewSizeVertical(), 4, 1e-3f);
    EXPECT_LE(cameraOperator->position().x, 0.05f);
}

TEST_F(CameraOperatorTest, WithEveryPermissionOffTheViewStaysButTapsStillClick) {
    cameraOperator->allowToMove = false;
    cameraOperator->allowToZoom = false;
    cameraOperator->allowToRotate = false;
    Start();
    auto slot = AddSlot({0, 0});
    // Eleven steps of 19.2 pixels are 211.2, beyond the 96 that still count as a tap.
    Drag(centre, {19.2f, 0}, 10);
    EXPECT_EQ(slot->clicks, 0) << "a drag is no tap";
    EXPECT_EQ(cameraOperator->position(), (Vector2{0, 0}));
    EXPECT_EQ(cameraOperator->velocity(), (Vector2{0, 0}));
    cameraOperator->ScrollControl(2);
    EXPECT_EQ(camera->viewSizeVertical(), 5);
    Touch(0, TouchPhase::Began, centre);
    Touch(0, TouchPhase::Ended, centre);
    EXPECT_EQ(slot->clicks, 1);

    // Switches control off as a whole, unlike the three permissions above, which leave taps
    // working.
    cameraOperator->allowToControl = false;
    EXPECT_FALSE(cameraOperator->IsControl());
}

TEST_F(CameraOperatorTest, ShowPositionGlidesToThePlaceAndZoomInTheGivenTime) {
    Start();
    space->coroutine->Run(
        cameraOperator->ShowPositionLogic({4, 2}, 7, 0.5f, Korvane::Utilities::EasingFunctions::Easing::Linear));
    // Half a second is 30 frames, so after 29 the view must still be short of its goal. Two more
    // frames end the glide, and position and size are then compared exactly.
    Frames(29);
    EXPECT_LT(cameraOperator->position().x, 4);
    Frames(2);
    EXPECT_EQ(cameraOperator->position(), (Vector2{4, 2}));
    EXPECT_EQ(camera->viewSizeVertical(), 7);
}

} // namespace
} // namespace SpaceTest
