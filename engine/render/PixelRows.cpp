/*
 * Repacks a surface with four bytes per pixel into a tight array, keeping the order of rows and
 * channels.
 */
#include "engine/render/PixelRows.h"

#include <cstddef>
#include <cstdint>

namespace Engine {

std::vector<Color32> ReadPixelRows(const void* pixels, int width, int height, int pitch) {
    std::vector<Color32> packed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // Rows start pitch bytes apart: at width 3 and pitch 16, row 1 starts at byte 16, not 12.
        const auto* source = static_cast<const std::uint8_t*>(pixels) + row * pitch;
        for (int column = 0; column < width; ++column) {
            const std::uint8_t* pixel = source + column * 4;
            packed[static_cast<std::size_t>(row * width + column)] = {pixel[0], pixel[1], pixel[2], pixel[3]};
        }
    }
    return packed;
}

} // namespace Engine
