/*
 * Collects triangles from many callers into one vertex list and one index list, with batches that
 * mark which run of indices uses which texture.
 */
#include "engine/GraphicsDevice.h"

namespace Engine {

void DrawList::Add(const std::shared_ptr<Texture>& texture, const DrawVertex* vertices, std::size_t vertexCount,
                   const int* indices, std::size_t indexCount) {
    if (vertexCount == 0 || indexCount < 3) return;
    // Callers count indices from their own first vertex; with 4 vertices already stored, their
    // index 0 becomes 4.
    const int base = static_cast<int>(vertexList.size());
    vertexList.insert(vertexList.end(), vertices, vertices + vertexCount);
    const std::size_t firstIndex = indexList.size();
    // Leftover indices that form no full triangle are ignored: 8 indices give 6.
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
    // A run with the same texture, directly after the last batch, extends it and saves a draw
    // call. Order is kept, because only the last batch is considered.
    if (!batchList.empty() && batchList.back().texture == texture &&
        batchList.back().firstIndex + batchList.back().indexCount == firstIndex) {
        batchList.back().indexCount += added;
        return;
    }
    batchList.push_back({texture, firstIndex, added});
}

void DrawList::Clear() {
    vertexList.clear();
    indexList.clear();
    batchList.clear();
}

} // namespace Engine
