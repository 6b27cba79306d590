#include "game/render/legacy/SlotRendererLegacy.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include "tests/framework/ui/ShapeTesting.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

using KMatchThree::Core::SlotRendererLegacy;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;

class SlotRendererLegacyTest : public ShapeTesting::SceneTest {
protected:
    std::shared_ptr<SlotRendererLegacy> renderer;

    void SetUp() override {
        SceneTest::SetUp();
        renderer = Engine::GameObject::Create("Glass")->AddComponent<SlotRendererLegacy>();
        renderer->sizeLeft = renderer->sizeRight = renderer->sizeTop = renderer->sizeBottom = 1;
        // Distinct atlas rectangles, so a quad's texture names the rectangle it was given.
        renderer->oTL = {0, 0, 1, 1};
        renderer->oTR = {10, 0, 1, 1};
        renderer->oBL = {20, 0, 1, 1};
        renderer->oBR = {30, 0, 1, 1};
        renderer->iTL = {40, 0, 1, 1};
        renderer->iTR = {50, 0, 1, 1};
        renderer->iBL = {60, 0, 1, 1};
        renderer->iBR = {70, 0, 1, 1};
        renderer->BL = {80, 0, 1, 1};
        renderer->BR = {90, 0, 1, 1};
        renderer->BB = {100, 0, 1, 1};
        renderer->BT = {110, 0, 1, 1};
    }

    const Engine::Mesh& Build(const std::vector<int2>& slots) {
        renderer->Rebuild(slots);
        renderer->RebuildImmediate();
        return *renderer->mesh();
    }
    /// Whether the drawn quads made only of slot points (the first count points) have no point in common.
    static bool SlotQuadsShareNoPoint(const Engine::Mesh& mesh, int slotPoints) {
        std::vector<std::set<int>> quads;
        const auto& triangles = mesh.triangles();
        for (std::size_t t = 0; t + 5 < triangles.size(); t += 6)
            if (std::all_of(triangles.begin() + static_cast<long>(t), triangles.begin() + static_cast<long>(t + 6),
                            [slotPoints](int index) { return index < slotPoints; }))
                quads.emplace_back(triangles.begin() + static_cast<long>(t),
                                   triangles.begin() + static_cast<long>(t + 6));
        for (std::size_t a = 0; a < quads.size(); ++a)
            for (std::size_t b = a + 1; b < quads.size(); ++b)
                for (const int index : quads[a])
                    if (quads[b].count(index)) return false;
        return true;
    }
    /// The atlas x of every drawn quad (its bottom-left point, the second of its first triangle).
    static std::multiset<float> AtlasUse(const Engine::Mesh& mesh) {
        std::multiset<float> used;
        const auto& triangles = mesh.triangles();
        for (std::size_t t = 0; t + 5 < triangles.size(); t += 6)
            used.insert(mesh.uv2()[static_cast<std::size_t>(triangles[t + 1])].x);
        return used;
    }
};

