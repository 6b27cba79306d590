#pragma once

#include "framework/ui/meshes/MeshBuilderBase.h"
#include "framework/ui/shapes/KSquircle.h"
#include "framework/ui/shapes/ShapeUIBehaviour.h"

namespace Korvane::Shapes {

/// A rounded square filling its UI rectangle, in the graphic's colour.
class KSquircleUI : public ShapeUIBehaviour {
public:
    KSquircle squircle;
    MeshBuilderBase::MeshOptimization optimizeMesh = MeshBuilderBase::MeshOptimization::None;

    float Power() const { return _Power; }
    /// Sets the power; a different one rebuilds.
    void Power(float value);
    int Details() const { return _Details; }
    /// Sets the outline points; a different number rebuilds.
    void Details(int value);
    /// Clips drive "power".
    bool SetAnimatedFloat(std::string_view property, float value) override;

    /// Reads "power", "details", "optimize" and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void FillMesh(MeshUIBuilder& builder) override;

private:
    float _Power = 0.5f;
    int _Details = 32;
};

} // namespace Korvane::Shapes
