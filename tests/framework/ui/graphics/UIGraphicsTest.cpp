/*
 * Checks the vertices, indices and colours that the UI graphics generate, and how components on
 * the same object, such as gradients and outlines, alter them. A test puts a component on a
 * fixture element, sets its fields and reads the geometry, whose positions are relative to the
 * element's pivot. Plain fields do not announce a change, so once the geometry has been read a
 * test calls Rebuild, SetAllDirty or a setter before reading it again.
 */
#include "framework/ui/graphics/UICircle.h"
#include "framework/ui/graphics/UIFocus.h"
#include "framework/ui/graphics/UIGradient.h"
#include "framework/ui/graphics/UIInstancer.h"
#include "framework/ui/graphics/UIMesh.h"

#include "engine/platform/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/core/diagnostics/Log.h"

#include "tests/engine/ui/UIFixture.h"
#include "tests/framework/ui/ShapeTesting.h"

#include <algorithm>

namespace {

using namespace Engine;
using Engine::UI::UIVertex;
using ShapeTesting::ExpectNear;

class UIGraphicsTest : public UIFixture {
protected:
    // Size and pivot are settled before the graphic is added, so its first geometry is already
    // laid out for them.
    template <class G> std::shared_ptr<G> Make(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        const auto object = Element("Graphic", size);
        Rect(object)->SetPivot(pivot);
        return object->AddComponent<G>();
    }
    // Starts from inverted extremes so that the first vertex replaces all four. The list must not
    // be empty, since the result would then be a rectangle of negative size. Corners from -50 to
    // 50 give {-50, -50, 100, 100}.
    static Engine::Rect Bounds(const std::vector<UIVertex>& vertices) {
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const UIVertex& v : vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

TEST_F(UIGraphicsTest, ACircleUsesAtLeastThreeSegmentsAndARimOnlyWhenSmoothed) {
    struct Case {
        int segments;
        float smooth;
        int vertices;
        int triangles;
    };
    // A plain circle has a centre plus one vertex per segment, and one triangle per segment: 2
    // segments are raised to 3, giving 4 vertices and 3 triangles. A rim adds a second ring and
    // two triangles per segment, so 64 segments give 1 + 64 + 64 = 129 vertices and 64 + 128 = 192
    // triangles. A negative smoothing size counts as no rim.
    for (const Case item : {Case{2, 0, 4, 3}, Case{64, 0, 65, 64}, Case{64, 1, 129, 64 * 3}, Case{8, -3, 9, 8}}) {
        const auto circle = Make<UICircle>({100, 100});
        circle->segments = item.segments;
        circle->smoothBorderSize = item.smooth;
        circle->Rebuild();
        const auto& geometry = circle->geometry();
        EXPECT_EQ(geometry.currentVertCount(), item.vertices) << item.segments << " " << item.smooth;
        EXPECT_EQ(geometry.currentIndexCount(), 3 * item.triangles) << item.segments << " " << item.smooth;
    }
}

TEST_F(UIGraphicsTest, ACircleSitsOnItsPivotSideOfAWideRectangle) {
    const auto circle = Make<UICircle>({200, 100}, {0, 0.5f});
    circle->smoothBorderSize = 0;
    const auto& vertices = circle->geometry().vertices();
    // The rectangle spans x 0..200 around a left pivot: its centre is 100, the circle's 50.
    ExpectNear(vertices[0].position.xy(), {50, 0});
    // Vertex 0 is the centre and vertex 1 the first point of the ring, straight to the right. The
    // radius is half the shorter side, so its x is 50 + 50 = 100.
    ExpectNear(vertices[1].position.xy(), {100, 0});
    EXPECT_EQ(vertices[1].uv0, (Vector2{1, 0.5f}));
    const auto rimmed = Make<UICircle>({100, 100});
    rimmed->smoothBorderSize = 4;
    const auto& rim = rimmed->geometry().vertices();
    // The rim is cut out of the circle and not added around it: the solid ring shrinks to 50 - 4 =
    // 46 and the transparent one ends at 50. With the default 64 segments, the outer ring starts
    // at index 1 + 64 = 65.
    ExpectNear(rim[1].position.xy(), {46, 0});
    ExpectNear(rim[65].position.xy(), {50, 0});
    EXPECT_EQ(rim[65].color, (Color32{255, 255, 255, 0}));
}

TEST_F(UIGraphicsTest, AMeshFitsItsRectangleKeepingItsAspectAndMirrors) {
    auto mesh = std::make_shared<Mesh>();
    // The square's corner lies on the origin, so the centred result below shows that the mesh's
    // bounds are fitted and its coordinates are not used as they are.
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    const auto graphic = Make<UIMesh>({200, 100});
    graphic->SetMesh(mesh);
    // The height limits the scale: 100 / 2 = 50, so the square becomes 100 wide in a rectangle of
    // 200.
    EXPECT_EQ(Bounds(graphic->geometry().vertices()), (Engine::Rect{-50, -50, 100, 100}));
    EXPECT_FLOAT_EQ(graphic->preferredWidth(), 2);
    graphic->preserveAspect = false;
    graphic->flipHorizontal = true;
    graphic->Rebuild();
    const auto& stretched = graphic->geometry().vertices();
    EXPECT_EQ(Bounds(stretched), (Engine::Rect{-100, -50, 200, 100}));
    // Without the aspect, x scales by 100 and y by 50. Vertex 0 was at the left, and mirroring
    // moves it to x = 100.
    EXPECT_EQ(stretched[0].position.xy(), (Vector2{100, -50}));
    // A triangle naming a vertex the mesh lacks refuses the mesh.
    Engine::Debug::SetEchoToStandardError(false);
    // This fixture does not connect the framework's log itself, so the test does it here and
    // undoes it below. The checks in between must be of the kind that carries on after a failure,
    // or the clean-up would be skipped.
    Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    LogCapture log;
    mesh->SetTriangles({0, 1, 7});
    // The mesh was edited in place and the graphic still holds the same object, so it has to be
    // told to build again.
    graphic->Rebuild();
    EXPECT_EQ(graphic->geometry().currentVertCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "names vertex 7"));
    Korvane::KDebug::Log::Reset();
    Engine::Debug::SetEchoToStandardError(true);
    graphic->SetMesh(nullptr);
    EXPECT_EQ(graphic->geometry().currentVertCount(), 4) << "the plain rectangle";
}

TEST_F(UIGraphicsTest, FocusSlicesItsSpriteAndContinuesItsEdgeOutwards) {
    const auto focus = Make<UIFocus>({100, 60});
    EXPECT_EQ(focus->geometry().currentVertCount(), 4) << "the plain rectangle without a sprite";
    auto sprite = Sprite::Create(std::make_shared<Texture>(40, 40, Color32{0, 0, 0, 255}), {0.5f, 0.5f}, 100);
    sprite->SetBorder({10, 10, 10, 10});
    focus->SetSprite(sprite);
    focus->extraBorder = 500;
    const auto& vertices = focus->geometry().vertices();
    // Nine cells of the sliced sprite and eight bands around them, four vertices each, make 68.
    // The test stops here on a mismatch because the fixed indexes below rely on this layout.
    ASSERT_EQ(vertices.size(), (9u + 8u) * 4u);
    // The first cell: the bottom-left corner of 10 units, sampling the sprite's corner.
    EXPECT_EQ(vertices[0].position.xy(), (Vector2{-50, -30}));
    EXPECT_EQ(vertices[2].position.xy(), (Vector2{-40, -20}));
    // The border takes 10 of the texture's 40 pixels, hence 0.25.
    ExpectNear(vertices[2].uv0, {0.25f, 0.25f});
    // The extra border is added on each side: -50 - 500 = -550 and 100 + 2 * 500 = 1100 across,
    // -30 - 500 = -530 and 60 + 2 * 500 = 1060 upwards.
    EXPECT_EQ(Bounds(vertices), (Engine::Rect{-550, -530, 1100, 1060}));
    // The left band samples a strip just left of the sprite's edge.
    EXPECT_FLOAT_EQ(vertices[36].uv0.x, -0.01f);
    EXPECT_EQ(focus->mainTexture(), sprite->texture());
    // Borders wider than the rectangle shrink in proportion.
    sprite->SetBorder({80, 10, 80, 10});
    // The border changed on the sprite and not through the graphic, so the graphic needs this call
    // before it slices again.
    focus->SetAllDirty();
    // The two side borders ask for 160 units in a width of 100, so both are multiplied by 100 /
    // 160 and become 50. The corner cell then ends in the middle, at x = 0.
    EXPECT_EQ(focus->geometry().vertices()[2].position.x, -50 + 50);
}

// Provides a gradient over a four-cornered square, so that the gradient's position at a corner can
// be read as a red value: 0 at the start, 255 at the end.
class GradientTest : public UIGraphicsTest {
protected:
    /// A white 100 x 100 square with a gradient from black to white on it.
    std::shared_ptr<Korvane::UI::UIGradient> Gradient() {
        const auto object = Element("Square", {100, 100});
        // The gradient works on the geometry of a graphic on its own object, so the square needs
        // both components.
        object->AddComponent<Engine::UI::Graphic>();
        const auto gradient = object->AddComponent<Korvane::UI::UIGradient>();
        // The alpha keys are 1 at both ends, so only the colour changes along the ramp.
        gradient->gradient.SetKeys({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}});
        return gradient;
    }
    static const Engine::UI::VertexHelper& GeometryOf(const Korvane::UI::UIGradient& gradient) {
        const auto graphic = gradient.graphic();
        // Angle and offset are plain fields, so the graphic is rebuilt before it is read. The
        // result refers to the graphic's own geometry: check it before calling this again for the
        // same gradient.
        graphic->Rebuild();
        return graphic->geometry();
    }
    /// The red of the vertex at a corner of the square.
    static int RedAt(const Engine::UI::VertexHelper& geometry, Vector2 corner) {
        // Exact comparison works because the corners lie on whole numbers. A corner without a
        // vertex gives -1, which no colour can equal, so a misplaced vertex fails the check.
        for (const UIVertex& v : geometry.vertices())
            if (v.position.xy() == corner) return v.color.r;
        return -1;
    }
};

TEST_F(GradientTest, ALinearGradientFollowsItsAngleAndItsOffsetShiftsTheRamp) {
    const auto gradient = Gradient();
    const auto& along = GeometryOf(*gradient);
    EXPECT_EQ(RedAt(along, {-50, -50}), 0);
    EXPECT_EQ(RedAt(along, {-50, 50}), 0) << "angle 0 varies only along x";
    EXPECT_EQ(RedAt(along, {50, 50}), 255);
    gradient->angle = 90;
    const auto& up = GeometryOf(*gradient);
    EXPECT_EQ(RedAt(up, {50, -50}), 0) << "angle 90 varies only along y";
    EXPECT_EQ(RedAt(up, {-50, 50}), 255);
    gradient->angle = 0;
    gradient->offset = {50, 0};
    const auto& shifted = GeometryOf(*gradient);
    // The ramp moved 50 units right: the right edge now reads what the centre read (t = 0.5).
    EXPECT_NEAR(RedAt(shifted, {50, 0 + 50}), 128, 1);
    // The left edge now falls before the start of the ramp, at t = -0.5, and takes the first
    // colour.
    EXPECT_EQ(RedAt(shifted, {-50, 50}), 0);
}

TEST_F(UIGraphicsTest, ARadialGradientRunsFromTheCentreToTheFarthestVertex) {
    const auto object = Element("Disc", {100, 100});
    const auto circle = object->AddComponent<UICircle>();
    // Without the rim, the vertices other than the centre lie at the same distance of 50, so only
    // the two end colours can appear.
    circle->smoothBorderSize = 0;
    const auto gradient = object->AddComponent<Korvane::UI::UIGradient>();
    gradient->GradientType = Korvane::UI::UIGradient::Type::Radial;
    gradient->gradient.SetKeys({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}});
    for (const UIVertex& v : circle->geometry().vertices())
        EXPECT_EQ(v.color.r, v.position.xy() == Vector2{} ? 0 : 255) << v.position.x << " " << v.position.y;
    // With a scale of zero even the centre takes the end colour.
    gradient->scale = 0;
    circle->Rebuild();
    for (const UIVertex& v : circle->geometry().vertices()) EXPECT_EQ(v.color.r, 255);
}

