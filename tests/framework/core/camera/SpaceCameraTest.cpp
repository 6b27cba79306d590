/*
 * Drives a two-dimensional space camera through movement, zoom, edges, following and picture
 * taking, and compares the results with worked numbers. Most tests take a camera from the
 * fixture's AddCamera, which leaves it with a body and an engine camera, and Frame then advances
 * time so that the follow routine can run. One test makes a camera on its own, without an engine
 * camera. View sizes are half extents, measured from the centre to an edge.
 */
#include "framework/core/camera/SpaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/framework/core/CameraFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace SpaceTest {
namespace {

using Engine::Vector2;
using Korvane::Spaces::SpaceCamera;
using Korvane::Spaces::SpacePhysicalItem;

class SpaceCameraTest : public CameraFixture {};

TEST_F(SpaceCameraTest, JoiningEmitsTheBodyAndItsEngineCamera) {
    auto camera = AddCamera();
    ASSERT_TRUE(camera->body);
    ASSERT_TRUE(camera->camera);
    EXPECT_EQ(camera->camera->gameObject(), camera->body->gameObject());
    EXPECT_EQ(camera->viewSizeVertical(), 5);
}

TEST_F(SpaceCameraTest, PositionAndZoomRaiseTheirEventsOnlyForChanges) {
    auto camera = AddCamera();
    std::vector<Vector2> moves;
    std::vector<float> zooms;
    camera->onMove.Add([&](Vector2 value) { moves.push_back(value); });
    camera->onZoom.Add([&](float value) { zooms.push_back(value); });

    camera->position({0, 0});
    camera->position({2, 3});
    // The y differs from 3 by about a millionth and still no second event is expected, so
    // positions are compared with a tolerance.
    camera->position({2, 3.000001f});
    EXPECT_EQ(moves, (std::vector<Vector2>{{2, 3}}));
    EXPECT_EQ(camera->camera->transform()->localPosition(), (Engine::Vector3{2, 3, 0}));

    EXPECT_FALSE(camera->Zoom(5)) << "already the view size";
    EXPECT_TRUE(camera->Zoom(7));
    camera->enabled(false);
    EXPECT_FALSE(camera->Zoom(9)) << "a disabled camera does not zoom";
    EXPECT_EQ(zooms, (std::vector<float>{7}));
    EXPECT_EQ(camera->viewSizeVertical(), 7);
}

TEST_F(SpaceCameraTest, HorizontalViewSizeFollowsTheAspectAndEdgesMoveTheCamera) {
    // A screen of 1000 by 2000 has an aspect of 0.5: a vertical size of 10 gives 5 across, and
    // asking for 4 across gives 4 / 0.5 = 8 vertically.
    Engine::Screen::SetResolution(1000, 2000);
    auto camera = AddCamera();
    camera->Zoom(10);
    EXPECT_EQ(camera->viewSizeHorizontal(), 5);
    camera->viewSizeHorizontal(4);
    EXPECT_EQ(camera->viewSizeVertical(), 8);
    camera->viewSizeHorizontal(5);
    EXPECT_EQ(camera->viewSizeVertical(), 10);

    // With half sizes 5 and 10 around (1, 2), the left edge is 1 - 5 = -4 and the top is 2 + 10 =
    // 12. Setting an edge moves the camera and keeps its size: bottom at 0 puts y at 10, right at
    // 0 puts x at -5.
    camera->position({1, 2});
    EXPECT_EQ(camera->Left(), -4);
    EXPECT_EQ(camera->Top(), 12);
    camera->Bottom(0);
    EXPECT_EQ(camera->position(), (Vector2{1, 10}));
    camera->Right(0);
    EXPECT_EQ(camera->position(), (Vector2{-5, 10}));
    camera->Top(0);
    camera->Left(0);
    EXPECT_EQ(camera->position(), (Vector2{5, -10}));
}

TEST(SpaceCameraAlone, WithoutAnEngineCameraViewSizesReadOneAndSettingDoesNothing) {
    auto camera = std::make_shared<SpaceCamera>();
    EXPECT_EQ(camera->viewSizeVertical(), 1);
    EXPECT_EQ(camera->viewSizeHorizontal(), 1);
    camera->viewSizeVertical(4);
    EXPECT_EQ(camera->viewSizeVertical(), 1);
    EXPECT_FALSE(camera->Zoom(3));
}

TEST_F(SpaceCameraTest, TheDiscretorRoundsHalvesToEven) {
    auto camera = AddCamera();
    camera->Zoom(10);
    const SpaceCamera::Discretor discretor = camera->GetDiscretor();
    EXPECT_EQ(discretor.scaledPeriod(), 1);
    // The period is divided by the value, rounded and divided back: 1 / 0.3 is about 3.33, which
    // rounds to 3 and gives 1/3.
    EXPECT_FLOAT_EQ(discretor.GetValue(0.3f), 1.0f / 3);
    EXPECT_EQ(discretor.GetValue(0.4f), 0.5f) << "2.5 rounds to 2";
}

TEST_F(SpaceCameraTest, FollowingClosesTheGapOutsideTheDeadZone) {
    space->time->MaxDelta = 1;
    auto camera = AddCamera();
    auto followed = std::make_shared<SpacePhysicalItem>();
    space->AddItem(followed);
    camera->target = followed;
    Frame(0.1f); // the follow routine waits its first frame
    followed->position({1.2f, 0});
    Frame(0.1f);
    EXPECT_NEAR(camera->position().x, 0.3f, 1e-6f);
    EXPECT_EQ(camera->position().y, 0);

    const Vector2 rest = camera->position();
    followed->position({rest.x + 0.1f, 0});
    Frame(0.1f);
    EXPECT_EQ(camera->position(), rest) << "inside the backlash";

    // Without smoothing the same gap of 0.1 is closed in one frame, and the offset of -1 puts y at
    // 0 - (-1) = 1.
    camera->smooth = 0;
    camera->offset = {0, -1};
    Frame(0.1f);
    EXPECT_EQ(camera->position(), (Vector2{rest.x + 0.1f, 1})) << "snaps to target - offset";
}

TEST_F(SpaceCameraTest, TakePictureRendersTheViewIntoAnOpaqueTexture) {
    auto camera = AddCamera();
    // The half-transparent background must come out with alpha 255 and with its red still at 255,
    // not halved.
    camera->camera->SetBackgroundColor({1, 0, 0, 0.5f});
    const auto picture = camera->TakePicture(8, 4);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 8);
    EXPECT_EQ(picture->height(), 4);
    EXPECT_EQ(picture->GetPixel(3, 2).r, 255);
    EXPECT_EQ(picture->GetPixel(3, 2).a, 255);
    EXPECT_FALSE(camera->camera->targetTexture()) << "the camera draws on the screen again";
}

} // namespace
} // namespace SpaceTest
