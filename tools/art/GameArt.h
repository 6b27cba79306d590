#pragma once

#include "tools/art/SpriteSheetWriter.h"

namespace KMatchThree::Art {

/// Pixels per world unit of the board's pictures: a 128-pixel piece is 0.64 units on a 0.7 slot.
inline constexpr float boardPixelsPerUnit = 200;

/// A glossy gem of a shape and colour: the body of every chip.
ArtCanvas Gem(const Shape& body, Engine::Color color);
/// A piece as a goal counter shows it: a plain gem of no colour in particular under the piece's mark.
ArtCanvas GoalIcon(const ArtCanvas& mark);
/// The board's marks, added to the kinds' sheet: walls between slots and their corners, the
/// generators' spouts and the arrow of a falling direction.
void DrawBoardMarks(SpriteSheetWriter& sheet);

/// The board's pictures: a chip in every colour, power-ups, blocks, layers and the slot tile.
SpriteSheetWriter DrawPieces();
/// The blocks' pictures, added to the board's sheet: boxes by layers, painted boxes, goal tiles, the
/// scroller's links and the 2x2 blocks.
void DrawBlocks(SpriteSheetWriter& sheet);

/// The chip kinds' and slot modifiers' own pictures: coconut, climber, ingredient, ladybird, teleport
/// ends, ingredient exit, climber hatch and the mystery mark.
SpriteSheetWriter DrawKinds();
/// The boosters' icons: a round badge each, hammer, cross, bomb, shuffle, rocket, start bomb, rainbow.
SpriteSheetWriter DrawBoosters();
/// The interface's pictures: panels, buttons, frames, fields, slider and toggle parts, icons.
SpriteSheetWriter DrawInterface();
/// The tutorial's pictures: the guiding owl, the speech bubble and its arrow, the dialogue box, the
/// helper hand and the backdrop veil.
SpriteSheetWriter DrawTutorial();
/// The rewards' pictures: the coin, one badge per booster, three chests and the daily gift, closed and opened
/// (the opened one named + "opened").
SpriteSheetWriter DrawRewards();
/// The title's and lobby's pictures: the logo, three lobby backgrounds, the episode rows, the level buttons by
/// difficulty and locked, and the rows' five progress icons.
SpriteSheetWriter DrawLobby();
/// The level map's pictures: four night-city locations (street, harbour, park, towers), the moon and a
/// cloud that drift with the camera, and the level button's badge, halo, stars and padlock.
SpriteSheetWriter DrawMap();
/// The season pass's pictures: the tier rows, the tracks' frames, the veil and padlock, claimed tick and lock line, the
/// tier stars, the six boxes, the unlock burst, the track badges, the reminder dot, the gauge and the ticket.
SpriteSheetWriter DrawPass();

} // namespace KMatchThree::Art