TEST_F(SlotRendererLegacyTest, QuadCountsFollowSlotsBordersAndCorners) {
    struct Case {
        const char* name;
        std::vector<int2> slots;
        float sizeTop;
        bool innerMesh;
        int vertices;
        std::size_t triangles;
    };
    const std::vector<Case> cases = {
        // One slot quad, four border quads, four outer corners.
        {"one slot", {{0, 0}}, 1, true, 36, 18},
        // The slot quad's points stay; only its triangles go.
        {"no slot quads", {{0, 0}}, 1, false, 36, 16},
        // No top border and no corner that needs it.
        {"no top border", {{0, 0}}, 0, true, 24, 12},
        // Two slots share an edge: six merged points, six borders, four corners.
        {"pair", {{0, 0}, {1, 0}}, 1, true, 6 + 40, 24},
        {"duplicates", {{0, 0}, {0, 0}}, 1, true, 36, 18},
        {"empty", {}, 1, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->sizeTop = c.sizeTop;
        renderer->innerMesh = c.innerMesh;
        const auto& mesh = Build(c.slots);
        EXPECT_EQ(mesh.vertexCount(), c.vertices);
        EXPECT_EQ(mesh.triangles().size(), 3 * c.triangles);
        EXPECT_EQ(mesh.uv().size(), static_cast<std::size_t>(c.vertices));
        EXPECT_EQ(mesh.uv2().size(), static_cast<std::size_t>(c.vertices));
    }
    EXPECT_EQ(renderer->meshName(), "Glass_SRMesh");
    EXPECT_FALSE(renderer->isDirty());
}

TEST_F(SlotRendererLegacyTest, OneSlotIsFramedByBorderAndCornerQuadsOutsideIt) {
    const auto& mesh = Build({{0, 0}});
    // The slot quad's points come first, with the mark (-1, 0) in the second channel.
    const std::vector<Engine::Vector3> square = {{0, 0, 0}, {0.7f, 0, 0}, {0, 0.7f, 0}, {0.7f, 0.7f, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices()[static_cast<std::size_t>(i)], square[static_cast<std::size_t>(i)]);
        EXPECT_EQ(mesh.uv2()[static_cast<std::size_t>(i)], (Engine::Vector2{-1, 0}));
    }
    // Its triangles are drawn first: (br, bl, tl) and (tl, tr, br).
    EXPECT_EQ(std::vector<int>(mesh.triangles().begin(), mesh.triangles().begin() + 6),
              (std::vector<int>{1, 0, 2, 2, 3, 1}));
    // Corner quads in the order top-right, top-left, bottom-left, bottom-right, each lying diagonally
    // outside its corner; the atlas names are turned (top-right takes "oBR").
    const std::vector<std::pair<Engine::Vector2, float>> corners = {
        {{0.7f, 0.7f}, 30}, {{-0.7f, 0.7f}, 20}, {{-0.7f, -0.7f}, 0}, {{0.7f, -0.7f}, 10}};
    for (std::size_t q = 0; q < corners.size(); ++q) {
        const std::size_t first = 4 + 4 * q;
        ShapeTesting::ExpectNear({mesh.vertices()[first].x, mesh.vertices()[first].y},
                                 {std::min(corners[q].first.x, 0.0f) + (corners[q].first.x > 0 ? 0.7f : 0),
                                  std::min(corners[q].first.y, 0.0f) + (corners[q].first.y > 0 ? 0.7f : 0)});
        EXPECT_EQ(mesh.uv2()[first].x, corners[q].second);
    }
    // Border quads right, top, left, bottom with the mirrored side's rectangle: the right border
    // takes "BL" and runs along the whole edge, one border width wide.
    const std::size_t right = 4 + 16;
    EXPECT_EQ(mesh.uv2()[right].x, 80);
    ShapeTesting::ExpectNear({mesh.vertices()[right].x, mesh.vertices()[right].y}, {0.7f, 0});
    ShapeTesting::ExpectNear({mesh.vertices()[right + 3].x, mesh.vertices()[right + 3].y}, {1.4f, 0.7f});
    EXPECT_EQ(mesh.uv2()[right + 4].x, 100);
    EXPECT_EQ(mesh.uv2()[right + 8].x, 90);
    EXPECT_EQ(mesh.uv2()[right + 12].x, 110);
    // The first channel is the position in slots.
    ShapeTesting::ExpectNear(mesh.uv()[right + 3], {2, 1});
}

TEST_F(SlotRendererLegacyTest, InsetsPullTheOpenSidesIn) {
    renderer->offsetLeft = 0.1f;
    renderer->offsetRight = 0.2f;
    renderer->offsetTop = 0.3f;
    renderer->offsetBottom = 0.4f;
    const auto& mesh = Build({{0, 0}, {1, 0}});
    // Points shared by both slots move once; the shared edge between them does not move.
    ShapeTesting::ExpectNear({mesh.vertices()[0].x, mesh.vertices()[0].y}, {0.07f, 0.28f});
    ShapeTesting::ExpectNear({mesh.vertices()[1].x, mesh.vertices()[1].y}, {0.7f, 0.28f});
    ShapeTesting::ExpectNear({mesh.vertices()[3].x, mesh.vertices()[3].y}, {0.7f, 0.7f - 0.21f});
    ShapeTesting::ExpectNear({mesh.vertices()[4].x, mesh.vertices()[4].y}, {1.4f - 0.14f, 0.28f});
}

TEST_F(SlotRendererLegacyTest, SlotsTouchingAtACornerMeetInInnerCornersOrPartWithInsets) {
    // Without insets the shared point is one point and two inner-corner quads sit at it.
    const auto& joined = Build({{0, 0}, {1, 1}});
    EXPECT_EQ(joined.vertexCount(), 7 + 16 * 4);
    EXPECT_EQ(joined.triangles().size(), 3u * 2 * 18);
    const auto innerUse = AtlasUse(joined);
    // The aux quads are a top-left one ("iTR") and a bottom-right one ("iBL").
    EXPECT_EQ(innerUse.count(50), 1u);
    EXPECT_EQ(innerUse.count(60), 1u);
    EXPECT_EQ(innerUse.count(40) + innerUse.count(70), 0u);
    // Any inset parts them: each slot gets its own point and its own outer corner there.
    renderer->offsetTop = 0.1f;
    const auto& parted = Build({{0, 0}, {1, 1}});
    EXPECT_EQ(parted.vertexCount(), 8 + 16 * 4);
    const auto outerUse = AtlasUse(parted);
    EXPECT_EQ(outerUse.count(40) + outerUse.count(50) + outerUse.count(60) + outerUse.count(70), 0u);
    // Two of each outer corner, one per slot.
    for (const float atlas : {0.0f, 10.0f, 20.0f, 30.0f}) EXPECT_EQ(outerUse.count(atlas), 2u);
    // The copied point leaves the two slot quads no vertex in common; joined, they share one.
    EXPECT_TRUE(SlotQuadsShareNoPoint(parted, 8));
    renderer->offsetTop = 0;
    EXPECT_FALSE(SlotQuadsShareNoPoint(Build({{0, 0}, {1, 1}}), 7));
}

TEST_F(SlotRendererLegacyTest, ConcaveCornersShortenTheBorderThatRunsIntoThem) {
    // An L: the right border of (0, 1) ends where the top border of (1, 0) begins.
    renderer->sizeTop = 0.5f;
    const auto& mesh = Build({{0, 0}, {1, 0}, {0, 1}});
    bool found = false;
    for (std::size_t i = 0; i + 3 < mesh.uv2().size(); ++i)
        if (mesh.uv2()[i] == Engine::Vector2{80, 0} && mesh.vertices()[i].y > 0.69f) {
            // The bottom of the quad is raised by the top border's width.
            EXPECT_NEAR(mesh.vertices()[i].y, 0.7f + 0.35f, 1e-5f);
            EXPECT_NEAR(mesh.vertices()[i + 3].y, 1.4f, 1e-5f);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(SlotRendererLegacyTest, QuadsOfOneSlotAreDrawnInTheOrderTheyWereMade) {
    // One long row: every quad belongs to the slot nearest to its centre, and all of a slot's quads
    // share its sort key, so only a stable sort keeps them in the order they were made.
    constexpr int count = 24;
    std::vector<int2> row;
    for (int x = count - 1; x >= 0; --x) row.push_back({x, 0});
    renderer->sizeLeft = renderer->sizeRight = renderer->sizeTop = renderer->sizeBottom = 0.1f;
    const auto& mesh = Build(row);
    // Slot quad, corners in the walk top-right, top-left, bottom-left, bottom-right, then borders
    // right, top, left, bottom (by atlas x: -1 slot, 30/20/0/10 corners, 80/100/90/110 borders).
    std::vector<std::pair<int, float>> expected;
    for (int x = 0; x < count; ++x) {
        expected.push_back({x, -1});
        if (x == count - 1) expected.push_back({x, 30});
        if (x == 0) expected.push_back({x, 20});
        if (x == 0) expected.push_back({x, 0});
        if (x == count - 1) expected.push_back({x, 10});
        if (x == count - 1) expected.push_back({x, 80});
        expected.push_back({x, 100});
        if (x == 0) expected.push_back({x, 90});
        expected.push_back({x, 110});
    }
    std::vector<std::pair<int, float>> drawn;
    const auto& triangles = mesh.triangles();
    for (std::size_t t = 0; t + 5 < triangles.size(); t += 6) {
        float centre = 0;
        for (std::size_t k = 0; k < 6; ++k) centre += mesh.vertices()[static_cast<std::size_t>(triangles[t + k])].x / 6;
        const int slot = std::clamp(static_cast<int>(std::lround(centre / 0.7f - 0.5f)), 0, count - 1);
        drawn.push_back({slot, mesh.uv2()[static_cast<std::size_t>(triangles[t + 1])].x});
    }
    // The slots were listed right to left; a row is still drawn left to right.
    EXPECT_EQ(drawn, expected);
}

TEST_F(SlotRendererLegacyTest, RectangleLookupsRefuseTheWrongKindOfSide) {
    EXPECT_EQ(renderer->OuterCornerRect(Side::TopRight).x, 30);
    EXPECT_EQ(renderer->InnerCornerRect(Side::BottomLeft).x, 70);
    EXPECT_EQ(renderer->BorderRect(Side::Bottom).x, 100);
    EXPECT_EQ(renderer->BorderSize(Side::TopLeft), 0);
    for (const Side straight : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
        EXPECT_THROW(
            try { renderer->OuterCornerRect(straight); } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "The side is straight");
                throw;
            },
            std::invalid_argument);
        EXPECT_THROW(renderer->InnerCornerRect(straight), std::invalid_argument);
    }
    EXPECT_THROW(
        try { renderer->BorderRect(Side::TopRight); } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "The side is not straight");
            throw;
        },
        std::invalid_argument);
}

TEST_F(SlotRendererLegacyTest, TheRendererRebuildsInItsFrameWhenDirtyAndClearKeepsTheMark) {
    renderer->AddSlot({0, 0});
    renderer->AddSlots({{0, 0}, {1, 0}});
    EXPECT_EQ(renderer->slots().size(), 2u);
    EXPECT_TRUE(renderer->isDirty());
    Frame();
    EXPECT_FALSE(renderer->isDirty());
    const auto drawn = renderer->gameObject()->GetComponent<Engine::MeshRenderer>();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->mesh(), renderer->mesh());
    EXPECT_EQ(drawn->mesh()->vertexCount(), 46);
    renderer->Rebuild();
    renderer->Clear();
    EXPECT_TRUE(renderer->slots().empty());
    EXPECT_EQ(drawn->mesh()->vertexCount(), 0);
    EXPECT_TRUE(renderer->isDirty());
    renderer->Test();
    Frame();
    EXPECT_EQ(renderer->slots().size(), 12u);
    EXPECT_GT(drawn->mesh()->vertexCount(), 0);
}

} // namespace
