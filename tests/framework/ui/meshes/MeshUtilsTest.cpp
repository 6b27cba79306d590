/*
 * Checks the geometry that places a shape's vertices in a rectangle, finds the outward directions
 * along its border, and turns an engine mesh into an asset. The transform helper changes the given
 * vertices in place and returns whether there is anything to draw, so each case starts from fresh
 * points unless it reuses them on purpose. Assets are wound clockwise, and the direction helper
 * depends on that. The asset tests tie the parts together by comparing the stored border
 * directions with those the helper computes from positions.
 */
#include "framework/ui/meshes/MeshUtils.h"

#include "engine/render/Mesh.h"
#include "framework/ui/meshes/MeshAsset.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Korvane::Shapes;
using Engine::Rect;
using Engine::Vector2;
using Mode = MeshUtils::TransformMode;
using Scaling = MeshUtils::Scaling;
using Korvane::Utilities::RectOffsetFloat;

// The tolerance absorbs float rounding but is tighter than the 0.0005 that appears in the slice
// expectations.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(MeshUtilsTest, TransformVertexFlipsThenTurns) {
    struct Case {
        Mode mode;
        Vector2 expected;
    };
    // The coordinates differ in size, so a swap or a wrong sign shows. Order matters as well:
    // flipping (1, 2) gives (-1, 2), and the clockwise turn then gives (2, 1), whereas turning
    // first would end at (-2, -1).
    const Vector2 input{1, 2};
    for (const Case item :
         {Case{Mode::None, {1, 2}}, Case{Mode::FlipHorizontal, {-1, 2}}, Case{Mode::FlipVertical, {1, -2}},
          Case{Mode::RotateCW, {2, -1}}, Case{Mode::RotateCCW, {-2, 1}}, Case{Mode::RotateCW | Mode::RotateCCW, {1, 2}},
          Case{Mode::Rotate180, {-1, -2}}, Case{Mode::FlipHorizontal | Mode::RotateCW, {2, 1}},
          Case{Mode::FlipHorizontal | Mode::FlipVertical | Mode::Rotate180, {1, 2}}})
        EXPECT_EQ(MeshUtils::GetTransformVertex(item.mode, input), item.expected) << static_cast<int>(item.mode);
}

struct FitCase {
    Scaling mode;
    Rect rect;
    Vector2 pivot;
    // Compared with points 0 and 2 of the square, its lower left and upper right corners.
    Vector2 expectedMin, expectedMax;
};

TEST(MeshUtilsTest, FittingASquareIntoARectangle) {
    const RectOffsetFloat none;
    // The square is 2 units wide. In a 200 by 100 rectangle the factors are 100 and 50: FitInside
    // takes the smaller and reaches ±50, FitOutside the larger and reaches ±100, and Stretch uses
    // each on its own axis.
    const std::vector<FitCase> cases = {
        {Scaling::FitInside, {-100, -50, 200, 100}, {0.5f, 0.5f}, {-50, -50}, {50, 50}},
        {Scaling::FitOutside, {-100, -50, 200, 100}, {0.5f, 0.5f}, {-100, -100}, {100, 100}},
        {Scaling::Stretch, {-100, -50, 200, 100}, {0.5f, 0.5f}, {-100, -50}, {100, 50}},
        // The pivot keeps its relative place: a bottom-left pivot puts the fitted square at the origin.
        {Scaling::FitInside, {0, 0, 200, 100}, {0, 0}, {0, 0}, {100, 100}},
        {Scaling::AsIs, {0, 0, 200, 100}, {0, 0}, {-2, -2}, {2, 2}},
    };
    for (const FitCase& item : cases) {
        std::vector<Vector2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // The factor 2 shows only in the AsIs case, where ±1 becomes ±2. The fitted cases get
        // their size from the rectangle alone.
        ASSERT_TRUE(MeshUtils::TransformVertices(item.rect, item.pivot, item.mode, none, 2, square));
        ExpectNear(square[0], item.expectedMin);
        ExpectNear(square[2], item.expectedMax);
    }
}

TEST(MeshUtilsTest, NothingToDrawForAFlatSetOrAnEmptyRectangle) {
    const RectOffsetFloat none;
    // All points have y = 0, so there is no height to scale from.
    std::vector<Vector2> flat{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_FALSE(MeshUtils::TransformVertices({0, 0, 10, 10}, {}, Scaling::Stretch, none, 1, flat));
    // AsIs does not fit the points to the rectangle, so a set without height is still accepted.
    EXPECT_TRUE(MeshUtils::TransformVertices({0, 0, 10, 10}, {}, Scaling::AsIs, none, 1, flat));
    // AsIs is left out of this list; these four modes derive their size from the rectangle, which
    // has no width here.
    for (const Scaling mode : {Scaling::Stretch, Scaling::FitInside, Scaling::FitOutside, Scaling::Slice}) {
        std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}};
        EXPECT_FALSE(MeshUtils::TransformVertices({0, 0, 0, 10}, {}, mode, none, 1, square));
    }
}

