/*
 * Gathers triangles from successive calls into one vertex list and one index list, split into runs
 * that share a texture. Quads take the same path as other triangles once their corners have been
 * mapped to pixels. Drawing order is kept, because new triangles can join only the last run.
 */
#include "engine/render/GraphicsDevice.h"

namespace Engine {

void DrawList::Add(const std::shared_ptr<Texture>& texture, const DrawVertex* vertices, std::size_t vertexCount,
                   const int* indices, std::size_t indexCount) {
    if (vertexCount == 0 || indexCount < 3) return;
    // Incoming indices count from zero, so they are shifted: with 4 vertices already stored, index
    // 2 becomes 6.
    const int base = static_cast<int>(vertexList.size());
    vertexList.insert(vertexList.end(), vertices, vertices + vertexCount);
    const std::size_t firstIndex = indexList.size();
    // Leftover indices that do not fill a triangle are ignored, so 7 indices are read as 6.
    const std::size_t whole = indexCount - indexCount % 3;
    for (std::size_t index = 0; index < whole; index += 3) {
        const int a = indices[index], b = indices[index + 1], c = indices[index + 2];
        const int count = static_cast<int>(vertexCount);
        // A triangle that names a vertex outside the list is dropped, not drawn from stray memory.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indexList.push_back(base + a);
        indexList.push_back(base + b);
        indexList.push_back(base + c);
    }
    const std::size_t added = indexList.size() - firstIndex;
    if (added == 0) return;
    // Textures A, A, B, A make three batches; joining the last A to the first would draw it
    // beneath B.
    if (!batchList.empty() && batchList.back().texture == texture &&
        batchList.back().firstIndex + batchList.back().indexCount == firstIndex) {
        batchList.back().indexCount += added;
        return;
    }
    batchList.push_back({texture, firstIndex, added});
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const Matrix4x4& toPixels, Rect quad, Rect uv,
                       Color32 color) {
    const Vector3 corners[4] = {{quad.xMin(), quad.yMin(), 0},
                                {quad.xMax(), quad.yMin(), 0},
                                {quad.xMax(), quad.yMax(), 0},
                                {quad.xMin(), quad.yMax(), 0}};
    // The quad's bottom edge samples the bottom of the texture region, which is its larger v.
    const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
    const float vs[4] = {uv.yMax(), uv.yMax(), uv.yMin(), uv.yMin()};
    DrawVertex vertices[4];
    for (int corner = 0; corner < 4; ++corner) {
        const Vector3 at = toPixels.MultiplyPoint(corners[corner]);
        vertices[corner] = {at.x, at.y, color, us[corner], vs[corner]};
    }
    // Both triangles share the diagonal from corner 0 to corner 2.
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, vertices, 4, indices, 6);
}

void DrawList::Clear() {
    vertexList.clear();
    indexList.clear();
    batchList.clear();
}

} // namespace Engine
