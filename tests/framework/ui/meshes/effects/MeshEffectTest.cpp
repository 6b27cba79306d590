#include "framework/ui/meshes/effects/OutlineMeshEffect.h"

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/shapes/Mesh2D.h"

#include "tests/framework/ui/ShapeTesting.h"

#include <cmath>

namespace {

using namespace Korvane::Shapes;
using Engine::GameObject;
using Engine::Vector2;
using Options = MeshAsset::Order::Options;
using ShapeTesting::PixelBuilder;

/// The order a shape makes for its asset as it stands.
MeshAsset::Order OrderFor(MeshBuilderBase& builder, const MeshAsset& asset, Options options) {
    MeshAsset::Order order;
    order.builder = &builder;
    order.vertices = &asset.vertices;
    order.options = options;
    return order;
}

/// The largest absolute coordinate: a square centred on the origin reports its half side.
float HalfSide(Vector2 v) { return std::max(std::abs(v.x), std::abs(v.y)); }

class MeshEffectTest : public ShapeTesting::SceneTest {};

TEST_F(MeshEffectTest, AnOutlineIsABandAcrossTheEdgeWithMiterCorners) {
    const auto asset = ShapeTesting::SquareAsset(4);
    OutlineMeshEffect outline;
    outline.lineWidth = 2;
    PixelBuilder builder(0.25f);
    outline.BuildMesh(*asset, OrderFor(builder, *asset, Options::None));
    // 2 vertices and 1 quad per point: from 1 unit inside to 1 unit outside.
    ASSERT_EQ(builder.currentVertCount(), 8);
    EXPECT_EQ(builder.triangles.size(), 8u);
    for (int j = 0; j < 4; ++j) {
        const auto inner = builder.vertices[static_cast<std::size_t>(2 * j)].position;
        const auto outer = builder.vertices[static_cast<std::size_t>(2 * j + 1)].position;
        EXPECT_NEAR(std::abs(inner.x), 1, 1e-5f);
        EXPECT_NEAR(std::abs(inner.y), 1, 1e-5f);
        EXPECT_NEAR(std::abs(outer.x), 3, 1e-5f);
        EXPECT_NEAR(std::abs(outer.y), 3, 1e-5f);
        EXPECT_EQ(builder.vertices[static_cast<std::size_t>(2 * j)].color, (Engine::Color32{0, 255, 0, 255}));
    }
    PixelBuilder soft(0.25f);
    outline.BuildMesh(*asset, OrderFor(soft, *asset, Options::Antialising));
    // 4 vertices and 3 quads per point, the outer two transparent a pixel beyond the band.
    ASSERT_EQ(soft.currentVertCount(), 16);
    EXPECT_EQ(soft.triangles.size(), 4u * 3u * 2u);
    EXPECT_EQ(soft.vertices[0].color.a, 0);
    EXPECT_NEAR(HalfSide(soft.vertices[0].position), 0.75f, 1e-5f);
    EXPECT_NEAR(HalfSide(soft.vertices[3].position), 3.25f, 1e-5f);
}

TEST_F(MeshEffectTest, AShadowPullsTheOutlineInAndFadesOutBeyondIt) {
    const auto asset = ShapeTesting::SquareAsset(4);
    ShadowMeshEffect shadow;
    shadow.offset = {0, 0};
    PixelBuilder builder;
    builder.AddVert({9, 9}, {});
    shadow.BuildMesh(*asset, OrderFor(builder, *asset, Options::None));
    // The body copy (4) and one outer partner per border point (4).
    ASSERT_EQ(builder.currentVertCount(), 1 + 8);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(HalfSide(builder.vertices[static_cast<std::size_t>(j)].position), 1, 1e-5f);
        EXPECT_EQ(builder.vertices[static_cast<std::size_t>(j)].color, (Engine::Color32{0, 0, 0, 255}));
        EXPECT_NEAR(HalfSide(builder.vertices[static_cast<std::size_t>(4 + j)].position), 3, 1e-5f);
        EXPECT_EQ(builder.vertices[static_cast<std::size_t>(4 + j)].color.a, 0);
    }
    // 4 quads of the soft edge, then the body's triangles, all after the builder's first vertex.
    ASSERT_EQ(builder.triangles.size(), 8u + 2u);
    EXPECT_EQ(builder.triangles[8].idx0, asset->triangles[0] + 1);
    EXPECT_FALSE(builder.FindBrokenTriangle());
    shadow.offset = {0, -2};
    shadow.size = 1;
    PixelBuilder moved;
    shadow.BuildMesh(*asset, OrderFor(moved, *asset, Options::None));
    // Grown by size − smooth / 2 = 0: the body copy is the square itself, two units down.
    const Vector2 corner = moved.vertices[0].position;
    EXPECT_NEAR(std::abs(corner.x), 2, 1e-5f);
    EXPECT_NEAR(corner.y + 2, asset->vertices[0].y, 1e-5f);
}

