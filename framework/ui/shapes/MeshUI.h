#pragma once

#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/meshes/effects/IMeshEffect.h"
#include "framework/ui/shapes/Mesh2D.h"
#include "framework/ui/shapes/ShapeUIBehaviour.h"

namespace Korvane::Shapes {

/// Shows a mesh asset inside the UI, fitted into its rectangle, in the graphic's colour, with the
/// mesh effects registered on it.
class MeshUI : public ShapeUIBehaviour,
               public Colors::IRepaintTarget,
               public IMeshAssetComponent,
               public IMeshEffectTarget {
public:
    /// How the asset is drawn.
    MeshAssetDrawing drawing;

    std::shared_ptr<MeshAsset> meshAsset() const override { return asset; }
    /// Shows another asset; a different one rebuilds.
    void meshAsset(std::shared_ptr<MeshAsset> value) override;
    Engine::Color Color() const override { return color(); }
    /// Sets the graphic's colour and rebuilds.
    void Color(Engine::Color value) override;
    void SetDirty() override { Rebuild(); }
    void AddEffect(const std::shared_ptr<IMeshEffect>& effect) override { effects.Add(effect); }
    void RemoveEffect(const std::shared_ptr<IMeshEffect>& effect) override;
    /// Number of registered effects.
    int EffectCount() const { return effects.Count(); }

    /// Reads "mesh" (an asset name), the drawing's keys and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void FillMesh(MeshUIBuilder& builder) override;

private:
    std::shared_ptr<MeshAsset> asset;
    MeshEffectList effects;
};

} // namespace Korvane::Shapes
