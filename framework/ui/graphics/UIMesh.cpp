/*
 * Fits a mesh into the graphic's rectangle by mapping its bounds to a box placed around the pivot.
 * The mesh is checked completely before any vertex is added, so a bad one draws nothing instead of
 * a part. The mesh's bounds also serve as the preferred layout size, and without a mesh the base
 * class draws the rectangle.
 */
#include "framework/ui/graphics/UIMesh.h"

#include "engine/render/Mesh.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/diagnostics/Log.h"

void UIMesh::SetMesh(std::shared_ptr<Engine::Mesh> value) {
    // There is no test for equality, so setting the same mesh again after editing it also
    // rebuilds.
    shape = std::move(value);
    SetAllDirty();
}

float UIMesh::preferredWidth() const { return shape ? shape->bounds().width : 0; }

float UIMesh::preferredHeight() const { return shape ? shape->bounds().height : 0; }

void UIMesh::OnPopulateMesh(Engine::UI::VertexHelper& helper) {
    using Engine::Vector2;
    if (!shape) {
        Graphic::OnPopulateMesh(helper);
        return;
    }
    helper.Clear();
    const Engine::Rect bounds = shape->bounds();
    // Flat bounds would divide by zero below.
    if (shape->vertexCount() == 0 || bounds.width <= 0 || bounds.height <= 0) return;
    const auto& indices = shape->triangles();
    for (const int index : indices)
        if (index < 0 || index >= shape->vertexCount()) {
            Korvane::KDebug::Log::Error("UIMesh: the mesh is not drawn, a triangle names vertex " +
                                        std::to_string(index));
            return;
        }
    const Engine::Rect rect = GetPixelAdjustedRect();
    Vector2 size = rect.size();
    if (preserveAspect) {
        const float aspect = bounds.width / bounds.height;
        // The axis with room to spare shrinks. A square mesh in a 200 by 100 rectangle has aspect
        // 1 against 2, so it becomes 100 by 100.
        size = size.x / size.y > aspect ? Vector2{size.y * aspect, size.y} : Vector2{size.x, size.x / aspect};
    }
    const auto transform = rectTransform();
    const Vector2 pivot = transform ? transform->pivot() : Vector2{0.5f, 0.5f};
    // Local coordinates start at the pivot, so a shrunken mesh stays on the pivot's side.
    const Vector2 corner{-pivot.x * size.x, -pivot.y * size.y};
    const Engine::Color32 tint = Engine::Color32::From(color());
    const auto& positions = shape->vertices();
    const auto& uv = shape->uv();
    for (std::size_t index = 0; index < positions.size(); ++index) {
        float tx = (positions[index].x - bounds.x) / bounds.width;
        float ty = (positions[index].y - bounds.y) / bounds.height;
        // Only the position is mirrored; the texture coordinate stays with its vertex, so the
        // image flips too.
        if (flipHorizontal) tx = 1 - tx;
        if (flipVertical) ty = 1 - ty;
        helper.AddVert({corner.x + tx * size.x, corner.y + ty * size.y, 0}, tint,
                       index < uv.size() ? uv[index] : Vector2{});
    }
    // One or two leftover indices at the end are ignored.
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3)
        helper.AddTriangle(indices[index], indices[index + 1], indices[index + 2]);
}

void UIMesh::SetFields(const Engine::FieldValues& fields) {
    Graphic::SetFields(fields);
    flipHorizontal = fields.Bool("flipHorizontal", flipHorizontal);
    flipVertical = fields.Bool("flipVertical", flipVertical);
    preserveAspect = fields.Bool("preserveAspect", preserveAspect);
    SetAllDirty();
}
