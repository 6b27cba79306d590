/*
 * Checks how a builder turns loose vertices and triangles into a welded, fringed and textured
 * mesh, and how that mesh reaches the engine. The plain tests use a builder with a chosen pixel
 * size, so they need no camera, and they read its public vertices and triangles after each step.
 * The fixture tests use the builder that measures its pixel from the main camera and uploads an
 * engine mesh. These touch the shared scene, screen and log, which are therefore reset before and
 * after each one.
 */
#include "framework/ui/meshes/MeshBuilderBase.h"
#include "framework/ui/meshes/MeshBuilder.h"

#include "engine/display/Screen.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/diagnostics/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::Shapes;
using Engine::Color32;
using Engine::Vector2;
using Triangle = MeshBuilderBase::Triangle;

/// A builder whose pixel size the test chooses.
class FixedPointBuilder : public MeshBuilderBase {
public:
    // The default of 0 gives a fringe without width, which suits the tests that do not measure it.
    explicit FixedPointBuilder(float pointSize = 0) : pointSize(pointSize) {}
    float GetPointSize() const override { return pointSize; }

private:
    float pointSize;
};

constexpr Color32 white{255, 255, 255, 255};

/// Two triangles of a unit square, each with its own three vertices.
void AddLooseSquare(MeshBuilderBase& builder) {
    // Vertices 0 and 3 share a position, and so do 2 and 4. The two triangles therefore meet along
    // the diagonal by position only; they share no index until a weld joins them.
    for (const Vector2 p : {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) builder.AddVert(p, white);
    builder.AddTriangle(0, 1, 2, false);
    builder.AddTriangle(3, 4, 5, false);
}

TEST(MeshBuilderBaseTest, AddTriangleWithFlipReversesTheWinding) {
    FixedPointBuilder builder;
    // The builder has no vertices at this point: AddTriangle stores the indices as given and does
    // not check them against the vertex list.
    builder.AddTriangle(0, 1, 2, true);
    builder.AddTriangle(0, 1, 2, false);
    EXPECT_EQ(builder.triangles, (std::vector<Triangle>{{0, 2, 1}, {0, 1, 2}}));
}

TEST(MeshBuilderBaseTest, WeldingMergesPositionsThatRoundToTheSameThousandth) {
    struct Case {
        float first, second;
        int expectedVertices;
    };
    // Keys: 0.0004 and 0.0001 both round to 0; 0.0006 rounds to 0.001; 0.0005 is a half and goes to even (0).
    for (const Case item : {Case{0.0004f, 0.0001f, 3}, Case{0.0004f, 0.0006f, 4}, Case{0.00049f, 0.0f, 3}}) {
        FixedPointBuilder builder;
        // Vertices 0 and 3 are the pair that may weld. Red and blue tell them apart, so the
        // surviving colour shows whose attributes were kept.
        builder.AddVert({item.first, 0}, {255, 0, 0, 255});
        builder.AddVert({1, 0}, white);
        builder.AddVert({0, 1}, white);
        builder.AddVert({item.second, 0}, {0, 0, 255, 255});
        builder.AddTriangle(0, 1, 2, false);
        builder.AddTriangle(3, 1, 2, false);
        builder.OptimizeVertices();
        // An assertion rather than an expectation, because the checks below index into the
        // vertices and rely on this count.
        ASSERT_EQ(builder.currentVertCount(), item.expectedVertices) << item.first << " " << item.second;
        if (item.expectedVertices == 3) {
            // The welded vertex has the last member's attributes; both triangles now name it.
            EXPECT_EQ(builder.vertices[0].position.x, item.second);
            EXPECT_EQ(builder.vertices[0].color, (Color32{0, 0, 255, 255}));
            EXPECT_EQ(builder.triangles, (std::vector<Triangle>{{0, 1, 2}, {0, 1, 2}}));
        }
        // Each vertex also stores its own place in the list. A weld moves vertices, so the stored
        // numbers must again match 0, 1, 2 and so on, whether or not anything merged.
        for (int index = 0; index < builder.currentVertCount(); ++index)
            EXPECT_EQ(builder.vertices[static_cast<std::size_t>(index)].index, index);
    }
}

TEST(MeshBuilderBaseTest, WeldingDropsCollapsedTrianglesAndKeepsGroupOrder) {
    FixedPointBuilder builder;
    for (const Vector2 p : {Vector2{2, 2}, {0, 0}, {2, 2.0001f}, {1, 0}}) builder.AddVert(p, white);
    builder.AddTriangle(0, 1, 2, false); // 0 and 2 weld: collapses
    // Welding numbers the groups by their first member: vertices 0 and 2 become 0, vertex 1 stays
    // 1 and vertex 3 becomes 2. The triangle (1, 3, 2) thus turns into (1, 2, 0).
    builder.AddTriangle(1, 3, 2, false);
    builder.OptimizeVertices();
    ASSERT_EQ(builder.currentVertCount(), 3);
    // The group keeps the place of its first member but takes the position of its last, hence
    // 2.0001 at index 0.
    EXPECT_EQ(builder.vertices[0].position, (Vector2{2, 2.0001f}));
    EXPECT_EQ(builder.vertices[1].position, (Vector2{0, 0}));
    EXPECT_EQ(builder.vertices[2].position, (Vector2{1, 0}));
    EXPECT_EQ(builder.triangles, (std::vector<Triangle>{{1, 2, 0}}));
}

TEST(MeshBuilderBaseTest, FringeFollowsOnlyTheOutlineOfAWeldedMesh) {
    FixedPointBuilder builder(0.5f);
    AddLooseSquare(builder);
    // The weld has to come before the fringe. Only shared indices reveal that the diagonal is an
    // inner edge; on the loose square all six triangle edges would count as outline and gain a
    // fringe.
    builder.Optimize(MeshBuilderBase::MeshOptimization::OptimizeVertices |
                     MeshBuilderBase::MeshOptimization::Antialising);
    // 4 body vertices, then 4 per outline edge; the shared diagonal gets none.
    ASSERT_EQ(builder.currentVertCount(), 4 + 4 * 4);
    ASSERT_EQ(builder.triangles.size(), 2u + 2u * 4u);
    for (int edge = 0; edge < 4; ++edge) {
        // Every outline edge owns a block of four vertices: two inner ones at base and base + 1,
        // then their outer partners at base + 2 and base + 3. For edge 1 the block starts at 8.
        const auto base = static_cast<std::size_t>(4 + 4 * edge);
        const auto& inner = builder.vertices[base];
        const auto& outer = builder.vertices[base + 2];
        EXPECT_EQ(inner.color.a, 255);
        EXPECT_EQ(outer.color.a, 0);
        // Half a unit straight out of the square, on one axis.
        const Vector2 out = outer.position - inner.position;
        EXPECT_FLOAT_EQ(out.magnitude(), 0.5f);
        const Vector2 centre{0.5f, 0.5f};
        // The length alone would also accept a fringe that points inwards, so the outer vertex
        // must lie farther from the centre too.
        EXPECT_GT((outer.position - centre).magnitude(), (inner.position - centre).magnitude());
        const int b = static_cast<int>(base);
        // The two body triangles come first, then two for each edge, so edge 1 owns triangles 4
        // and 5. Together the pair covers the quad between the inner and outer vertices.
        EXPECT_EQ(builder.triangles[2 + 2 * static_cast<std::size_t>(edge)], (Triangle{b, b + 1, b + 2}));
        EXPECT_EQ(builder.triangles[3 + 2 * static_cast<std::size_t>(edge)], (Triangle{b + 1, b + 3, b + 2}));
    }
}

TEST(MeshBuilderBaseTest, WithoutWeldingEveryTriangleEdgeIsOutlineAndZeroPointSizeIsFlat) {
    FixedPointBuilder builder;
    AddLooseSquare(builder);
    builder.AddAntialising();
    // No index is shared here, so both triangles contribute all three edges: six edges with four
    // vertices each.
    ASSERT_EQ(builder.currentVertCount(), 6 + 6 * 4);
    // Vertices 6 and 8 are an inner vertex of the first fringe block and its outer partner. With a
    // pixel size of 0 they coincide, yet the fringe vertices are still added.
    EXPECT_EQ(builder.vertices[8].position, builder.vertices[6].position);
}

TEST(MeshBuilderBaseTest, GenerateUVStretchesOverTheBoundsOrZeroesOrLeavesAlone) {
    FixedPointBuilder builder;
    // The bounds run from (-1, -1) to (1, 3), so they are 2 wide and 4 high. The values 7 and 5
    // are markers that show which UV set a generator has touched.
    for (const Vector2 p : {Vector2{-1, -1}, {1, 3}, {0, 1}}) builder.AddVert(p, white, {7, 7}, {5, 5}, {}, {});
    builder.GenerateUV(MeshBuilderBase::UVGenerator::None);
    EXPECT_EQ(builder.vertices[2].uv0, (Vector2{7, 7}));
    // Stretch maps the bounds to the unit square. The vertex (0, 1) gets ((0 + 1) / 2, (1 + 1) /
    // 4) = (0.5, 0.5), and uv1 keeps its marker.
    builder.GenerateUV(MeshBuilderBase::UVGenerator::Stretch);
    EXPECT_EQ(builder.vertices[0].uv0, (Vector2{0, 0}));
    EXPECT_EQ(builder.vertices[1].uv0, (Vector2{1, 1}));
    EXPECT_EQ(builder.vertices[2].uv0, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(builder.vertices[2].uv1, (Vector2{5, 5}));
    // A custom generator receives the raw position, not a normalized one: for vertex 2 the result
    // is the width 2 and its own y of 1.
    builder.GenerateUV([](Engine::Rect bounds, Vector2 position) { return Vector2{bounds.width, position.y}; });
    EXPECT_EQ(builder.vertices[2].uv0, (Vector2{2, 1}));
    builder.GenerateUV(MeshBuilderBase::UVGenerator::Zero);
    EXPECT_EQ(builder.vertices[1].uv0, (Vector2{0, 0}));
}

TEST(MeshBuilderBaseTest, StretchOnAFlatVertexSetGivesNumbersNotInfinities) {
    FixedPointBuilder builder;
    // Both points have y = 2, so the bounds have no height and a plain division would be 0 / 0.
    // The flat axis must yield 0 while x still stretches from 0 to 1.
    for (const Vector2 p : {Vector2{0, 2}, {4, 2}}) builder.AddVert(p, white);
    builder.GenerateUV(MeshBuilderBase::UVGenerator::Stretch);
    EXPECT_EQ(builder.vertices[1].uv0, (Vector2{1, 0}));
}

class MeshBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::Clear();
        Engine::Screen::Reset();
        // Keeps errors that a test provokes on purpose off standard error. TearDown switches the
        // echo back on for the tests that follow.
        Engine::Debug::SetEchoToStandardError(false);
        Korvane::KDebug::Log::Reset();
        Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    }
    void TearDown() override {
        Korvane::KDebug::Log::Reset();
        Engine::Debug::SetEchoToStandardError(true);
        Engine::Scene::Clear();
        Engine::Screen::Reset();
    }
};

