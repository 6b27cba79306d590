/*
 * Loads flat meshes by name from text, checks them, and draws them into a shape builder. Find
 * reads an asset once, passes it through Validate and caches the outcome, so the drawing code can
 * rely on its indices. A caller may prepare transformed vertices with GetTransformVertices and
 * hand them over in the order; BuildMesh then adds vertices and triangles and, if asked, a
 * transparent rim around the borders. The rim refers back to the vertices just added, so it has to
 * follow them directly.
 */
#include "framework/ui/meshes/MeshAsset.h"

#include "framework/core/diagnostics/Log.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/meshes/IShapeBuilder.h"

#include <map>

namespace Korvane::Shapes {
namespace {

using Engine::Vector2;

std::map<std::string, std::shared_ptr<MeshAsset>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<MeshAsset>, std::less<>> assets;
    return assets;
}

// An index outside the list gives a zero vector, so texture coordinate or direction lists that are
// too short do not stop the drawing.
Vector2 At(const std::vector<Vector2>& values, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                         : Vector2{};
}

/// Lists are read element by element; elements that cannot be read are left out.
template <class T> std::vector<T> ReadList(const Serialization::Reader& reader, std::string_view key) {
    std::vector<T> values;
    for (T value : reader.ReadCollection<T>(key)) values.push_back(std::move(value));
    return values;
}

} // namespace

void MeshAssetBorder::Serialize(Serialization::Writer& writer) const {
    writer.Write("points", points);
    writer.Write("directions", directions);
}

void MeshAssetBorder::Deserialize(const Serialization::Reader& reader) {
    points = ReadList<int>(reader, "points");
    directions = ReadList<Vector2>(reader, "directions");
}

// The result is neither validated nor put in the cache, so Find does not return it. The name is
// set last and replaces whatever the generation left there.
std::shared_ptr<MeshAsset> MeshAsset::Create(const Engine::Mesh& mesh, std::string name) {
    auto asset = std::make_shared<MeshAsset>();
    MeshUtils::GenerateMeshAsset(*asset, mesh);
    asset->name = std::move(name);
    return asset;
}

std::shared_ptr<MeshAsset> MeshAsset::Find(const std::string& name) {
    auto& cache = Cache();
    // A hit may be null: that name failed before and is not read again until ResetCache. Callers
    // asking for the same name share one asset, so a change to it shows for all of them.
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    std::shared_ptr<MeshAsset> asset;
    const std::string path = "Meshes/" + name + ".ks";
    try {
        const auto text = Serialization::TextData::LoadText(path, Serialization::TextCatalog::StreamingAssets);
        if (text) asset = Serialization::Serializator::FromTextData<MeshAsset>(*text);
        if (!asset) KDebug::Log::Error("MeshAsset: cannot read \"" + path + "\"");
    } catch (const std::exception& error) {
        KDebug::Log::Error("MeshAsset: cannot read \"" + path + "\": " + error.what());
        asset = nullptr;
    }
    if (asset) {
        if (const auto fault = asset->Validate()) {
            KDebug::Log::Error("MeshAsset \"" + name + "\" is not used: " + *fault);
            asset = nullptr;
        }
    }
    // A missing asset is remembered too, so it is reported once, not every frame.
    cache.emplace(name, asset);
    return asset;
}

// Assets still held by callers stay alive; the next Find reads the file again and returns a
// different object.
void MeshAsset::ResetCache() { Cache().clear(); }

// Returns the first fault found, or none when the asset can be drawn. The drawing code adds
// indices to the builder without checking them, so they have to be refused here.
std::optional<std::string> MeshAsset::Validate() const {
    const auto count = static_cast<int>(vertices.size());
    if (triangles.size() % 3 != 0) return "its triangle list is not made of whole triangles";
    for (const int index : triangles)
        if (index < 0 || index >= count) return "a triangle names vertex " + std::to_string(index);
    // This also catches elements that ReadList left out: if one of 4 vertices cannot be read, 3
    // vertices stand against 4 coordinates.
    if (uv0.size() != vertices.size() || uv1.size() != vertices.size())
        return "its texture coordinates do not match its vertices";
    for (const auto& border : borders) {
        // The null test comes first because the sizes are read through the pointer;
        // BuildMeshAntialiasing dereferences borders without testing them.
        if (!border || border->directions.size() != border->points.size())
            return "a border's directions do not match its points";
        for (const int index : border->points)
            if (index < 0 || index >= count) return "a border names vertex " + std::to_string(index);
    }
    return std::nullopt;
}

// Scale is applied only here, after the transform. An order without prepared vertices draws the
// stored ones unscaled.
void MeshAsset::GetTransformVertices(MeshUtils::TransformMode mode, std::vector<Vector2>& into) const {
    into.resize(vertices.size());
    for (std::size_t index = 0; index < vertices.size(); ++index)
        into[index] = MeshUtils::GetTransformVertex(mode, vertices[index]) * Scale;
}

