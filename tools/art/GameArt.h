#pragma once

#include "tools/art/SpriteSheetWriter.h"

namespace KMatchThree::Art {

/// Pixels per world unit of the board's pictures: a 128-pixel piece is 0.64 units on a 0.7 slot.
inline constexpr float boardPixelsPerUnit = 200;

/// The board's pictures: a chip in every colour, power-ups, blocks, layers and the slot tile.
SpriteSheetWriter DrawPieces();
/// The interface's pictures: panels, buttons, frames, fields, slider and toggle parts, icons.
SpriteSheetWriter DrawInterface();

} // namespace KMatchThree::Art
