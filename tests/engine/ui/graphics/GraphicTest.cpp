/*
 * Checks how a graphic builds its mesh on demand, how effects on the same object add to that mesh,
 * and how triangles and quads are cut to a rectangle. The geometry() call does the pending rebuild
 * itself, so the tests change a property and then ask for the geometry again. The clipping test
 * needs no scene object and works on plain vertices.
 */
#include "engine/ui/graphics/Graphic.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/graphics/GeometryClip.h"
#include "engine/ui/graphics/MeshEffect.h"

#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

class GraphicTest : public UIFixture {};

TEST_F(GraphicTest, GeometryRebuildsOnlyWhenDirtyOrResized) {
    const auto object = Element("Box", {40, 20});
    const auto graphic = object->AddComponent<Graphic>();
    // Asking for the geometry builds it and clears the dirty mark, which is why the next line
    // finds the graphic unmarked.
    EXPECT_EQ(graphic->geometry().currentVertCount(), 4);
    EXPECT_FALSE(graphic->IsVerticesDirty());
    graphic->SetColor(Color::red());
    EXPECT_TRUE(graphic->IsVerticesDirty());
    EXPECT_EQ(graphic->geometry().vertices()[0].color, (Color32{255, 0, 0, 255}));
    Rect(object)->SetSizeDelta({60, 20});
    EXPECT_FLOAT_EQ(graphic->geometry().vertices()[0].position.x, -30) << "a new size rebuilds without a mark";
}

TEST_F(GraphicTest, ShadowAndOutlineAddRecolouredCopiesBehind) {
    const auto object = Element("Box", {40, 20});
    const auto graphic = object->AddComponent<Graphic>();
    const auto shadow = object->AddComponent<Shadow>();
    shadow->SetEffectDistance({3, -2});
    shadow->SetEffectColor({0, 0, 0, 1});
    const auto& shadowed = graphic->geometry();
    // Four vertices of the copy and four of the original. The box's first corner is (-20, -10),
    // and the distance (3, -2) moves its copy to (-17, -12).
    ASSERT_EQ(shadowed.currentVertCount(), 8);
    EXPECT_EQ(shadowed.vertices()[0].position, (Vector3{-17, -12, 0})) << "the copy comes first, moved";
    EXPECT_EQ(shadowed.vertices()[0].color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(shadowed.vertices()[4].position, (Vector3{-20, -10, 0}));
    // The shadow has to go first: an effect left in place would add its own copies to the
    // outline's count below.
    GameObject::DestroyImmediate(std::static_pointer_cast<Component>(shadow));
    object->AddComponent<Outline>();
    graphic->SetVerticesDirty();
    EXPECT_EQ(graphic->geometry().currentVertCount(), 20) << "four copies and the original";
    EXPECT_EQ(graphic->geometry().currentIndexCount(), 30);
}

TEST_F(GraphicTest, ClippingCutsTrianglesAndKeepsQuadsUpright) {
    const DrawVertex triangle[3] = {
        {0, 0, {255, 255, 255, 255}, 0, 0}, {10, 0, {255, 255, 255, 255}, 1, 0}, {0, 10, {255, 255, 255, 255}, 0, 1}};
    // The clip rectangle is x, y, width, height, so the cut runs along x = 5. The corner at (10,
    // 0) is replaced by (5, 0) and (5, 5), which turns three vertices into four.
    const auto cut = ClipPolygon({triangle[0], triangle[1], triangle[2]}, {0, 0, 5, 20});
    ASSERT_EQ(cut.size(), 4u);
    for (const DrawVertex& vertex : cut) {
        EXPECT_LE(vertex.x, 5.0f);
        EXPECT_FLOAT_EQ(vertex.u, vertex.x / 10) << "texture coordinates follow the cut";
    }
    EXPECT_TRUE(ClipPolygon({triangle[0], triangle[1], triangle[2]}, {20, 20, 5, 5}).empty());

    VertexHelper helper;
    helper.AddRectangle({0, 0, 10, 10}, {0, 0, 1, 1}, {255, 255, 255, 255});
    DrawList list;
    // The clip covers x from 5 to 15 and the quad 0 to 10, so 5 to 10 remains and the left edge
    // starts halfway through the texture.
    AppendClipped(list, Texture::White(), helper, Matrix4x4::identity(), Color::white(), Engine::Rect{5, 0, 10, 10});
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_FLOAT_EQ(list.vertices()[0].x, 5);
    EXPECT_FLOAT_EQ(list.vertices()[0].u, 0.5f);
    EXPECT_FLOAT_EQ(list.vertices()[1].x, 10);
}

} // namespace