// Prepared vertices are used only when their count matches, because triangles and borders index
// them by position. The result refers into the order or the asset, so both must outlive its use.
const std::vector<Vector2>& MeshAsset::VerticesOf(const Order& order) const {
    return order.vertices && order.vertices->size() == vertices.size() ? *order.vertices : vertices;
}

void MeshAsset::BuildMesh(const Order& order) const {
    if (!order.builder) return;
    IShapeBuilder& builder = *order.builder;
    // Triangle indices count from this asset's first vertex, while the builder may already hold
    // others: with 10 present, the triangle 0, 1, 2 becomes 10, 11, 12.
    const int start = builder.currentVertCount();
    const auto& drawn = VerticesOf(order);
    for (std::size_t index = 0; index < drawn.size(); ++index)
        builder.AddVert(drawn[index], order.color, At(uv0, static_cast<int>(index)), At(uv1, static_cast<int>(index)),
                        IShapeBuilder::flatNormal, IShapeBuilder::flatTangent);
    for (std::size_t index = 0; index + 2 < triangles.size(); index += 3)
        builder.AddTriangle(triangles[index] + start, triangles[index + 1] + start, triangles[index + 2] + start,
                            order.flip);
    if (order.Has(Order::Options::Antialising)) BuildMeshAntialiasing(order);
}

void MeshAsset::BuildMeshAntialiasing(const Order& order) const {
    if (!order.builder) return;
    IShapeBuilder& builder = *order.builder;
    const float pointSize = builder.GetPointSize();
    // Without a measurable pixel size there is no rim; the body is already drawn.
    if (pointSize <= 0) return;
    const auto& drawn = VerticesOf(order);
    // The index of this mesh's first vertex, provided its vertices are the last ones added: 14 in
    // the builder minus 4 drawn gives 10. It must be taken before rim vertices raise the count.
    const int offset = builder.currentVertCount() - static_cast<int>(drawn.size());
    // Same colour with zero alpha, so the edge fades out over the width of one pixel.
    Engine::Color32 rimColor = order.color;
    rimColor.a = 0;
    const bool dynamic = order.Has(Order::Options::DynimicBorderDirections);
    for (const auto& border : borders) {
        const int length = border->Length();
        if (length == 0) continue;
        const int rimStart = builder.currentVertCount();
        for (int j = 0; j < length; ++j) {
            const int p = border->points[static_cast<std::size_t>(j)];
            // Dynamic directions are computed from the vertices as drawn; stored ones only pass
            // through the transform mode. They are not scaled, since the point size alone sets the
            // rim's width.
            Vector2 direction = dynamic ? MeshUtils::CulculateBorderDirection(drawn, *border, j)
                                        : MeshUtils::GetTransformVertex(order.transformMode, At(border->directions, j));
            if (dynamic && order.flip) direction = -direction;
            builder.AddVert(At(drawn, p) + direction * pointSize, rimColor, At(uv0, p), At(uv1, p),
                            IShapeBuilder::flatNormal, IShapeBuilder::flatTangent);
        }
        // Joins each pair of neighbouring border points to their rim vertices with two triangles.
        // The modulo closes the loop: with length 4, the step j = 4 joins point 3 to point 0.
        for (int j = 1; j <= length; ++j) {
            const int a = border->points[static_cast<std::size_t>(j % length)] + offset;
            const int b = border->points[static_cast<std::size_t>(j - 1)] + offset;
            const int rimPrevious = rimStart + j - 1, rimCurrent = rimStart + j % length;
            builder.AddTriangle(b, rimPrevious, a, order.flip);
            builder.AddTriangle(a, rimPrevious, rimCurrent, order.flip);
        }
    }
}

void MeshAsset::Serialize(Serialization::Writer& writer) const {
    writer.Write("name", name);
    writer.Write("Scale", Scale);
    writer.Write("vertices", vertices);
    writer.Write("triangles", triangles);
    writer.Write("uv0", uv0);
    writer.Write("uv1", uv1);
    writer.Write("borders", borders);
}

// Replaces the lists without checking that they fit together; Find does that afterwards. The keys
// must stay the same as in Serialize.
void MeshAsset::Deserialize(const Serialization::Reader& reader) {
    reader.Read("name", name);
    reader.Read("Scale", Scale);
    vertices = ReadList<Vector2>(reader, "vertices");
    triangles = ReadList<int>(reader, "triangles");
    uv0 = ReadList<Vector2>(reader, "uv0");
    uv1 = ReadList<Vector2>(reader, "uv1");
    borders = ReadList<std::shared_ptr<Border>>(reader, "borders");
}

} // namespace Korvane::Shapes
