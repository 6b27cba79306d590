/*
 * Builds polylines with KLine, fills a recording PixelBuilder through FillMesh, and compares the
 * resulting vertices, UVs, normals and triangles with values worked out by hand. Points go in
 * first through SetPoints or AddPoint, while an Order says how they are drawn: thickness, tiling,
 * loop, type and smoothing. Vertex indices matter throughout: in the strip tests point i owns
 * vertices 2i (left) and 2i + 1 (right), and in the Chain and Brick tests four consecutive
 * vertices form one quad.
 */
#include "framework/ui/shapes/KLine.h"

#include "tests/framework/ui/ShapeTesting.h"

#include <cmath>

namespace {

using namespace Korvane::Shapes;
using Engine::Vector2;
using ShapeTesting::ExpectNear;
using ShapeTesting::PixelBuilder;
using Type = KLine::ConnectionType;

KLine::Order Thread(float thickness = 1) {
    KLine::Order order;
    order.thickness = thickness;
    return order;
}

TEST(KLineTest, AStraightThreadHasItsPairsOnBothSidesWithUOneOnTheLeft) {
    KLine line;
    line.SetPoints({{0, 0}, {1, 0}, {2, 0}});
    PixelBuilder builder;
    line.FillMesh(builder, Thread());
    ASSERT_EQ(builder.currentVertCount(), 6);
    // Travel runs along +x, so left is +y, and half of thickness 1 puts the pair at ±0.5. V is the
    // distance travelled divided by the length: 0, 0.5 and 1 for the three points.
    for (int i = 0; i < 3; ++i) {
        const auto& left = builder.vertices[static_cast<std::size_t>(2 * i)];
        const auto& right = builder.vertices[static_cast<std::size_t>(2 * i + 1)];
        ExpectNear(left.position, {static_cast<float>(i), 0.5f});
        ExpectNear(right.position, {static_cast<float>(i), -0.5f});
        EXPECT_EQ(left.uv0.x, 1);
        EXPECT_EQ(right.uv0.x, 0);
        EXPECT_FLOAT_EQ(left.uv0.y, static_cast<float>(i) / 2);
        EXPECT_EQ(left.normal, IShapeBuilder::flatNormal);
    }
    // Three pairs bound two segments of two triangles. The second segment repeats the first one's
    // indices plus 2, so neighbouring segments share the pair between them.
    EXPECT_EQ(builder.triangles, (std::vector<MeshBuilderBase::Triangle>{{2, 1, 0}, {1, 2, 3}, {4, 3, 2}, {3, 4, 5}}));
}

TEST(KLineTest, ARightAngleCornerIsMitred) {
    KLine line;
    line.SetPoints({{0, 0}, {1, 0}, {1, 1}});
    PixelBuilder builder;
    line.FillMesh(builder, Thread(1));
    // thickness / (2 sin 45°) along the bisector: the corner vertices sit at (1 ∓ 0.5, ±0.5).
    const float reach = 1 / (2 * std::sin(3.14159265f / 4));
    // The path turns left here, so the right vertex (3) is on the outside of the corner and the
    // left one (2) on the inside. The reach is 1 / (2 × 0.7071) = 0.7071, which is the length of
    // (0.5, -0.5).
    const Vector2 outer = builder.vertices[3].position - Vector2{1, 0};
    const Vector2 inner = builder.vertices[2].position - Vector2{1, 0};
    EXPECT_NEAR(outer.magnitude(), reach, 1e-5f);
    EXPECT_NEAR(inner.magnitude(), reach, 1e-5f);
    ExpectNear(builder.vertices[2].position, {0.5f, 0.5f});
    ExpectNear(builder.vertices[3].position, {1.5f, -0.5f});
}

TEST(KLineTest, TileYRepeatsTheTextureAlongTheWholeLength) {
    KLine line;
    line.SetPoints({{0, 0}, {3, 0}, {3, 1}});
    PixelBuilder builder;
    KLine::Order order = Thread();
    // V follows distance, not point index. The points lie at 0, 3 and 4 of a total length of 4, so
    // with two tiles they get 0, 3 / 4 × 2 = 1.5 and 2.
    order.tileY = 2;
    line.FillMesh(builder, order);
    EXPECT_FLOAT_EQ(builder.vertices[0].uv0.y, 0);
    EXPECT_FLOAT_EQ(builder.vertices[2].uv0.y, 1.5f);
    EXPECT_FLOAT_EQ(builder.vertices[5].uv0.y, 2);
    EXPECT_FLOAT_EQ(line.GetLength(), 4);
}

TEST(KLineTest, ALoopClosesTheStripOverCopiesOfTheFirstPair) {
    KLine line;
    line.SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    PixelBuilder builder;
    KLine::Order order = Thread();
    order.loop = true;
    line.FillMesh(builder, order);
    // Four corners plus the repeated first pair make five pairs, and the four sides between them
    // need 4 × 2 = 8 triangles. The repeated pair has the first pair's position but ends the
    // texture at v = 1.
    ASSERT_EQ(builder.currentVertCount(), 10);
    EXPECT_EQ(builder.vertices[8].position, builder.vertices[0].position);
    EXPECT_EQ(builder.triangles.size(), 8u);
    EXPECT_FLOAT_EQ(builder.vertices[9].uv0.y, 1);
    // The first corner is mitred towards the last point, not extrapolated.
    ExpectNear(builder.vertices[0].position, {0.5f, 0.5f});
}

TEST(KLineTest, ChainAndBrickDrawOneQuadPerSegmentOrPair) {
    struct Case {
        Type type;
        bool loop;
        int quads;
    };
    // Five points have four segments, hence four Chain quads, or five with the closing segment.
    // Brick takes the points two by two, so 0-1 and 2-3 give two quads and the fifth point is left
    // over.
    for (const Case item : {Case{Type::Brick, false, 2}, Case{Type::Chain, false, 4}, Case{Type::Chain, true, 5}}) {
        KLine line;
        line.SetPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
        PixelBuilder builder;
        KLine::Order order = Thread(2);
        order.type = item.type;
        order.loop = item.loop;
        line.FillMesh(builder, order);
        EXPECT_EQ(builder.currentVertCount(), 4 * item.quads);
        EXPECT_EQ(builder.triangles.size(), 2u * static_cast<std::size_t>(item.quads));
        // A loop's first quad is its closing segment, from the last point back to the first.
        ExpectNear(builder.vertices[0].position, item.loop ? Vector2{4, -1} : Vector2{0, 1});
        // Corner 0 is left of the segment's start and corner 3 right of its end. The closing
        // segment runs towards -x, which turns left into -y and swaps the signs.
        ExpectNear(builder.vertices[3].position, item.loop ? Vector2{0, 1} : Vector2{1, -1});
        EXPECT_EQ(builder.vertices[3].uv0, (Vector2{1, 1}));
    }
}

TEST(KLineTest, SmoothingInsertsBezierPointsPerSegment) {
    for (const int smooth : {0, 1, 3}) {
        KLine line;
        line.SetPoints({{0, 0}, {1, 1}, {2, 0}});
        PixelBuilder builder;
        KLine::Order order = Thread();
        order.smooth = static_cast<float>(smooth);
        line.FillMesh(builder, order);
        // Values below 2 add nothing. From 2 upwards each of the two segments gains smooth - 1
        // points, so smooth 3 gives 3 + 2 × 2 = 7 points and 14 vertices.
        const int points = smooth >= 2 ? 3 + 2 * (smooth - 1) : 3;
        EXPECT_EQ(builder.currentVertCount(), 2 * points) << smooth;
    }
}

TEST(KLineTest, NothingForTooFewPointsOrNoThickness) {
    KLine line;
    line.AddPoint({0, 0});
    PixelBuilder builder;
    line.FillMesh(builder, Thread());
    EXPECT_EQ(builder.currentVertCount(), 0);
    line.AddPoint({1, 0});
    line.FillMesh(builder, Thread(0));
    EXPECT_EQ(builder.currentVertCount(), 0);
    // Index 5 lies past the two stored points, and the call neither fails nor adds a point. The
    // valid change then moves the end to (0, 2), which leaves a length of 2.
    line.ChangePoint(5, {9, 9});
    line.ChangePoint(1, {0, 2});
    EXPECT_FLOAT_EQ(line.GetLength(), 2);
}

TEST(KLineTest, DirectionNormalsCarryTheLineAngle) {
    KLine line;
    line.SetPoints({{0, 0}, {0, 1}});
    PixelBuilder builder;
    KLine::Order order = Thread();
    order.directionNormals = true;
    line.FillMesh(builder, order);
    // b − a points up the line: 90°, so the normal's z is 180° in radians.
    EXPECT_NEAR(builder.vertices[0].normal.z, 3.14159265f, 1e-5f);
    // Both vertices of a pair share one normal, since it describes the line's direction and not a
    // side of it.
    EXPECT_EQ(builder.vertices[1].normal, builder.vertices[0].normal);
}

} // namespace
