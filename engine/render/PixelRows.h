#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

/// Copies a locked RGBA32 surface, row by row (rows may be padded to pitch bytes), into packed
/// texture pixels. Shared by the image reader and the text renderer so both read surfaces the same way.
std::vector<Color32> ReadPixelRows(const void* pixels, int width, int height, int pitch);

} // namespace Engine