TEST_F(UIGraphicsTest, TheLegacyGradientMakesTheTopWhiteAndTheBottomBlack) {
    const auto object = Element("Square", {100, 100});
    const auto graphic = object->AddComponent<Engine::UI::Graphic>();
    graphic->SetColor({1, 0.5f, 1, 1});
    const auto legacy = object->AddComponent<Korvane::Sorvel::UI::UIGradientLegacy>();
    for (const UIVertex& v : graphic->geometry().vertices()) {
        // At the top, white times a green of 0.5 gives 127.5, rounded to 128. At the bottom, black
        // stays black whatever the graphic's colour is.
        const Color32 expected = v.position.y > 0 ? Color32{255, 128, 255, 255} : Color32{0, 0, 0, 255};
        EXPECT_EQ(v.color, expected) << "white times the colour at the top";
    }
    legacy->GradientType = Korvane::Sorvel::UI::UIGradientLegacy::Type::Horizontal;
    // Without multiplying, the graphic's own colour drops out, so the left side is full white and
    // its green is 255 instead of 128.
    legacy->multiply = false;
    legacy->SetEndColor(Color::red());
    for (const UIVertex& v : graphic->geometry().vertices())
        EXPECT_EQ(v.color, (v.position.x < 0 ? Color32{255, 255, 255, 255} : Color32{255, 0, 0, 255}));
}

