/*
 * Draws MeshAsset squares through Mesh2D in a test scene and inspects both the builder's triangles
 * and the finished Engine mesh. Changes reach that mesh either through RebuildImmediate or, for
 * setters that mark the shape dirty, in the next Frame. The cases cover mirroring, fitting into a
 * rectangle, undersized or null assets, replacing the asset through SetMeshAsset, and animated
 * properties.
 */
#include "framework/ui/shapes/Mesh2D.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/meshes/effects/SetMeshAsset.h"

#include "tests/framework/ui/ShapeTesting.h"

namespace {

using namespace Korvane::Shapes;
using Engine::GameObject;
using Engine::Vector2;
using Mode = MeshUtils::TransformMode;

class Mesh2DTest : public ShapeTesting::SceneTest {};

/// The signed area of the first triangle of a mesh (positive: counter-clockwise).
float FirstTriangleArea(const Engine::Mesh& mesh) {
    // The index list is flat, three entries per triangle, so a mesh without triangles must not be
    // passed in.
    const auto& t = mesh.triangles();
    const Vector2 a = mesh.vertices()[static_cast<std::size_t>(t[0])].xy();
    const Vector2 b = mesh.vertices()[static_cast<std::size_t>(t[1])].xy();
    const Vector2 c = mesh.vertices()[static_cast<std::size_t>(t[2])].xy();
    // Half the cross product of the edges from a. For (0,0), (1,0), (0,1) it is (1 × 1 - 0 × 0) /
    // 2 = 0.5, and swapping two corners flips the sign.
    return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

TEST_F(Mesh2DTest, ASingleMirrorReversesTheWindingAndTwoKeepIt) {
    const auto asset = ShapeTesting::SquareAsset();
    struct Case {
        Mode mode;
        bool reversed;
    };
    const auto object = GameObject::Create("Mesh");
    const auto shape = object->AddComponent<Mesh2D>();
    shape->drawing.options = MeshAsset::Order::Options::None;
    shape->meshAsset(asset);
    shape->RebuildImmediate();
    // The untransformed square supplies the reference sign, so the test does not depend on which
    // way the asset is wound.
    const float plain = FirstTriangleArea(*shape->builder()->mesh());
    for (const Case item : {Case{Mode::FlipHorizontal, true}, Case{Mode::FlipVertical, true},
                            Case{Mode::FlipHorizontal | Mode::FlipVertical, false}, Case{Mode::RotateCW, false}}) {
        // A write to drawing does not rebuild by itself, hence the explicit rebuild for each mode.
        shape->drawing.transformMode = item.mode;
        shape->RebuildImmediate();
        const float area = FirstTriangleArea(*shape->builder()->mesh());
        // A mirror alone turns the triangles over, and the reversed winding turns them back.
        EXPECT_EQ(area > 0, plain > 0) << static_cast<int>(item.mode);
        const auto& t = shape->builder()->triangles[0];
        const auto& own = asset->triangles;
        // Two mirrors together equal a half turn, which keeps the orientation just as RotateCW
        // does, so the index order must stay the asset's own. With one mirror the middle index has
        // to differ; checking the area alone would not show how the result came about.
        EXPECT_EQ(t.idx1 == own[1], !item.reversed) << static_cast<int>(item.mode);
    }
}

TEST_F(Mesh2DTest, FitsItsRectangleOrOnlyScalesWithoutOne) {
    const auto asset = ShapeTesting::SquareAsset(2);
    const auto rectObject = GameObject::CreateWithRectTransform("Fitted");
    std::static_pointer_cast<Engine::RectTransform>(rectObject->transform())->SetSizeDelta({200, 100});
    const auto fitted = rectObject->AddComponent<Mesh2D>();
    fitted->meshAsset(asset);
    fitted->RebuildImmediate();
    // The square keeps its proportions, so the shorter side of the 200 by 100 rectangle sets the
    // width to 100. Centred, it starts at x = -50.
    const Engine::Rect bounds = fitted->builder()->mesh()->bounds();
    EXPECT_FLOAT_EQ(bounds.width, 100);
    EXPECT_FLOAT_EQ(bounds.x, -50);
    const auto plain = GameObject::Create("Plain")->AddComponent<Mesh2D>();
    plain->drawing.scale = 3;
    plain->meshAsset(asset);
    plain->RebuildImmediate();
    // Without a RectTransform there is nothing to fit into, so the asset's width of 2 is
    // multiplied by the scale: 2 × 3 = 6.
    EXPECT_FLOAT_EQ(plain->builder()->mesh()->bounds().width, 6);
}

TEST_F(Mesh2DTest, AssetsWithFewerThanThreeVerticesAreNeverDrawn) {
    auto tiny = std::make_shared<MeshAsset>();
    // Two points cannot form a triangle. The UV lists get the same length as the vertices, so the
    // vertex count is the reason for the empty mesh.
    tiny->vertices = {{0, 0}, {1, 0}};
    tiny->uv0 = tiny->uv1 = tiny->vertices;
    const auto shape = GameObject::Create("Mesh")->AddComponent<Mesh2D>();
    shape->meshAsset(tiny);
    shape->RebuildImmediate();
    EXPECT_EQ(shape->builder()->mesh()->vertexCount(), 0);
    // Taking the asset away is valid too and leaves an empty mesh.
    shape->meshAsset(nullptr);
    shape->RebuildImmediate();
    EXPECT_EQ(shape->builder()->mesh()->vertexCount(), 0);
}

TEST_F(Mesh2DTest, ColourAndAssetSettersMarkDirtyAndTheRepaintSwapsTheAsset) {
    const auto object = GameObject::Create("Mesh");
    const auto shape = object->AddComponent<Mesh2D>();
    const auto asset = ShapeTesting::SquareAsset();
    shape->meshAsset(asset);
    Frame();
    // White is already the shape's colour, so this is no change and must not cost a rebuild.
    shape->Color(Engine::Color::white());
    EXPECT_FALSE(shape->isDirty());
    shape->Color({1, 0, 0, 1});
    EXPECT_TRUE(shape->isDirty());
    Frame();
    EXPECT_EQ(shape->builder()->mesh()->colors32()[0], (Engine::Color32{255, 0, 0, 255}));
    const auto repaint = object->AddComponent<SetMeshAsset>();
    const auto other = ShapeTesting::SquareAsset(3);
    // The request goes through a second component on the same object, which finds the shape there
    // and hands it the asset.
    repaint->SetMesh(other);
    EXPECT_EQ(shape->meshAsset(), other);
    // Without a mesh-asset shape on its object the request is ignored.
    GameObject::Create("Bare")->AddComponent<SetMeshAsset>()->SetMesh(other);
}

} // namespace

namespace {

TEST_F(Mesh2DTest, AnimatedPropertiesRebuildAtOnce) {
    const auto shape = Engine::GameObject::Create("Mesh")->AddComponent<Korvane::Shapes::Mesh2D>();
    shape->drawing.options = Korvane::Shapes::MeshAsset::Order::Options::None;
    shape->meshAsset(ShapeTesting::SquareAsset());
    Frame();
    // The return value tells whether the name belongs to a property of the shape.
    EXPECT_TRUE(shape->SetAnimatedFloat("color.a", 0.5f));
    EXPECT_FALSE(shape->SetAnimatedFloat("nothing", 1));
    // The callback rebuilds within the call, so no Frame is needed and the shape is left clean.
    // Alpha 0.5 × 255 = 127.5 is rounded up to 128.
    shape->OnDidApplyAnimationProperties();
    EXPECT_FALSE(shape->isDirty());
    EXPECT_EQ(shape->builder()->mesh()->colors32()[0].a, 128);
}

} // namespace
