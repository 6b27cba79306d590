#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/ui/meshes/MeshAssetBorder.h"
#include "framework/ui/meshes/MeshUtils.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Korvane::Shapes {

class IShapeBuilder;

/// A stored 2D mesh with its outline loops, replayed into any builder with a colour, a transform
/// and an optional antialiasing rim. Assets are content: "Meshes/<name>.ks" in the content folder,
/// made by the mesh-asset tool.
class MeshAsset : public Serialization::ISerializable {
public:
    using Border = MeshAssetBorder;

    /// One request to draw an asset.
    struct Order {
        /// Rim options.
        enum class Options : std::int32_t { None = 0, Antialising = 2, DynimicBorderDirections = 4 };

        /// Where to draw (not owned).
        IShapeBuilder* builder = nullptr;
        Engine::Color32 color{255, 255, 255, 255};
        /// The already transformed positions; none, or a list of another length, draws the asset's own.
        const std::vector<Engine::Vector2>* vertices = nullptr;
        MeshUtils::TransformMode transformMode = MeshUtils::TransformMode::None;
        Options options = Options::None;
        /// Reverses the winding of every triangle.
        bool flip = false;

        /// True when the options hold the flag.
        bool Has(Options flag) const {
            return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flag)) != 0;
        }
    };

    /// The asset's name.
    std::string name;
    /// Factor applied to every vertex when the asset is used.
    float Scale = 1;
    /// Vertex positions.
    std::vector<Engine::Vector2> vertices;
    /// Three vertex indices per triangle.
    std::vector<int> triangles;
    /// First texture coordinates, one per vertex.
    std::vector<Engine::Vector2> uv0;
    /// Second texture coordinates, one per vertex.
    std::vector<Engine::Vector2> uv1;
    /// The closed outline loops.
    std::vector<std::shared_ptr<Border>> borders;

    /// A new asset filled from an engine mesh (what the mesh-asset tool runs).
    static std::shared_ptr<MeshAsset> Create(const Engine::Mesh& mesh, std::string name);
    /// The asset "Meshes/<name>.ks" of the content folder, read once and then shared; none, with a
    /// logged error, when it is missing or unsound.
    static std::shared_ptr<MeshAsset> Find(const std::string& name);
    /// Forgets the assets read so far.
    static void ResetCache();

    /// What is wrong with the asset's arrays (an index outside the vertices, a short UV or direction
    /// array); none when it is sound.
    std::optional<std::string> Validate() const;
    /// Every vertex flipped and turned by the mode, times Scale, in order.
    void GetTransformVertices(MeshUtils::TransformMode mode, std::vector<Engine::Vector2>& into) const;
    /// Draws the body and, when the order asks for it, the rim.
    void BuildMesh(const Order& order) const;
    /// Draws the one-pixel transparent rim along the borders, sharing the body's vertices inside.
    void BuildMeshAntialiasing(const Order& order) const;

    /// Writes "name", "Scale", "vertices", "triangles", "uv0", "uv1" and "borders".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads the same keys.
    void Deserialize(const Serialization::Reader& reader) override;

    /// The positions an order draws: its own when they match the asset's count, else the asset's.
    const std::vector<Engine::Vector2>& VerticesOf(const Order& order) const;
};

constexpr MeshAsset::Order::Options operator|(MeshAsset::Order::Options a, MeshAsset::Order::Options b) {
    return static_cast<MeshAsset::Order::Options>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Korvane::Shapes
