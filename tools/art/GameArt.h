#pragma once

#include "tools/art/SpriteSheetWriter.h"

namespace KMatchThree::Art {

/// The board's pictures: a chip in every colour, power-ups, blocks, layers and the slot tile.
SpriteSheetWriter DrawPieces();
/// The blocks' pictures, added to the board's sheet: boxes by layers, painted boxes, goal tiles, the
/// scroller's links and the 2x2 blocks.
void DrawBlocks(SpriteSheetWriter& sheet);
/// The interface's pictures: panels, buttons, frames, fields, slider and toggle parts, icons.
SpriteSheetWriter DrawInterface();

} // namespace KMatchThree::Art
