#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "framework/ui/meshes/MeshAsset.h"
#include "framework/ui/meshes/MeshBuilderBase.h"

#include <gtest/gtest.h>

#include <memory>

namespace ShapeTesting {

/// A builder whose screen-pixel size the test chooses.
class PixelBuilder : public Korvane::Shapes::MeshBuilderBase {
public:
    explicit PixelBuilder(float pointSize = 0) : pointSize(pointSize) {}
    float GetPointSize() const override { return pointSize; }
    float pointSize;
};

/// An asset of a square of the given side around the origin, as the mesh-asset tool makes it.
inline std::shared_ptr<Korvane::Shapes::MeshAsset> SquareAsset(float side = 1) {
    const float h = side / 2;
    Engine::Mesh mesh;
    mesh.SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    return Korvane::Shapes::MeshAsset::Create(mesh, "Square");
}

/// Expects two points within a small distance, naming the axis that differs.
inline void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

/// A fresh scene and frame loop for each test.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
    }
    void TearDown() override {
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
    }
    static void Frame() { Engine::PlayerLoop::RunFrame(1.0f / 60.0f); }
};

} // namespace ShapeTesting
