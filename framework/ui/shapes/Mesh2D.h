#pragma once

#include "framework/core/values/RectOffsetFloat.h"
#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/meshes/MeshAsset.h"
#include "framework/ui/meshes/MeshBuilderBase.h"
#include "framework/ui/meshes/MeshUtils.h"
#include "framework/ui/meshes/effects/IMeshEffect.h"
#include "framework/ui/shapes/Shape2DBehaviour.h"

namespace Korvane::Shapes {

/// The settings a mesh-asset shape draws its asset with, shared by the world-space and UI shapes.
struct MeshAssetDrawing {
    /// Nine-slice borders in the mesh's units.
    Utilities::RectOffsetFloat borders;
    /// Factor applied to the vertices before fitting.
    float scale = 1;
    MeshUtils::TransformMode transformMode = MeshUtils::TransformMode::None;
    MeshUtils::Scaling scalingMode = MeshUtils::Scaling::FitInside;
    MeshAsset::Order::Options options = MeshAsset::Order::Options::Antialising;
    MeshBuilderBase::UVGenerator uvGenerator = MeshBuilderBase::UVGenerator::None;

    /// Transforms, fits and draws the asset with its effects below and above it. Without a
    /// rectangle the vertices are only scaled. Nothing is drawn for a missing asset, one of fewer
    /// than 3 vertices or a failed fit.
    void Fill(MeshBuilderBase& builder, const MeshAsset* asset, Engine::Color color,
              const std::optional<std::pair<Engine::Rect, Engine::Vector2>>& rect, MeshEffectList& effects);
    /// Reads "borders" (left x right x top x bottom as "l:r:t:b"), "scale", "transformMode",
    /// "scalingMode", "options" and "uvGenerator".
    void SetFields(const Engine::FieldValues& fields);

private:
    std::vector<Engine::Vector2> vertices;
};

/// Shows a mesh asset in world space, fitted into its object's rectangle when it has one, with the
/// mesh effects registered on it.
class Mesh2D : public Shape2DBehaviour,
               public Colors::IRepaintTarget,
               public IMeshAssetComponent,
               public IMeshEffectTarget {
public:
    /// How the asset is drawn.
    MeshAssetDrawing drawing;

    std::shared_ptr<MeshAsset> meshAsset() const override { return asset; }
    /// Shows another asset; a different one marks the shape dirty.
    void meshAsset(std::shared_ptr<MeshAsset> value) override;
    Engine::Color Color() const override { return m_Color; }
    /// Sets the vertex colour; a different one marks the shape dirty.
    void Color(Engine::Color value) override;
    void SetDirty() override { Shape2DBehaviour::SetDirty(); }
    void AddEffect(const std::shared_ptr<IMeshEffect>& effect) override { effects.Add(effect); }
    void RemoveEffect(const std::shared_ptr<IMeshEffect>& effect) override;
    /// Number of registered effects.
    int EffectCount() const { return effects.Count(); }

    /// Clips drive "color.r", "color.g", "color.b", "color.a" and "scale".
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// Reads "mesh" (an asset name), "color", "sortingOrder" and the drawing's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void FillMesh(MeshBuilder& builder) override;
    void CheckChanges() override;

private:
    std::shared_ptr<MeshAsset> asset;
    Engine::Color m_Color = Engine::Color::white();
    MeshEffectList effects;
    RectWatch watch;
};

} // namespace Korvane::Shapes
