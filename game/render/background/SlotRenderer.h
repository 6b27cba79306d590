#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/core/values/Int2.h"
#include "framework/ui/animation/animator/IOnAnimateHandler.h"
#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/meshes/MeshBuilderBase.h"
#include "framework/ui/shapes/Shape2DBehaviour.h"

#include <cstdint>
#include <vector>

namespace KMatchThree::Core {

/// Draws the background of a set of board slots as one mesh: a square per slot pulled in from the
/// open edges, a thin border strip along the outline and rounded outer and inner corners.
class SlotRenderer : public Korvane::Shapes::Shape2DBehaviour,
                     public Korvane::Colors::IRepaint32Target,
                     public Korvane::IOnAnimateHandler {
public:
    /// The distance between neighbouring slots in world units.
    static constexpr float slotSize = 0.7f;

    /// Width of the border strip; every fill sets it anew.
    float borderSize = 0.005f;
    /// Slot coordinate (x, y) names the centre of its square instead of its lower-left corner.
    bool fromSlotCenter = false;
    /// Optimisations applied to the builder after filling.
    Korvane::Shapes::MeshBuilderBase::MeshOptimization optimizeMesh =
        Korvane::Shapes::MeshBuilderBase::MeshOptimization::None;
    /// One unit of texture per slot, aligned to the grid, instead of the shape mapped into -1..1.
    bool slotBaseUV = false;

    /// The vertex colour in 8 bits.
    Engine::Color32 Color() const override { return Engine::Color32::From(m_Color); }
    /// Sets the vertex colour; a different one marks the shape dirty.
    void Color(Engine::Color32 value) override;
    /// The inset of the whole shape from the slot edges.
    float Offset() const { return m_Offset; }
    /// Sets the inset; a different one marks the shape dirty.
    void Offset(float value);
    /// Radius of convex corners; every fill sets it anew.
    float OuterCornerRadius() const { return m_OuterCornerRadius; }
    /// Sets the convex radius; a different one marks the shape dirty.
    void OuterCornerRadius(float value);
    /// Radius of concave corners; every fill sets it anew.
    float InnerCornerRadius() const { return m_InnerCornerRadius; }
    /// Sets the concave radius; a different one marks the shape dirty.
    void InnerCornerRadius(float value);
    /// Arc steps of a convex corner.
    std::int32_t OuterCornerDetails() const { return m_OuterCornerDetails; }
    /// Sets the convex arc steps; a different count marks the shape dirty.
    void OuterCornerDetails(std::int32_t value);
    /// Arc steps of a concave corner.
    std::int32_t InnerCornerDetails() const { return m_InnerCornerDetails; }
    /// Sets the concave arc steps; a different count marks the shape dirty.
    void InnerCornerDetails(std::int32_t value);

    /// Replaces the coordinates; the mesh follows in the next frame.
    void Rebuild(const std::vector<Korvane::Utilities::int2>& slots);
    /// Replaces the coordinates and rebuilds the mesh now.
    void RebuildImmediate(const std::vector<Korvane::Utilities::int2>& slots);
    /// Appends the coordinates not drawn yet; the mesh follows in the next frame.
    void AddPoints(const std::vector<Korvane::Utilities::int2>& coordinates);
    /// The coordinates drawn (duplicates possible).
    const std::vector<Korvane::Utilities::int2>& GetSlots() const { return points; }
    /// An animator above has posed the object: an animated colour shows in the same frame.
    void OnAnimate() override;

    /// Developer command: a 4x3 block with a hole and one slot on top.
    void TestShape();
    /// Developer command: five slots in a row.
    void TestLine();
    /// The twelve slots of the developer test shape.
    static std::vector<Korvane::Utilities::int2> TestShapePoints();

    /// Clips drive "offset"; the colour goes through the repaint target.
    bool SetAnimatedFloat(std::string_view property, float value) override;
    /// Reads "color", "offset", "outerCornerDetails", "innerCornerDetails", "fromSlotCenter",
    /// "optimize", "slotBaseUV", "sortingOrder" and "points" (a list of "x,y").
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void FillMesh(Korvane::Shapes::MeshBuilder& builder) override;

private:
    Engine::Color m_Color{255, 255, 255, 255};
    float m_Offset = 0;
    float m_OuterCornerRadius = 0.1f;
    float m_InnerCornerRadius = 0.1f;
    std::int32_t m_OuterCornerDetails = 5;
    std::int32_t m_InnerCornerDetails = 5;
    std::vector<Korvane::Utilities::int2> points;
    /// The distinct keys x * 10000 + y of the points, sorted.
    std::vector<std::int32_t> slotHash;

    bool HasSlot(std::int32_t x, std::int32_t y) const;
    void RebuildHash();
};

} // namespace KMatchThree::Core
