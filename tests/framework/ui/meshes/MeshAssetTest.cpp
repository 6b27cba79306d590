/*
 * Checks how a MeshAsset is drawn, validated and loaded. BuildMesh follows an Order and appends
 * the asset's body, and on request a transparent rim around it, to a builder; Validate names the
 * first thing wrong with damaged data; Find reads an asset from a text file in the content folder
 * and keeps it for later calls. The drawing tests need nothing but a square and a builder, while
 * the file tests depend on the type registry, the content folder and the asset cache, which their
 * fixture sets up and clears.
 */
#include "framework/ui/meshes/MeshAsset.h"

#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/render/Mesh.h"
#include "framework/core/diagnostics/Log.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/meshes/MeshBuilderBase.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Korvane::Shapes;
using Engine::Color32;
using Engine::Vector2;
using Triangle = MeshBuilderBase::Triangle;

// Lets a test choose the point size, which is how far the rim reaches beyond the body; zero means
// no rim.
class PixelBuilder : public MeshBuilderBase {
public:
    float pointSize = 0;
    float GetPointSize() const override { return pointSize; }
};

/// A unit square asset around the origin, as the mesh-asset tool makes it.
std::shared_ptr<MeshAsset> Square() {
    Engine::Mesh mesh;
    mesh.SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    // Create is given only vertices and triangles, so the borders, directions and texture
    // coordinates that the tests read are its own work.
    return MeshAsset::Create(mesh, "Square");
}

TEST(MeshAssetTest, BuildMeshDrawsTheBodyAfterWhatTheBuilderHolds) {
    const auto asset = Square();
    PixelBuilder builder;
    // One vertex is already there, so the asset's indexes must be shifted by 1 to keep naming the
    // right vertices.
    builder.AddVert({9, 9}, {1, 2, 3, 4});
    // As many positions as the asset has vertices, which is the condition for using them in place
    // of its own.
    const std::vector<Vector2> moved{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    MeshAsset::Order order;
    order.builder = &builder;
    order.color = {10, 20, 30, 255};
    order.vertices = &moved;
    order.flip = true;
    asset->BuildMesh(order);
    ASSERT_EQ(builder.currentVertCount(), 5);
    // Index 3 is the asset's vertex 2 after the shift by one, so it must sit at the third moved
    // position.
    EXPECT_EQ(builder.vertices[3].position, (Vector2{2, 2}));
    EXPECT_EQ(builder.vertices[3].color, (Color32{10, 20, 30, 255}));
    ASSERT_EQ(builder.triangles.size(), 2u);
    // Takes the indexes from the asset, so the check does not rely on the order in which Create
    // leaves them. The flip swaps the last two of each triangle, which reverses its winding.
    const int t0 = asset->triangles[0] + 1, t1 = asset->triangles[1] + 1, t2 = asset->triangles[2] + 1;
    EXPECT_EQ(builder.triangles[0], (Triangle{t0, t2, t1}));
    // A vertex list of the wrong length draws the asset's own vertices.
    const std::vector<Vector2> wrong{{0, 0}};
    order.vertices = &wrong;
    asset->BuildMesh(order);
    // The second body starts after 1 + 4 = 5 vertices, so its vertex 2 is at index 7.
    EXPECT_EQ(builder.vertices[7].position, asset->vertices[2]);
}

TEST(MeshAssetTest, TheRimSharesTheBodyVerticesAndNeedsAPointSize) {
    const auto asset = Square();
    for (const float pointSize : {0.0f, 0.1f}) {
        PixelBuilder builder;
        builder.pointSize = pointSize;
        MeshAsset::Order order;
        order.builder = &builder;
        order.options = MeshAsset::Order::Options::Antialising;
        asset->BuildMesh(order);
        if (pointSize == 0) {
            EXPECT_EQ(builder.currentVertCount(), 4);
            continue;
        }
        ASSERT_EQ(builder.currentVertCount(), 8);
        // Two triangles for the body and two for each of the four border segments. There are only
        // eight vertices because the rim's inner edge uses the body's own.
        ASSERT_EQ(builder.triangles.size(), 2u + 8u);
        const auto& border = *asset->borders[0];
        for (int j = 0; j < 4; ++j) {
            const auto& rim = builder.vertices[static_cast<std::size_t>(4 + j)];
            const Vector2 body = asset->vertices[static_cast<std::size_t>(border.points[static_cast<std::size_t>(j)])];
            EXPECT_EQ(rim.color.a, 0);
            // The rim moves out by the point size on both axes: 0.5 + 0.1 = 0.6, which is 1.2
            // times the corner.
            EXPECT_NEAR(rim.position.x, body.x * 1.2f, 1e-5f);
            EXPECT_NEAR(rim.position.y, body.y * 1.2f, 1e-5f);
        }
        // Rim vertex 4 + j belongs to border point j, so the first segment joins border points 0
        // and 1 with rim vertices 4 and 5 in two triangles.
        const int a = border.points[1], b = border.points[0];
        EXPECT_EQ(builder.triangles[2], (Triangle{b, 4, a}));
        EXPECT_EQ(builder.triangles[3], (Triangle{a, 4, 5}));
        // The last segment wraps to the first point.
        EXPECT_EQ(builder.triangles[9], (Triangle{border.points[0], 7, 4}));
    }
}

TEST(MeshAssetTest, DynamicDirectionsFollowTheDrawnVerticesAndTurnWithAFlip) {
    const auto asset = Square();
    std::vector<Vector2> mirrored;
    asset->GetTransformVertices(MeshUtils::TransformMode::FlipHorizontal, mirrored);
    for (const bool dynamic : {false, true}) {
        PixelBuilder builder;
        builder.pointSize = 0.1f;
        MeshAsset::Order order;
        order.builder = &builder;
        order.vertices = &mirrored;
        // The stored directions belong to the square before mirroring, so BuildMesh has to turn
        // them too. Unturned, a corner at 0.5 would get its rim at 0.5 - 0.1 = 0.4, inside the
        // body. The dynamic run works the directions out from the drawn vertices instead.
        order.transformMode = MeshUtils::TransformMode::FlipHorizontal;
        order.flip = true;
        order.options =
            dynamic ? MeshAsset::Order::Options::Antialising | MeshAsset::Order::Options::DynimicBorderDirections
                    : MeshAsset::Order::Options::Antialising;
        asset->BuildMesh(order);
        // Either way the rim lies outside the mirrored square.
        for (int j = 4; j < 8; ++j) {
            const Vector2 rim = builder.vertices[static_cast<std::size_t>(j)].position;
            EXPECT_NEAR(std::abs(rim.x), 0.6f, 1e-5f) << dynamic;
            EXPECT_NEAR(std::abs(rim.y), 0.6f, 1e-5f) << dynamic;
        }
    }
}

TEST(MeshAssetTest, ValidateNamesWhatIsWrong) {
    struct Case {
        std::function<void(MeshAsset&)> damage;
        const char* expected;
    };
    // The square has six triangle indexes and vertices 0 to 3. A seventh index no longer divides
    // by three, and 4 is the first number that names no vertex.
    const std::vector<Case> cases = {
        {[](MeshAsset& asset) { asset.triangles.push_back(9); }, "not made of whole triangles"},
        {[](MeshAsset& asset) { asset.triangles[4] = 4; }, "a triangle names vertex 4"},
        {[](MeshAsset& asset) { asset.uv0.pop_back(); }, "texture coordinates"},
        {[](MeshAsset& asset) { asset.borders[0]->points[0] = -1; }, "a border names vertex -1"},
        {[](MeshAsset& asset) { asset.borders[0]->directions.clear(); }, "directions do not match"},
    };
    for (const Case& item : cases) {
        // Each case damages a fresh square, so one fault cannot hide another.
        const auto asset = Square();
        item.damage(*asset);
        const auto fault = asset->Validate();
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->find(item.expected), std::string::npos) << *fault;
    }
}

class MeshAssetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Earlier tests may have emptied the registry under the serializator's name table.
        Korvane::TypeRegistry::Instance().Clear();
        Korvane::Serialization::Serializator::Reset();
        // Registration has to follow the two resets above, which would otherwise wipe it out.
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
        // ctest runs cases side by side, each in its own process: one folder per process.
        folder = std::filesystem::temp_directory_path() / ("kmt-mesh-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Meshes");
        // Remembered before it is replaced, so that TearDown can put it back.
        previous = Engine::ApplicationPaths::ContentFolder();
        Engine::ApplicationPaths::SetContentFolder(folder);
        // An asset cached under the same name from another folder would otherwise be returned
        // without reading this test's file.
        MeshAsset::ResetCache();
        Engine::Debug::SetEchoToStandardError(false);
        Korvane::KDebug::Log::Reset();
        Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
    }
    void TearDown() override {
        MeshAsset::ResetCache();
        Engine::ApplicationPaths::SetContentFolder(previous);
        std::filesystem::remove_all(folder);
        Korvane::KDebug::Log::Reset();
        Engine::Debug::SetEchoToStandardError(true);
        Korvane::TypeRegistry::Instance().Clear();
        Korvane::Serialization::Serializator::Reset();
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is written out and closed by the end of the
        // statement and Find can read it straight away.
        std::ofstream(folder / "Meshes" / (name + ".ks")) << text;
    }
    std::filesystem::path folder, previous;
};

TEST_F(MeshAssetFileTest, AnAssetReadsBackFromItsTextAndIsSharedOnceRead) {
    const auto square = Square();
    // Set by hand so that a value Create did not choose also has to pass through the text.
    square->Scale = 2;
    Write("Square", Korvane::Serialization::Serializator::ToRaw(square));
    const auto found = MeshAsset::Find("Square");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "Square");
    EXPECT_EQ(found->Scale, 2);
    EXPECT_EQ(found->vertices, square->vertices);
    EXPECT_EQ(found->triangles, square->triangles);
    EXPECT_EQ(found->uv0, square->uv0);
    ASSERT_EQ(found->borders.size(), 1u);
    EXPECT_EQ(found->borders[0]->points, square->borders[0]->points);
    EXPECT_EQ(found->borders[0]->directions, square->borders[0]->directions);
    // Compares pointers: the second call returns the same object and does not read a new copy.
    EXPECT_EQ(MeshAsset::Find("Square"), found);
}

TEST_F(MeshAssetFileTest, MissingOrUnsoundAssetsAreRefusedWithAnError) {
    Engine::LogCapture log;
    EXPECT_FALSE(MeshAsset::Find("Nothing"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Meshes/Nothing.ks"));
    auto broken = Square();
    // The serializer writes the bad index as it is; the asset is refused when it is read back.
    broken->triangles[0] = 40;
    Write("Broken", Korvane::Serialization::Serializator::ToRaw(broken));
    EXPECT_FALSE(MeshAsset::Find("Broken"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "a triangle names vertex 40"));
    Write("Garbage", "{ \"type\":\"Korvane.Shapes.MeshAsset\", \"vertices\":{ \"zz\" ");
    // Damaged text reads as far as it goes: nothing that could be drawn.
    const auto garbage = MeshAsset::Find("Garbage");
    // Either outcome is accepted, a refusal or an asset without vertices, as long as nothing half
    // read could be drawn.
    EXPECT_TRUE(!garbage || garbage->vertices.empty());
}

} // namespace