TEST_F(MeshBuilderTest, BuildUploadsIntoOneReusedMesh) {
    MeshBuilder builder;
    AddLooseSquare(builder);
    // The builder's uv1 arrives in the engine mesh as uv2, the engine's name for the second set.
    builder.vertices[1].uv1 = {0.25f, 0.75f};
    const auto mesh = builder.Build();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 6);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mesh->uv2()[1], (Vector2{0.25f, 0.75f}));
    EXPECT_EQ(mesh->colors32()[0], white);
    // Clear also empties the mesh that was already handed out. Since the next Build returns the
    // same object, a caller who keeps the pointer sees every later change to it.
    builder.Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(builder.Build(), mesh);
}

TEST_F(MeshBuilderTest, AMeshNamingAVertexItLacksIsRefusedWithALoggedError) {
    Engine::LogCapture log;
    MeshBuilder builder;
    AddLooseSquare(builder);
    // Six vertices allow the indices 0 to 5, so 6 is the first one out of range. The message
    // counts triangles from zero, which makes this one number 2.
    builder.AddTriangle(0, 1, 6, false);
    const auto mesh = builder.Build();
    // The refusal covers the whole mesh, not just the bad triangle: Build still returns a mesh,
    // but an empty one.
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_TRUE(mesh->triangles().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "triangle 2 names vertex 6 of 6"));
    builder.triangles.pop_back();
    // A refused build leaves the builder usable; once the bad triangle is gone, the same data
    // uploads.
    EXPECT_EQ(builder.Build()->vertexCount(), 6);
}

TEST_F(MeshBuilderTest, PointSizeIsWorldUnitsPerPixelOfTheMainCamera) {
    MeshBuilder builder;
    // There is no main camera yet, and the size falls back to 0 instead of failing.
    EXPECT_EQ(builder.GetPointSize(), 0);
    Engine::Screen::SetResolution(300, 200);
    const auto object = Engine::GameObject::Create("Camera");
    object->SetTag("MainCamera");
    // The orthographic size is half the visible height, so 10 units span the 200 pixels of screen
    // height. The width of 300 differs on purpose: dividing by it would give another result.
    object->AddComponent<Engine::Camera>()->SetOrthographicSize(5);
    EXPECT_FLOAT_EQ(builder.GetPointSize(), 10.0f / 200.0f);
}

} // namespace
