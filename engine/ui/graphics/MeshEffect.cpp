/*
 * Rewrites the geometry a graphic has filled so that tinted, shifted copies of it draw behind the
 * original. Setters and the enable and disable hooks do no geometry work; they end in Refresh,
 * which marks the graphic's vertices dirty. The work happens in ModifyMesh, where a shadow makes
 * one copy and an outline four, each through AddShadowCopy. Both rely on stream order: copies come
 * first and the untouched original stays last.
 */
#include "engine/ui/graphics/MeshEffect.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Graphic.h"

#include <cmath>

namespace Engine::UI {

std::shared_ptr<Graphic> BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

// Does nothing when the object has no graphic, so an effect may be changed before one exists.
void BaseMeshEffect::Refresh() const {
    if (const auto target = graphic()) target->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color value) {
    colorValue = value;
    Refresh();
}

void Shadow::SetEffectDistance(Vector2 value) {
    distanceValue = value;
    Refresh();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    graphicAlpha = value;
    Refresh();
}

// Both counts must fit the helper's lists, and the first indexCount indices may refer only to the
// first vertexCount vertices, because the copy is appended as a stream of its own.
void Shadow::AddShadowCopy(VertexHelper& helper, int vertexCount, int indexCount, Vector2 offset) const {
    // The copies go first, so the original geometry draws over them.
    std::vector<UIVertex> vertices = helper.vertices();
    std::vector<int> indices = helper.indices();
    const Color32 tint = Color32::From(colorValue);
    std::vector<UIVertex> copy(vertices.begin(), vertices.begin() + vertexCount);
    for (UIVertex& vertex : copy) {
        vertex.position = vertex.position + Vector3{offset.x, offset.y, 0};
        // The vertex's own red, green and blue are dropped and only its alpha can survive: a tint
        // alpha of 128 over a vertex alpha of 128 gives 64.
        const std::uint8_t alpha =
            graphicAlpha ? static_cast<std::uint8_t>(std::lround(tint.a * (vertex.color.a / 255.0f))) : tint.a;
        vertex.color = {tint.r, tint.g, tint.b, alpha};
    }
    // Clearing empties the lists that vertices() and indices() refer to, which is why both were
    // copied by value above.
    helper.Clear();
    helper.AddUIVertexStream(copy, std::vector<int>(indices.begin(), indices.begin() + indexCount));
    helper.AddUIVertexStream(vertices, indices);
}

void Shadow::ModifyMesh(VertexHelper& helper) {
    AddShadowCopy(helper, helper.currentVertCount(), helper.currentIndexCount(), distanceValue);
}

void Shadow::SetFields(const FieldValues& fields) {
    colorValue = fields.ColorValue("effectColor", colorValue);
    distanceValue = fields.Vector2Value("effectDistance", distanceValue);
    graphicAlpha = fields.Bool("useGraphicAlpha", graphicAlpha);
}

// Every pass adds one copy just before the original, so a quad of 4 vertices and 6 indices ends as
// 20 vertices and 30 indices.
void Outline::ModifyMesh(VertexHelper& helper) {
    const int vertexCount = helper.currentVertCount();
    const int indexCount = helper.currentIndexCount();
    const Vector2 d = effectDistance();
    // Each copy is of the original geometry, which stays at the end of the stream.
    for (const Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
        const int total = helper.currentVertCount();
        std::vector<UIVertex> vertices = helper.vertices();
        std::vector<int> indices = helper.indices();
        std::vector<UIVertex> original(vertices.end() - vertexCount, vertices.end());
        std::vector<int> originalIndices;
        // Indices count from the start of the whole stream, so they are moved back to start at 0
        // for the separate helper. In the second pass over a quad, total is 8 and 4 is subtracted:
        // 4..7 become 0..3.
        for (auto at = indices.end() - indexCount; at != indices.end(); ++at)
            originalIndices.push_back(*at - (total - vertexCount));
        VertexHelper single;
        single.AddUIVertexStream(original, originalIndices);
        AddShadowCopy(single, vertexCount, indexCount, offset);
        helper.Clear();
        std::vector<UIVertex> before(vertices.begin(), vertices.end() - vertexCount);
        std::vector<int> beforeIndices(indices.begin(), indices.end() - indexCount);
        // Earlier copies go back first at their old positions, so their indices stay valid
        // unchanged.
        helper.AddUIVertexStream(before, beforeIndices);
        helper.AddUIVertexStream(single.vertices(), single.indices());
    }
}

} // namespace Engine::UI
