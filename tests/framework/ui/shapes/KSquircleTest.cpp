/*
 * Fills a PixelBuilder with KSquircle meshes and checks the triangle fan they form: vertex 0 is
 * the centre and the rim points follow from index 1, starting on the +x side. The Order supplies
 * size, details, power and pivot, and the expected positions come from half the size and the rim
 * angle.
 */
#include "framework/ui/shapes/KSquircle.h"

#include "tests/framework/ui/ShapeTesting.h"

#include <cmath>

namespace {

using namespace Korvane::Shapes;
using Engine::Vector2;
using ShapeTesting::ExpectNear;
using ShapeTesting::PixelBuilder;

TEST(KSquircleTest, AWideRoundedSquareHasAFanOfItsDetails) {
    KSquircle squircle;
    PixelBuilder builder;
    KSquircle::Order order;
    order.size = {200, 100};
    order.details = 32;
    order.power = 0.5f;
    squircle.FillMesh(builder, order);
    // One centre plus 32 rim points. Rim steps are 360 / 32 = 11.25°, so vertex 1 is at 0°, vertex
    // 5 at 45° and vertex 9 at 90°.
    ASSERT_EQ(builder.currentVertCount(), 33);
    ExpectNear(builder.vertices[0].position, {0, 0});
    ExpectNear(builder.vertices[1].position, {100, 0});
    // At 90° the float cosine is a hair below 0, which a small power lifts to a few hundredths.
    EXPECT_NEAR(builder.vertices[9].position.y, 50, 1e-4f);
    EXPECT_LT(std::abs(builder.vertices[9].position.x), 2);
    ASSERT_EQ(builder.triangles.size(), 32u);
    // The first triangle closes the fan between the first and the last rim point; the following
    // ones join neighbours, which gives as many triangles as rim points.
    EXPECT_EQ(builder.triangles[0], (MeshBuilderBase::Triangle{0, 1, 32}));
    EXPECT_EQ(builder.triangles[1], (MeshBuilderBase::Triangle{0, 2, 1}));
    // Power 0.5 on the short side's factor: the 45° point lies outside the ellipse, towards the corner.
    const Vector2 diagonal = builder.vertices[5].position;
    // On the ellipse with half axes 100 and 50 this sum is exactly 1, so a larger value means
    // outside.
    EXPECT_GT(diagonal.x / 100 * (diagonal.x / 100) + diagonal.y / 50 * (diagonal.y / 50), 1);
}

TEST(KSquircleTest, PowerOneIsAnEllipseAndThePivotMovesTheCentre) {
    KSquircle squircle;
    PixelBuilder builder;
    KSquircle::Order order;
    order.size = {100, 100};
    order.power = 1;
    order.details = 8;
    // A pivot at the lower corner puts the centre at half the size, (50, 50). With equal sides the
    // ellipse is a circle of radius 50.
    order.pivot = {0, 0};
    squircle.FillMesh(builder, order);
    ExpectNear(builder.vertices[0].position, {50, 50});
    for (int i = 1; i <= 8; ++i)
        EXPECT_NEAR((builder.vertices[static_cast<std::size_t>(i)].position - Vector2{50, 50}).magnitude(), 50, 1e-3f);
}

TEST(KSquircleTest, NothingForASizeThatIsNotPositive) {
    KSquircle squircle;
    PixelBuilder builder;
    KSquircle::Order order;
    // One side of zero is enough to draw nothing, even though the other is positive.
    order.size = {0, 10};
    squircle.FillMesh(builder, order);
    EXPECT_EQ(builder.currentVertCount(), 0);
}

} // namespace
