#pragma once

#include "framework/ui/meshes/effects/MeshEffect.h"

namespace Korvane::Shapes {

/// A closed band along every outline loop of the asset: lineWidth wide, centred lineOffset outside
/// the outline, with transparent one-pixel edges when antialiased.
class OutlineMeshEffect : public MeshEffect {
public:
    float lineOffset = 0;
    float lineWidth = 2;

    void BuildMesh(const MeshAsset& meshAsset, const MeshAsset::Order& order) override;
    /// Reads "lineOffset", "lineWidth" and the effect's keys.
    void SetFields(const Engine::FieldValues& fields) override;
};

/// The whole shape again, grown by size − smooth / 2 along its outline, moved by offset, in the
/// shadow colour, with a soft edge smooth wide fading to transparent.
class ShadowMeshEffect : public MeshEffect {
public:
    ShadowMeshEffect() { color = Engine::Color::black(); }

    Engine::Vector2 offset{0, -2};
    float smooth = 2;
    float size = 0;

    void BuildMesh(const MeshAsset& meshAsset, const MeshAsset::Order& order) override;
    /// Reads "offset", "smooth", "size" and the effect's keys.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    // Shared by every shadow: each fill uses them from start to end without yielding.
    static std::vector<Engine::Vector2> positions;
    static std::vector<Engine::Vector2> directions;
};

/// A wall joining the outline to the outline moved by offset, only where the outline faces the
/// offset: below a shape it reads as the shape's side or thickness.
class ExtrudeMeshEffect : public MeshEffect {
public:
    /// A run of consecutive outline segments that face the offset.
    struct Extrude {
        int first = 0;
        int last = 0;
        bool operator==(const Extrude&) const = default;
    };

    Engine::Vector2 offset{0, -1};

    void BuildMesh(const MeshAsset& meshAsset, const MeshAsset::Order& order) override;
    /// The runs of the last border drawn.
    const std::vector<Extrude>& runs() const { return extrudes; }
    /// Reads "offset" and the effect's keys.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    void FindRuns(const std::vector<Engine::Vector2>& drawn, const MeshAsset::Border& border, Engine::Vector2 facing);
    void BuildRun(IShapeBuilder& builder, const std::vector<Engine::Vector2>& drawn, const MeshAsset::Border& border,
                  Extrude run, const MeshAsset::Order& order, float pointSize);
    std::vector<Extrude> extrudes;
    std::vector<Engine::Vector2> borderDirections;
};

} // namespace Korvane::Shapes
