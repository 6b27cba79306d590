#pragma once

#include "game/autoplay/launch/LevelLaunch.h"

#include <memory>
#include <vector>

namespace Engine {
class SpriteRenderer;
class Sprite;
} // namespace Engine

namespace KMatchThree {

/// A plain drawing of the board for a content folder without the pieces' sprite sheet: a tile per
/// slot and a disc in the palette's colour per chip, where the chip is, every frame.
class BoardSketch {
public:
    BoardSketch();
    ~BoardSketch();
    BoardSketch(const BoardSketch&) = delete;
    BoardSketch& operator=(const BoardSketch&) = delete;

    /// Whether the pieces' sprite sheet (or its chips) is missing, so the sketch is wanted.
    static bool Wanted();
    /// Draws the board of the run as it stands; nothing without a board.
    void Draw(const Autoplay::OpenLevel& level);

private:
    std::shared_ptr<Engine::SpriteRenderer> Renderer(std::size_t index, bool tile);

    std::shared_ptr<Engine::Sprite> tileSprite;
    std::shared_ptr<Engine::Sprite> discSprite;
    std::vector<std::shared_ptr<Engine::SpriteRenderer>> tiles;
    std::vector<std::shared_ptr<Engine::SpriteRenderer>> discs;
};

} // namespace KMatchThree
