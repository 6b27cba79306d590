/*
 * Follows Shape2DBehaviour components through their life in a scene: enabling fills the mesh at
 * once, SetDirty postpones a refill to the next Frame, and disabling drops it. CountingShape makes
 * the number of fills visible, while KLine2D and KSquircle2D show which setters and rectangle
 * changes request one. The results are read from the MeshRenderer on the same object, which shows
 * the builder's mesh.
 */
#include "framework/ui/shapes/KLine2D.h"
#include "framework/ui/shapes/KSquircle2D.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include "tests/framework/ui/ShapeTesting.h"

namespace {

using namespace Korvane::Shapes;
using Engine::GameObject;

/// A shape that counts its fills.
class CountingShape : public Shape2DBehaviour {
public:
    int fills = 0;

protected:
    // The smallest mesh that can be drawn, so a vertex count of 3 on the renderer proves that a
    // fill arrived there.
    void FillMesh(MeshBuilder& builder) override {
        ++fills;
        builder.AddVert({0, 0}, {255, 255, 255, 255});
        builder.AddVert({1, 0}, {255, 255, 255, 255});
        builder.AddVert({0, 1}, {255, 255, 255, 255});
        builder.AddTriangle(0, 1, 2, false);
    }
};

class Shape2DBehaviourTest : public ShapeTesting::SceneTest {};

TEST_F(Shape2DBehaviourTest, ChangesInOneFrameRebuildOnceInTheNextStep) {
    const auto object = GameObject::Create("Shape");
    const auto shape = object->AddComponent<CountingShape>();
    // Enabling rebuilds at once.
    EXPECT_EQ(shape->fills, 1);
    EXPECT_FALSE(shape->isDirty());
    const auto renderer = object->GetComponent<Engine::MeshRenderer>();
    // The test added just the shape, so the renderer must have come with it.
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->mesh()->vertexCount(), 3);
    // Repeated requests collapse into a single flag: three calls cost one fill in the next Frame,
    // and the Frame after that adds none.
    shape->SetDirty();
    shape->SetDirty();
    shape->SetDirty();
    EXPECT_EQ(shape->fills, 1);
    Frame();
    EXPECT_EQ(shape->fills, 2);
    Frame();
    EXPECT_EQ(shape->fills, 2);
    EXPECT_EQ(renderer->mesh(), shape->builder()->mesh());
}

TEST_F(Shape2DBehaviourTest, ADisabledShapeForgetsItsPendingRebuildAndRebuildsWhenEnabled) {
    const auto object = GameObject::Create("Shape");
    const auto shape = object->AddComponent<CountingShape>();
    const auto renderer = object->GetComponent<Engine::MeshRenderer>();
    shape->SetDirty();
    shape->SetEnabled(false);
    EXPECT_FALSE(renderer->enabled());
    // Even a direct rebuild does nothing while the shape is disabled. The count stays at 1 through
    // the Frame too, because the earlier request was dropped and not merely delayed.
    shape->RebuildImmediate();
    EXPECT_FALSE(shape->isDirty());
    Frame();
    EXPECT_EQ(shape->fills, 1);
    shape->SetEnabled(true);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(shape->fills, 2);
}

TEST_F(Shape2DBehaviourTest, SortingAndMaterialReachTheRendererAndTheInstanceIsACopy) {
    const auto object = GameObject::Create("Shape");
    // An inactive object holds back enabling, so sorting and material can be set first and reach
    // the renderer together on activation.
    object->SetActive(false);
    const auto shape = object->AddComponent<CountingShape>();
    shape->sorting = {3, 7};
    const auto shared = std::make_shared<Engine::Material>();
    shared->SetColor({1, 0, 0, 1});
    shape->SetMaterial(shared);
    object->SetActive(true);
    const auto renderer = object->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->sortingLayerID(), 3);
    EXPECT_EQ(renderer->sortingOrder(), 7);
    EXPECT_EQ(renderer->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(shape->material(), shared);
    // The first call makes a copy and installs it as the shape's material; later calls return that
    // same copy. Recolouring it therefore leaves the shared material red.
    const auto own = shape->InstanceMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(shape->InstanceMaterial(), own);
    EXPECT_EQ(shape->material(), own);
    own->SetColor({0, 1, 0, 1});
    EXPECT_EQ(shared->color(), (Engine::Color{1, 0, 0, 1}));
    // A shape that was never given a material, even one without an object, reports the common
    // default.
    EXPECT_EQ(CountingShape().material(), Shape2DBehaviour::DefaultMaterial());
    EXPECT_EQ(Shape2DBehaviour::DefaultMaterial()->shader(), "Sprites/Default");
}

TEST_F(Shape2DBehaviourTest, LineSettersMarkDirtyOnlyForRealChanges) {
    const auto object = GameObject::Create("Line");
    const auto line = object->AddComponent<KLine2D>();
    line->SetPoints({{0, 0}, {2, 0}});
    Frame();
    EXPECT_FALSE(line->isDirty());
    // These are the values the line already has, so the setters leave it clean.
    line->Thickness(1);
    line->Loop(false);
    EXPECT_FALSE(line->isDirty());
    line->Thickness(0.5f);
    EXPECT_TRUE(line->isDirty());
    Frame();
    // Two points give two pairs of vertices.
    EXPECT_EQ(object->GetComponent<Engine::MeshRenderer>()->mesh()->vertexCount(), 4);
    // Unlike Thickness and Loop, this setter marks the line dirty even when the colour is the
    // same.
    line->Color(line->Color());
    EXPECT_TRUE(line->isDirty());
    line->Clear();
    Frame();
    EXPECT_EQ(object->GetComponent<Engine::MeshRenderer>()->mesh()->vertexCount(), 0);
    // The line was cleared just before, so all five points come from this call.
    line->Test();
    EXPECT_EQ(line->line.PointsCount(), 5);
}

TEST_F(Shape2DBehaviourTest, ASquircleFollowsItsRectangleAndIgnoresEqualSettings) {
    const auto object = GameObject::CreateWithRectTransform("Squircle");
    const auto rect = std::static_pointer_cast<Engine::RectTransform>(object->transform());
    // The size is set before the shape is added, because adding it fills the mesh straight away.
    rect->SetSizeDelta({4, 2});
    const auto squircle = object->AddComponent<KSquircle2D>();
    const auto renderer = object->GetComponent<Engine::MeshRenderer>();
    // The default of 32 details plus the centre vertex. The calls below pass the same 32 and the
    // default power, so they must not mark anything dirty.
    EXPECT_EQ(renderer->mesh()->vertexCount(), 33);
    EXPECT_FLOAT_EQ(renderer->mesh()->bounds().width, 4);
    squircle->Power(0.5f);
    squircle->Details(32);
    EXPECT_FALSE(squircle->isDirty());
    // No setter of the shape is called here; the changed rectangle alone has to trigger the
    // rebuild in the next Frame.
    rect->SetSizeDelta({6, 2});
    Frame();
    EXPECT_FLOAT_EQ(renderer->mesh()->bounds().width, 6);
    squircle->Details(8);
    Frame();
    EXPECT_EQ(renderer->mesh()->vertexCount(), 9);
    // Without a rectangle transform nothing is drawn.
    const auto plain = GameObject::Create("Plain")->AddComponent<KSquircle2D>();
    EXPECT_EQ(plain->builder()->mesh()->vertexCount(), 0);
}

} // namespace
