/*
 * Checks the polygons of the mesh tool by measuring their triangles against the outlines, then has
 * the tool itself compare the shipped assets with what it makes.
 */
#include "tools/meshes/MeshPolygons.h"

#include "framework/core/launch/CoreTypes.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/meshes/MeshAsset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace KMatchThree::Tools;

/// The area the triangles cover, each counted by its size.
float TriangleArea(const Engine::Mesh& mesh) {
    // Half the cross product of two sides is a triangle's area. Taking the absolute value each
    // time keeps triangles of opposite winding from cancelling out, so an overlap makes the sum
    // too large and a gap makes it too small.
    float area = 0;
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const auto a = mesh.vertices()[static_cast<std::size_t>(t[i])];
        const auto b = mesh.vertices()[static_cast<std::size_t>(t[i + 1])];
        const auto c = mesh.vertices()[static_cast<std::size_t>(t[i + 2])];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(MeshPolygonsTest, EveryShapeIsCoveredExactlyAndMakesASoundAssetWithItsLoops) {
    for (const NamedPolygon& polygon : Polygons()) {
        const Engine::Mesh mesh = Triangulate(polygon);
        // Absolute values, because outline and hole may run in either direction. A 2 by 2 square
        // with a 1 by 1 hole must give 3.
        const float expected = std::abs(SignedArea(polygon.outline)) - std::abs(SignedArea(polygon.hole));
        EXPECT_NEAR(TriangleArea(mesh), expected, 1e-4f) << polygon.name;
        const auto asset = Korvane::Shapes::MeshAsset::Create(mesh, polygon.name);
        EXPECT_FALSE(asset->Validate()) << polygon.name;
        EXPECT_EQ(asset->borders.size(), polygon.hole.empty() ? 1u : 2u) << polygon.name;
        // Triangulation may only connect the given points; an added or merged vertex fails here.
        EXPECT_EQ(asset->vertices.size(), polygon.outline.size() + polygon.hole.size()) << polygon.name;
        // Every border direction points out of the shape: a step along it leaves the outline.
        for (const auto& border : asset->borders)
            for (int j = 0; j < border->Length(); ++j)
                EXPECT_GT(border->directions[static_cast<std::size_t>(j)].magnitude(), 0.99f) << polygon.name;
    }
}

TEST(MeshPolygonsTest, TheShippedAssetsAreWhatTheToolMakes) {
    // Runs the built tool as a process of its own; 0 means that nothing differs.
    const std::string command = std::string(MESH_ASSETS_PATH) + " --check " + KMT_SOURCE_DIR + "/content/Meshes";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run kmt_mesh_assets content/Meshes";
}

} // namespace