TEST(MeshUtilsTest, SliceKeepsBordersAndShrinksThemWhenTheRectangleIsSmall) {
    // A 40-unit square with 10-unit borders: the points on the border lines and the corners.
    const std::vector<Vector2> source{{0, 0}, {10, 10}, {20, 20}, {30, 30}, {40, 40}};
    const RectOffsetFloat borders(10, 10, 10, 10);
    std::vector<Vector2> wide = source;
    // Borders keep their 10 units, and the 20 units between them stretch to 80 across and 40 up.
    // The middle point therefore lands near 10 + 80 / 2 = 50 and 10 + 40 / 2 = 30.
    ASSERT_TRUE(MeshUtils::TransformVertices({0, 0, 100, 60}, {}, Scaling::Slice, borders, 1, wide));
    ExpectNear(wide[0], {0, 0});
    ExpectNear(wide[1], {10, 10});
    ExpectNear(wide[2], {50.0005f, 30.0005f});
    ExpectNear(wide[3], {90, 50});
    ExpectNear(wide[4], {100, 60});
    std::vector<Vector2> small = source;
    ASSERT_TRUE(MeshUtils::TransformVertices({0, 0, 15, 15}, {}, Scaling::Slice, borders, 1, small));
    // k = min(1, 15 / 20) = 0.75.
    ExpectNear(small[1], {7.5f, 7.5f});
    // The shrunken borders use up all 15 units, so nothing is left between them and both border
    // lines fall on 7.5.
    ExpectNear(small[3], {7.5f, 7.5f});
    ExpectNear(small[4], {15, 15});
}

TEST(MeshUtilsTest, BorderDirectionIsTheMiterOfAClockwiseLoop) {
    MeshAssetBorder border;
    border.points = {0, 1, 2, 3};
    // Clockwise (y up): the corner directions point out, with length √2.
    const std::vector<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The last argument is a place in the border loop, not a vertex index. At (0, 0) the adjoining
    // edges face left and down, and (-1, 0) with (0, -1) gives (-1, -1).
    ExpectNear(MeshUtils::CulculateBorderDirection(square, border, 0), {-1, -1});
    ExpectNear(MeshUtils::CulculateBorderDirection(square, border, 2), {1, 1});
    // A blend is not a plain sum, which would give (2, 0) here. The result has length 1 along each
    // of the two directions, so moving a corner by d times it shifts both edges by exactly d.
    ExpectNear(MeshUtils::BlendDirection({1, 0}, {1, 0}), {1, 0});
    ExpectNear(MeshUtils::BlendDirection({1, 0}, {0, 1}), {1, 1});
}

/// An engine mesh of a unit square in two counter-clockwise triangles, each with its own vertices.
Engine::Mesh LooseSquare() {
    Engine::Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // The UVs equal the positions, so after the weld the two lists can be compared directly.
    mesh.SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}});
    mesh.SetTriangles({0, 1, 2, 3, 4, 5});
    return mesh;
}

TEST(MeshUtilsTest, AnAssetFromAMeshIsWeldedWoundAlikeAndHasItsOutlineLoop) {
    const auto asset = MeshAsset::Create(LooseSquare(), "Square");
    EXPECT_EQ(asset->name, "Square");
    // Welded vertices keep the order of first appearance, so the old indices 3, 4 and 5 become 0,
    // 2 and 3. The second triangle is then (0, 2, 3), and swapping its first two indices gives (2,
    // 0, 3).
    EXPECT_EQ(asset->vertices, (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(asset->uv0, asset->vertices);
    // The source mesh has no second UV set; the asset fills it with one zero per vertex.
    EXPECT_EQ(asset->uv1, (std::vector<Vector2>(4, Vector2{})));
    // Both counter-clockwise triangles got their first two indices swapped.
    EXPECT_EQ(asset->triangles, (std::vector<int>{1, 0, 2, 2, 0, 3}));
    ASSERT_EQ(asset->borders.size(), 1u);
    const auto& border = *asset->borders[0];
    ASSERT_EQ(border.Length(), 4);
    // Sorted because the test does not fix at which vertex the loop begins, only that it visits
    // each corner once.
    std::vector<int> sorted = border.points;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
    for (int j = 0; j < 4; ++j) {
        const Vector2 at = asset->vertices[static_cast<std::size_t>(border.points[static_cast<std::size_t>(j)])];
        const Vector2 out = at - Vector2{0.5f, 0.5f};
        // For the corner (1, 1) the offset from the centre is (0.5, 0.5), and doubled it is the
        // miter (1, 1).
        ExpectNear(border.directions[static_cast<std::size_t>(j)], {out.x * 2, out.y * 2});
        // The stored directions agree with the ones computed from the positions.
        ExpectNear(MeshUtils::CulculateBorderDirection(asset->vertices, border, j),
                   border.directions[static_cast<std::size_t>(j)]);
    }
    EXPECT_FALSE(asset->Validate());
}

TEST(MeshUtilsTest, AMeshWithAHoleHasTwoLoops) {
    // A 3 x 3 frame around a unit hole: eight quads of two triangles.
    Engine::Mesh mesh;
    std::vector<Engine::Vector3> positions;
    std::vector<int> indices;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Skipping the middle cell leaves the hole.
            if (x == 1 && y == 1) continue;
            const int base = static_cast<int>(positions.size());
            const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Every quad brings its own four corners, 32 in all. Welding must reduce them to the 4
            // x 4 grid points, since the corners of the hole also belong to the surrounding quads.
            positions.insert(positions.end(), {{fx, fy, 0}, {fx + 1, fy, 0}, {fx + 1, fy + 1, 0}, {fx, fy + 1, 0}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    mesh.SetVertices(positions);
    mesh.SetTriangles(indices);
    const auto asset = MeshAsset::Create(mesh, "Frame");
    EXPECT_EQ(asset->vertices.size(), 16u);
    ASSERT_EQ(asset->borders.size(), 2u);
    // The outer loop has 12 unit edges and the hole 4. Only the sum is checked, so the order in
    // which the loops are found does not matter.
    EXPECT_EQ(asset->borders[0]->Length() + asset->borders[1]->Length(), 12 + 4);
}

} // namespace
