#include "framework/ui/shapes/ShapeUIBehaviour.h"

#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"

namespace Korvane::Shapes {

void ShapeUIBehaviour::Rebuild() {
    isDirty = true;
    SetAllDirty();
}

void ShapeUIBehaviour::Clear() {
    if (meshBuilder) meshBuilder->Clear();
    isDirty = true;
    SetAllDirty();
}

void ShapeUIBehaviour::OnEnable() {
    isDirty = true;
    Graphic::OnEnable();
}

void ShapeUIBehaviour::OnPopulateMesh(Engine::UI::VertexHelper& helper) {
    const Engine::Rect rect = GetPixelAdjustedRect();
    // The colour is baked into the vertices, so a new graphic colour needs a refill too.
    if (!rectTransformRect || *rectTransformRect != rect || filledColor != color()) isDirty = true;
    if (WantsRefill()) isDirty = true;
    if (isDirty) {
        if (meshBuilder)
            meshBuilder->Clear();
        else
            meshBuilder.emplace();
        meshBuilder->canvas = canvas();
        FillMesh(*meshBuilder);
        rectTransformRect = rect;
        filledColor = color();
        isDirty = false;
    }
    helper.Clear();
    meshBuilder->Build(helper);
    // Plain colour samples the middle of the white texture: the software rasteriser fades samples
    // taken on a texture's edge.
    if (mainTexture() == Engine::Texture::White())
        for (int index = 0; index < helper.currentVertCount(); ++index) {
            Engine::UI::UIVertex vertex;
            helper.PopulateUIVertex(vertex, index);
            vertex.uv0 = {0.5f, 0.5f};
            helper.SetUIVertex(vertex, index);
        }
}

} // namespace Korvane::Shapes