TEST_F(MeshEffectTest, AnExtrusionDownwardsWallsOnlyTheBottomEdge) {
    const auto asset = ShapeTesting::SquareAsset(2);
    ExtrudeMeshEffect extrude;
    PixelBuilder builder(0.1f);
    extrude.BuildMesh(*asset, OrderFor(builder, *asset, Options::None));
    ASSERT_EQ(extrude.runs().size(), 1u);
    // Two points of 2 vertices each, one quad: the bottom edge and its copy one unit lower.
    ASSERT_EQ(builder.currentVertCount(), 4);
    EXPECT_EQ(builder.triangles.size(), 2u);
    for (const auto& vertex : builder.vertices) EXPECT_LE(vertex.position.y, -1 + 1e-5f);
    EXPECT_NEAR(builder.vertices[1].position.y, -2, 1e-5f);
    PixelBuilder soft(0.1f);
    extrude.BuildMesh(*asset, OrderFor(soft, *asset, Options::Antialising));
    // 4 vertices per point, 3 quads between them and two end caps.
    EXPECT_EQ(soft.currentVertCount(), 8);
    EXPECT_EQ(soft.triangles.size(), (3u + 2u) * 2u);
    extrude.offset = {0, 0};
    PixelBuilder none;
    extrude.BuildMesh(*asset, OrderFor(none, *asset, Options::None));
    EXPECT_EQ(none.currentVertCount(), 0);
}

TEST_F(MeshEffectTest, ADiagonalOffsetJoinsTheRunThatWrapsAroundTheLoop) {
    const auto asset = ShapeTesting::SquareAsset(2);
    ExtrudeMeshEffect extrude;
    extrude.offset = {1, -1};
    PixelBuilder builder;
    extrude.BuildMesh(*asset, OrderFor(builder, *asset, Options::None));
    // The bottom and right edges face the offset: one run of two segments, three points.
    ASSERT_EQ(extrude.runs().size(), 1u);
    EXPECT_EQ(builder.currentVertCount(), 6);
}

TEST_F(MeshEffectTest, EffectsDrawBelowAndAboveTheBodyInOneMeshAndRemovingMarksDirty) {
    const auto object = GameObject::Create("Mesh");
    const auto shape = object->AddComponent<Mesh2D>();
    shape->drawing.options = Options::None;
    shape->meshAsset(ShapeTesting::SquareAsset(2));
    const auto below = object->AddComponent<ShadowMeshEffect>();
    const auto above = object->AddComponent<OutlineMeshEffect>();
    above->order = MeshEffectOrder::Above;
    EXPECT_EQ(shape->EffectCount(), 2);
    Frame();
    const auto& vertices = shape->builder()->vertices;
    // Shadow (8), body (4), outline (8).
    ASSERT_EQ(vertices.size(), 20u);
    EXPECT_EQ(vertices[0].color, (Engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(vertices[8].color, (Engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(vertices[12].color, (Engine::Color32{0, 255, 0, 255}));
    EXPECT_FALSE(shape->isDirty());
    // Adding an effect does not mark the shape by itself; the effect's enable refresh does.
    shape->AddEffect(above);
    EXPECT_FALSE(shape->isDirty());
    shape->RemoveEffect(above);
    EXPECT_TRUE(shape->isDirty());
    EXPECT_EQ(shape->EffectCount(), 1);
    Frame();
    EXPECT_EQ(shape->builder()->vertices.size(), 12u);
    // A change of an effect reaches the mesh through the next frames.
    below->Color({0, 0, 1, 1});
    Frame();
    Frame();
    EXPECT_EQ(shape->builder()->vertices[0].color, (Engine::Color32{0, 0, 255, 255}));
    // Disabling and destroying unregister.
    below->SetEnabled(false);
    EXPECT_EQ(shape->EffectCount(), 0);
    Frame();
    EXPECT_EQ(shape->builder()->vertices.size(), 4u);
}

TEST_F(MeshEffectTest, AnEffectOnAnotherObjectFindsTheShapeItNames) {
    const auto shapeObject = GameObject::Create("Mesh");
    const auto shape = shapeObject->AddComponent<Mesh2D>();
    shape->meshAsset(ShapeTesting::SquareAsset(2));
    const auto effectObject = GameObject::Create("Effect");
    effectObject->SetActive(false);
    const auto outline = effectObject->AddComponent<OutlineMeshEffect>();
    outline->SetShape(shapeObject);
    effectObject->SetActive(true);
    EXPECT_EQ(outline->target(), std::static_pointer_cast<IMeshEffectTarget>(shape));
    EXPECT_EQ(shape->EffectCount(), 1);
    GameObject::DestroyImmediate(effectObject);
    EXPECT_EQ(shape->EffectCount(), 0);
    // Without a target a refresh does nothing.
    const auto lonely = GameObject::Create("Lonely")->AddComponent<OutlineMeshEffect>();
    lonely->Refresh();
    EXPECT_FALSE(lonely->target());
}

} // namespace
