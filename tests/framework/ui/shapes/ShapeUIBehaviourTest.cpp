/*
 * Drives the UI shapes on a canvas and reads back the geometry they hand to the toolkit. A request
 * through geometry() runs FillMesh when something has changed and otherwise replays the stored
 * result, which CountingUIShape makes countable. Further tests cover the two builders, the line,
 * squircle and mesh graphics with an outline effect, and UIParticleSystem, which turns live
 * particles into quads. The expected positions are in the element's own space, with the origin at
 * its centre.
 */
#include "framework/ui/shapes/KLineUI.h"
#include "framework/ui/shapes/KSquircleUI.h"
#include "framework/ui/shapes/MeshUI.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Debug.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "framework/core/diagnostics/Log.h"
#include "framework/ui/graphics/UIParticleSystem.h"
#include "framework/ui/meshes/MeshUIBuilder.h"
#include "framework/ui/meshes/effects/OutlineMeshEffect.h"

#include "tests/engine/ui/UIFixture.h"
#include "tests/framework/ui/ShapeTesting.h"

namespace {

using namespace Korvane::Shapes;
using Engine::Color32;
using Engine::Vector2;

/// A UI shape that counts its fills.
class CountingUIShape : public ShapeUIBehaviour {
public:
    int fills = 0;

protected:
    void FillMesh(MeshUIBuilder& builder) override {
        ++fills;
        // The colour is written into the vertices, so a colour change needs a refill and not just
        // a replay.
        const Color32 tint = Color32::From(color());
        builder.AddVert({0, 0}, tint);
        builder.AddVert({10, 0}, tint);
        builder.AddVert({0, 10}, tint);
        builder.AddTriangle(0, 1, 2, false);
    }
};

class ShapeUIBehaviourTest : public UIFixture {};

TEST_F(ShapeUIBehaviourTest, GeometryIsKeptBetweenRequestsAndRefilledOnlyWhenSomethingChanged) {
    const auto shape = Element("Shape", {40, 40})->AddComponent<CountingUIShape>();
    // The first request does the initial fill; the ones after it show what counts as a change.
    EXPECT_EQ(shape->geometry().currentVertCount(), 3);
    EXPECT_EQ(shape->fills, 1);
    shape->SetVerticesDirty(); // the toolkit asks again: replayed, not refilled
    EXPECT_EQ(shape->geometry().currentVertCount(), 3);
    EXPECT_EQ(shape->fills, 1);
    // Rebuild discards the stored geometry, so the next request fills again even though no
    // property differs.
    shape->Rebuild();
    shape->geometry();
    EXPECT_EQ(shape->fills, 2);
    Rect(shape->gameObject())->SetSizeDelta({50, 40});
    shape->geometry();
    EXPECT_EQ(shape->fills, 3) << "a new rectangle refills";
    shape->SetColor(Engine::Color::red());
    EXPECT_EQ(shape->geometry().vertices()[0].color, (Color32{255, 0, 0, 255})) << "the colour is in the vertices";
    EXPECT_EQ(shape->fills, 4);
}

TEST_F(ShapeUIBehaviourTest, TheUIBuilderRefusesBrokenTrianglesAndMeasuresCanvasPixels) {
    // The test provokes an error on purpose. The echo is silenced and a writer is added so that
    // LogCapture can see the message; both are global and are put back below, or later tests would
    // inherit them.
    Engine::Debug::SetEchoToStandardError(false);
    Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    Engine::LogCapture log;
    MeshUIBuilder builder;
    // Without a canvas there is no scale to measure by, and the result is 0. With a scale factor
    // of 2 one pixel is 1 / 2 = 0.5 units.
    EXPECT_EQ(builder.GetPointSize(), 0);
    canvas->SetScaleFactor(2);
    builder.canvas = canvas;
    EXPECT_FLOAT_EQ(builder.GetPointSize(), 0.5f);
    builder.AddVert({0, 0}, {});
    // Just vertex 0 exists, so index 3 is out of range. Build then reports the index and writes
    // nothing at all, not even the valid vertex.
    builder.AddTriangle(0, 0, 3, false);
    Engine::UI::VertexHelper stream;
    builder.Build(stream);
    EXPECT_EQ(stream.currentVertCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "names vertex 3"));
    Korvane::KDebug::Log::Reset();
    Engine::Debug::SetEchoToStandardError(true);
    // Written straight into a stream, the flip reverses the winding.
    VertexHelperBuilder direct(stream, canvas);
    direct.AddVert({1, 2}, {});
    direct.AddTriangle(0, 1, 2, true);
    // The flip swaps the last two indices, turning 0, 1, 2 into 0, 2, 1.
    EXPECT_EQ(stream.indices(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(direct.currentVertCount(), 1);
    EXPECT_FLOAT_EQ(direct.GetPointSize(), 0.5f);
}

TEST_F(ShapeUIBehaviourTest, LinesSquirclesAndMeshesDrawInTheGraphicsColour) {
    const auto line = Element("Line", {100, 100})->AddComponent<KLineUI>();
    line->SetColor({0, 0, 1, 1});
    line->SetPoints({{-40, 0}, {40, 0}});
    line->Thickness(10);
    const auto& lineGeometry = line->geometry();
    ASSERT_EQ(lineGeometry.currentVertCount(), 4);
    // Half of thickness 10 lies on each side of the line. Travel is along +x, so the first vertex
    // is the left one, 5 above the start point.
    EXPECT_EQ(lineGeometry.vertices()[0].position.xy(), (Vector2{-40, 5}));
    EXPECT_EQ(lineGeometry.vertices()[0].color, (Color32{0, 0, 255, 255}));

    const auto squircle = Element("Squircle", {80, 40})->AddComponent<KSquircleUI>();
    squircle->Details(16);
    // Sixteen rim points and the centre. Vertex 1 sits on the right edge, half of the width 80
    // from the middle.
    EXPECT_EQ(squircle->geometry().currentVertCount(), 17);
    EXPECT_FLOAT_EQ(squircle->geometry().vertices()[1].position.x, 40);

    const auto meshObject = Element("Mesh", {60, 30});
    const auto mesh = meshObject->AddComponent<MeshUI>();
    mesh->meshAsset(ShapeTesting::SquareAsset());
    mesh->drawing.options = MeshAsset::Order::Options::None;
    // The options were written directly into drawing, which announces no change, so the rebuild is
    // requested by hand.
    mesh->Rebuild();
    EXPECT_EQ(mesh->geometry().currentVertCount(), 4);
    const auto outline = meshObject->AddComponent<OutlineMeshEffect>();
    EXPECT_EQ(mesh->EffectCount(), 1);
    // The effect registers itself with the shape and adds eight vertices to the square's four.
    EXPECT_EQ(mesh->geometry().currentVertCount(), 4 + 8);
    // The new colour applies to the body alone; the outline keeps its own green.
    mesh->Color({1, 0, 0, 1});
    // The outline draws below the body: the body's vertices follow its eight.
    EXPECT_EQ(mesh->geometry().vertices()[0].color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(mesh->geometry().vertices()[8].color, (Color32{255, 0, 0, 255}));
}

class UIParticleSystemTest : public UIFixture {};

TEST_F(UIParticleSystemTest, LiveParticlesBecomeQuadsInsideTheRectangleAndLeaveWithTheirSystem) {
    const auto object = Element("Sparks", {100, 100});
    const auto system = object->AddComponent<Engine::ParticleSystem>();
    // Stopping the system and zeroing rate and speed leaves Emit as the sole source of particles
    // and keeps them at the origin, so counts and positions are exact.
    system->Stop();
    system->rateOverTime = 0;
    system->startSpeed = 0;
    system->startSize = 4;
    system->startLifetime = 0.5f;
    system->startColor = {1, 0, 0, 1};
    const auto graphic = object->AddComponent<UIParticleSystem>();
    graphic->scale = 2;
    system->Emit(3);
    // Three particles, four corners each.
    EXPECT_EQ(graphic->geometry().currentVertCount(), 12);
    const auto& corner = graphic->geometry().vertices()[0];
    // The quad measures 4 × 2 = 8 across, so its first corner lies 4 left of and 4 above the
    // origin.
    EXPECT_EQ(corner.position.xy(), (Vector2{-4, 4})) << "size 4 times the scale, around the origin";
    EXPECT_EQ(corner.color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(corner.uv0, (Vector2{0.5f, 0.5f})) << "plain squares sample the middle of the white texture";
    EXPECT_EQ(graphic->builder()->vertices[0].uv0, (Vector2{0, 1})) << "the quad's own coordinates";
    // A particle outside the rectangle is skipped.
    system->Clear();
    system->Emit(1);
    // The position is scaled as well: 30 × 2 = 60 lies beyond the rectangle's half width of 50,
    // although 30 alone would be inside. The cast is needed because particles() gives read-only
    // access.
    const_cast<Engine::Particle&>(system->particles()[0]).position = {30, 0, 0};
    EXPECT_EQ(graphic->geometry().currentVertCount(), 0);
    // Once the last particle is gone the geometry empties once more and then stays.
    const_cast<Engine::Particle&>(system->particles()[0]).position = {0, 0, 0};
    EXPECT_EQ(graphic->geometry().currentVertCount(), 4);
    // One second outlasts the lifetime of 0.5, so the remaining particle dies.
    system->Simulate(1);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(graphic->geometry().currentVertCount(), 0);
    // With the system dead and the geometry emptied, the graphic stops asking for refills.
    EXPECT_FALSE(graphic->dirty());
    // Enabling again clears the particle system.
    system->Emit(2);
    graphic->SetEnabled(false);
    graphic->SetEnabled(true);
    // The two particles emitted before the restart must not survive it.
    EXPECT_EQ(system->particleCount(), 0);
}

} // namespace
