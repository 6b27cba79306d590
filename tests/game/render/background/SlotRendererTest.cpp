#include "game/render/background/SlotRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include "tests/framework/ui/ShapeTesting.h"

#include <cmath>
#include <limits>

namespace {

using KMatchThree::Core::SlotRenderer;
using Korvane::Utilities::int2;
using Vertex = Korvane::Shapes::MeshBuilderBase::Vertex;

class SlotRendererTest : public ShapeTesting::SceneTest {
protected:
    std::shared_ptr<SlotRenderer> renderer;

    void SetUp() override {
        SceneTest::SetUp();
        renderer = Engine::GameObject::Create("Board")->AddComponent<SlotRenderer>();
    }

    const std::vector<Vertex>& Fill(const std::vector<int2>& slots) {
        renderer->RebuildImmediate(slots);
        return renderer->builder()->vertices;
    }
    std::size_t Triangles() const { return renderer->builder()->triangles.size(); }

    static float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(SlotRendererTest, VertexAndTriangleCountsFollowFacesStripsAndCorners) {
    struct Case {
        const char* name;
        std::vector<int2> slots;
        std::size_t vertices;
        std::size_t triangles;
    };
    const std::vector<Case> cases = {
        // One face, four strips, four outer corners of seven vertices and five triangles each.
        {"one slot", {{0, 0}}, 48, 30},
        // Twelve faces, twenty strips, six outer and six inner corners.
        {"test shape", SlotRenderer::TestShapePoints(), 212, 124},
        {"duplicates draw once", {{0, 0}, {0, 0}, {0, 0}}, 48, 30},
        // Five faces, twelve strips, four outer corners.
        {"line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 96, 54},
        // Two faces with their own strips and corners: 2 * (20 + 28) vertices.
        {"diagonal pair", {{0, 0}, {1, 1}}, 96, 60},
        {"empty", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fill(c.slots).size(), c.vertices);
        EXPECT_EQ(Triangles(), c.triangles);
        EXPECT_FALSE(renderer->builder()->FindBrokenTriangle());
    }
    renderer->OuterCornerDetails(2);
    renderer->InnerCornerDetails(3);
    // 4 * 32 + 4 * 6 outer + 5 * 6 inner; 2 * 32 + 2 * 6 + 3 * 6.
    EXPECT_EQ(Fill(SlotRenderer::TestShapePoints()).size(), 182u);
    EXPECT_EQ(Triangles(), 94u);
}

TEST_F(SlotRendererTest, TheOutlineLiesTheOffsetInsideTheSlotEdgesWithRoundedCorners) {
    renderer->Offset(0.05f);
    const auto& vertices = Fill({{0, 0}});
    float xMin = 10, xMax = -10, yMin = 10, yMax = -10;
    for (const auto& vertex : vertices) {
        xMin = std::min(xMin, vertex.position.x);
        xMax = std::max(xMax, vertex.position.x);
        yMin = std::min(yMin, vertex.position.y);
        yMax = std::max(yMax, vertex.position.y);
        EXPECT_EQ(vertex.color, (Engine::Color32{255, 255, 255, 255}));
    }
    EXPECT_NEAR(xMin, 0.05f, 1e-5f);
    EXPECT_NEAR(yMin, 0.05f, 1e-5f);
    EXPECT_NEAR(xMax, 0.65f, 1e-5f);
    EXPECT_NEAR(yMax, 0.65f, 1e-5f);
    // The corner walk runs top-right, top-left, bottom-left, bottom-right; the first fan sits in the
    // top-right corner: its centre at the pulled-in face corner, its arc a radius 0.01 around the
    // point (o + r) inside the slot corner, from the top (90 degrees) to the right (0 degrees).
    const Engine::Vector2 circle{0.7f - 0.05f - 0.01f, 0.7f - 0.05f - 0.01f};
    ShapeTesting::ExpectNear(vertices[0].position, {0.7f - 0.055f, 0.7f - 0.055f});
    ShapeTesting::ExpectNear(vertices[1].position, circle + Engine::Vector2{0, 0.01f});
    ShapeTesting::ExpectNear(vertices[6].position, circle + Engine::Vector2{0.01f, 0});
    for (int i = 1; i <= 6; ++i)
        EXPECT_NEAR(Distance(vertices[static_cast<std::size_t>(i)].position, circle), 0.01f, 1e-5f);
    // The face itself follows the corners: bottom-left, top-left, bottom-right, top-right.
    ShapeTesting::ExpectNear(vertices[28].position, {0.055f, 0.055f});
    ShapeTesting::ExpectNear(vertices[31].position, {0.645f, 0.645f});
}

TEST_F(SlotRendererTest, AConcaveCornerRoundsIntoTheEmptyDiagonalSlot) {
    // An L of three slots: the one concave corner is the top-right of (0, 0), where (1, 1) is empty.
    renderer->Offset(0.02f);
    const auto& vertices = Fill({{0, 0}, {1, 0}, {0, 1}});
    // The top-right walk meets (0, 0) first, so its fan leads the vertex list; its centre is the
    // shared corner, pulled in by the two faces that are open there.
    const std::size_t inner = 0;
    const float c = 0.02f + 0.005f;
    ShapeTesting::ExpectNear(vertices[inner].position, {0.7f - c, 0.7f - c});
    // Centre (r - o) into the empty slot, from the left (180) to the bottom (270).
    const Engine::Vector2 circle{0.7f + 0.01f - 0.02f, 0.7f + 0.01f - 0.02f};
    ShapeTesting::ExpectNear(vertices[inner + 1].position, circle - Engine::Vector2{0.01f, 0});
    ShapeTesting::ExpectNear(vertices[inner + 6].position, circle - Engine::Vector2{0, 0.01f});
    EXPECT_EQ(vertices.size(), 4 * (3 + 8) + 6 * 7u);
}

TEST_F(SlotRendererTest, SlotsTouchingOnlyAtACornerShareNoVertex) {
    for (const float offset : {0.0f, 0.04f}) {
        SCOPED_TRACE(offset);
        renderer->Offset(offset);
        for (const std::vector<int2>& pair : {std::vector<int2>{{0, 0}, {1, 1}}, std::vector<int2>{{1, 0}, {0, 1}}}) {
            const auto& vertices = Fill(pair);
            // Each slot keeps its own rounded corners at the shared grid point: no vertex of one
            // slot's mesh meets one of the other's.
            const auto centre = [](int2 slot) {
                return Engine::Vector2{(static_cast<float>(slot.X()) + 0.5f) * 0.7f,
                                       (static_cast<float>(slot.Y()) + 0.5f) * 0.7f};
            };
            const auto ofFirst = [&](const Vertex& vertex) {
                return Distance(vertex.position, centre(pair[0])) < Distance(vertex.position, centre(pair[1]));
            };
            float closest = std::numeric_limits<float>::max();
            for (const auto& a : vertices)
                for (const auto& b : vertices)
                    if (ofFirst(a) && !ofFirst(b)) closest = std::min(closest, Distance(a.position, b.position));
            // Two arcs of radius 0.01 whose centres lie 2 (o + r) apart along the diagonal.
            // The arcs are polygons, so their nearest points lie a little farther apart.
            const float arcs = 2 * (offset + 0.01f) * std::sqrt(2.0f) - 0.02f;
            EXPECT_GE(closest, arcs - 1e-5f);
            EXPECT_LE(closest, arcs + 5e-4f);
        }
    }
}

TEST_F(SlotRendererTest, TextureCoordinatesFollowTheGridOrTheShapeSize) {
    // Untextured shapes sample one texel; a textured material keeps the generated coordinates.
    auto material = std::make_shared<Engine::Material>();
    material->SetMainTexture(Engine::Texture::White());
    renderer->SetMaterial(material);
    renderer->slotBaseUV = true;
    for (const auto& vertex : Fill({{0, 0}, {2, 1}})) ShapeTesting::ExpectNear(vertex.uv0, vertex.position / 0.7f);
    renderer->fromSlotCenter = true;
    const auto& centred = Fill({{0, 0}});
    // A centred slot runs from -0.35 to 0.35; its texture still starts at the slot's corner.
    for (const auto& vertex : centred)
        ShapeTesting::ExpectNear(vertex.uv0, (vertex.position + Engine::Vector2{0.35f, 0.35f}) / 0.7f);
    renderer->slotBaseUV = false;
    renderer->fromSlotCenter = false;
    const auto& stretched = Fill({{0, 0}, {1, 0}});
    // The largest extent is the right edge at 1.4.
    for (const auto& vertex : stretched) ShapeTesting::ExpectNear(vertex.uv0, vertex.position / 1.4f);
}

TEST_F(SlotRendererTest, ChangesRebuildInTheNextFrameAndTheAssetRadiiAreNotUsed) {
    const auto mesh = renderer->gameObject()->GetComponent<Engine::MeshRenderer>();
    renderer->OuterCornerRadius(0.3f);
    renderer->Rebuild({{0, 0}});
    EXPECT_TRUE(renderer->isDirty());
    Frame();
    EXPECT_FALSE(renderer->isDirty());
    EXPECT_EQ(mesh->mesh()->vertexCount(), 48);
    EXPECT_EQ(renderer->OuterCornerRadius(), 0.01f);
    EXPECT_EQ(renderer->borderSize, 0.005f);
    // Points already drawn are not added twice; equal settings do not ask for a rebuild.
    renderer->AddPoints({{0, 0}, {1, 0}, {1, 0}});
    EXPECT_EQ(renderer->GetSlots().size(), 2u);
    Frame();
    renderer->Offset(0);
    renderer->Color({255, 255, 255, 255});
    renderer->InnerCornerDetails(5);
    EXPECT_FALSE(renderer->isDirty());
    renderer->Color({10, 20, 30, 255});
    EXPECT_TRUE(renderer->isDirty());
    Frame();
    EXPECT_EQ(renderer->builder()->vertices.front().color, (Engine::Color32{10, 20, 30, 255}));
    // The shape keeps its slots while the mesh is redrawn by an animator at once.
    renderer->Rebuild({});
    renderer->OnAnimate();
    EXPECT_EQ(mesh->mesh()->vertexCount(), 0);
}

} // namespace
