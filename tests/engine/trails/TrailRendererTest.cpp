/*
 * Follows a moving object's trail, first as a list of points and then as drawn pixels. Points are
 * taken during Frame(), so each test sets a position and runs a frame before it looks. Spacing and
 * age decide which points remain.
 */
#include "engine/trails/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

namespace {

using namespace Engine;

class TrailRendererTest : public SceneFixture {};

TEST_F(TrailRendererTest, KeepsPointsApartByTheMinimumDistanceAndDropsThemAfterItsTime) {
    const auto object = GameObject::Create("Comet");
    const auto trail = object->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    Frame();
    EXPECT_EQ(trail->positionCount(), 1);
    // 0.2 lies within the minimum distance of 0.5 from the first point, so no point is added.
    object->transform()->SetPosition({0.2f, 0, 0});
    Frame(); // too close to keep
    EXPECT_EQ(trail->positionCount(), 1);
    for (int step = 1; step <= 3; ++step) {
        object->transform()->SetPosition({static_cast<float>(step), 0, 0});
        Frame();
    }
    // The first point at the origin and three steps, each at least 0.5 from the last kept point,
    // make four.
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(trail->GetPosition(3), (Vector3{3, 0, 0}));
    // Standing still, the points age away: 0.5 s is 30 frames.
    for (int frame = 0; frame < 30; ++frame) Frame();
    // One point may remain, since the object itself still stands there.
    EXPECT_LE(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailRendererTest, DrawsAStripFromTheOldestPointToTheObject) {
    const auto target = std::make_shared<RenderTexture>(40, 20);
    const auto camera = GameObject::Create("Camera");
    camera->transform()->SetPosition({0, 0, -10});
    const auto view = camera->AddComponent<Camera>();
    view->SetOrthographicSize(5);
    view->SetBackgroundColor(Color::black());
    view->SetTargetTexture(target);
    const auto object = GameObject::Create("Comet");
    object->transform()->SetPosition({-8, 0, 0});
    const auto trail = object->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 2;
    trail->startColor = trail->endColor = Color::red();
    Frame();
    object->transform()->SetPosition({8, 0, 0});
    // The trail needs a frame at each end, so the strip runs from x = -8 to 8 across the middle of
    // the target.
    Frame();
    view->Render();
    EXPECT_EQ(target->GetPixel(20, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(target->GetPixel(20, 2), (Color32{0, 0, 0, 255}));
}

} // namespace