TEST_F(UIGraphicsTest, TheCircleOutlineMultipliesTheGeometryBySidesPlusOne) {
    const auto object = Element("Square", {100, 100});
    const auto graphic = object->AddComponent<Engine::UI::Graphic>();
    const auto outline = object->AddComponent<Korvane::UI::UIOutline2>();
    outline->outlineSize = 3;
    // With no effect distance, the shift measured at the end comes from the outline size alone.
    outline->SetEffectDistance({0, 0});
    const auto& geometry = graphic->geometry();
    // The rectangle's two triangles as a list of six vertices, ten times.
    ASSERT_EQ(geometry.currentVertCount(), 6 * 10);
    // The copies fill indexes 0 to 53 and the original 54 to 59. Later triangles are drawn over
    // earlier ones, so the original has to come last to stay visible.
    EXPECT_EQ(geometry.vertices()[59].color, (Color32{255, 255, 255, 255})) << "the original draws last";
    EXPECT_EQ(geometry.vertices()[0].color.a, 128);
    // The first copy is shifted along the first direction (right) by the outline size.
    EXPECT_FLOAT_EQ(geometry.vertices()[0].position.x, geometry.vertices()[54].position.x + 3);
}

TEST_F(UIGraphicsTest, AnInstancerDrawsItsSourcesOwnGeometry) {
    const auto source = Make<UICircle>({100, 100});
    // The outline is there to tell the two meshes apart: had the instancer taken the modified
    // geometry, the count below would be many times higher.
    source->gameObject()->AddComponent<Korvane::UI::UIOutline2>();
    const auto instancer = Element("Copy", {10, 10})->AddComponent<Korvane::Sorvel::UI::UIInstancer>();
    EXPECT_EQ(instancer->geometry().currentVertCount(), 0);
    instancer->SetSource(source);
    // The source's mesh before its modifiers: the circle alone.
    EXPECT_EQ(instancer->geometry().currentVertCount(), 129);
    // An instancer cannot copy the geometry it is itself building, so naming itself as the source
    // draws nothing.
    instancer->SetSource(instancer);
    EXPECT_EQ(instancer->geometry().currentVertCount(), 0);
}

} // namespace
