#pragma once

#include "framework/ui/meshes/MeshBuilderBase.h"
#include "framework/ui/shapes/KSquircle.h"
#include "framework/ui/shapes/Shape2DBehaviour.h"

namespace Korvane::Shapes {

/// A rounded square filling its object's rectangle transform in world space.
class KSquircle2D : public Shape2DBehaviour {
public:
    KSquircle squircle;
    MeshBuilderBase::MeshOptimization optimizeMesh = MeshBuilderBase::MeshOptimization::None;

    /// The colour.
    Engine::Color32 Color() const { return color; }
    /// Sets the colour; every write marks the shape dirty.
    void Color(Engine::Color32 value);
    /// The superellipse power.
    float Power() const { return _Power; }
    /// Sets the power; a different one marks the shape dirty.
    void Power(float value);
    /// Number of outline points.
    int Details() const { return _Details; }
    /// Sets the outline points; a different number marks the shape dirty.
    void Details(int value);

    /// Clips drive "power".
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// Reads "power", "details", "color", "optimize" and "sortingOrder".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void FillMesh(MeshBuilder& builder) override;
    void CheckChanges() override;

private:
    Engine::Color32 color{255, 255, 255, 255};
    float _Power = 0.5f;
    int _Details = 32;
    RectWatch watch;
};

} // namespace Korvane::Shapes
