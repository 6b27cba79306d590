/*
 * Moves an object frame by frame and checks the points that Trail records behind it. The recorded
 * points are in world space, oldest first, a fixed spacing apart and limited to maxDistance in
 * total. When a KLine2D sits on the same object, Trail passes them to it in the object's space,
 * newest first. A Frame before the first move fixes the starting position.
 */
#include "framework/ui/shapes/Trail.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/shapes/KLine2D.h"

#include "tests/framework/ui/ShapeTesting.h"

namespace {

using namespace Korvane::Shapes;
using Engine::Vector2;

class TrailTest : public ShapeTesting::SceneTest {
protected:
    static float RecordedLength(const Trail& trail) {
        float length = 0;
        // Starting at 1 lets an empty or single-point trail return 0 without reading out of
        // bounds.
        for (std::size_t index = 1; index < trail.points.size(); ++index)
            length += Vector2::Distance(trail.points[index - 1], trail.points[index]);
        return length;
    }
};

TEST_F(TrailTest, AMoveOfOneUnitRecordsPointsASpacingApart) {
    const auto object = Engine::GameObject::Create("Comet");
    object->AddComponent<KLine2D>();
    const auto trail = object->AddComponent<Trail>();
    Frame();
    object->transform()->SetPosition({1, 0, 0});
    Frame();
    // A move of 1 at a spacing of 0.1 records 0, 0.1 and so on up to 0.9. The tip at 1.0 is not
    // among them yet.
    ASSERT_EQ(trail->points.size(), 10u);
    for (std::size_t index = 0; index < 10; ++index)
        ShapeTesting::ExpectNear(trail->points[index], {0.1f * static_cast<float>(index), 0});
    // The line runs from the object back to the oldest point, in the object's space.
    const auto line = object->GetComponent<KLine2D>();
    EXPECT_EQ(line->line.points.front(), (Vector2{0, 0}));
    // The oldest point is still at world x = 0, which seen from the object at x = 1 is -1.
    ShapeTesting::ExpectNear(line->line.points.back(), {-1, 0});
    EXPECT_GT(object->GetComponent<Engine::MeshRenderer>()->mesh()->vertexCount(), 0);
}

TEST_F(TrailTest, TheRecordedTrailNeverOutgrowsItsLength) {
    const auto object = Engine::GameObject::Create("Comet");
    object->AddComponent<KLine2D>();
    const auto trail = object->AddComponent<Trail>();
    trail->maxDistance = 1.5f;
    for (int frame = 0; frame < 40; ++frame) {
        const float t = static_cast<float>(frame) * 0.2f;
        // A curved path with uneven steps makes the trimming work on fractions of a spacing, not
        // just on whole points.
        object->transform()->SetPosition({t, std::sin(t) * 2, 0});
        Frame();
        // The part still within a tenth of the spacing of the object may count short by that tenth.
        EXPECT_LE(RecordedLength(*trail), trail->maxDistance + trail->vertexDistance / 10 + 1e-4f) << frame;
    }
    // Enabling again starts a new trail.
    trail->SetEnabled(false);
    trail->SetEnabled(true);
    // The list is empty straight after enabling, before a Frame has run.
    EXPECT_TRUE(trail->points.empty());
}

TEST_F(TrailTest, ALongJumpKeepsOnlyTheTrailsLengthBehindTheObject) {
    const auto object = Engine::GameObject::Create("Comet");
    object->AddComponent<KLine2D>();
    const auto trail = object->AddComponent<Trail>();
    Frame();
    object->transform()->SetPosition({-500, 0, 0});
    Frame();
    // The trail covers the last 3 units before -500. At a spacing of 0.1 that is 30 gaps and so 31
    // points, instead of the thousands that the whole jump would need.
    ASSERT_EQ(trail->points.size(), 31u);
    EXPECT_NEAR(trail->points.front().x, -497, 0.05f);
    EXPECT_NEAR(trail->points.back().x, -500, 0.1f);
    EXPECT_LE(RecordedLength(*trail), trail->maxDistance + 1e-3f);
}

TEST_F(TrailTest, WithoutALineItRecordsButDrawsNothingAndTheSpacingHasAFloor) {
    const auto object = Engine::GameObject::Create("Comet");
    const auto trail = object->AddComponent<Trail>();
    // This is below the minimum, and the component raises its own field to 0.1 when it runs.
    trail->vertexDistance = 0.01f;
    Frame();
    object->transform()->SetPosition({0.5f, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(trail->vertexDistance, 0.1f);
    // With the raised spacing a move of 0.5 gives the points 0 to 0.4. Recording goes on without a
    // line to draw it.
    EXPECT_EQ(trail->points.size(), 5u);
}

} // namespace
