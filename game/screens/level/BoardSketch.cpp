#include "game/screens/level/BoardSketch.h"

#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "game/board/chips/Chip.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

#include <cmath>

namespace KMatchThree {
namespace {

constexpr int texels = 64;

// A disc with a soft rim and a highlight (round), or a square with rounded corners (tile), in white, so
// that a tint gives its colour.
std::shared_ptr<Engine::Texture> Shape(bool round) {
    // Starts fully transparent, so a pixel skipped below stays outside the shape.
    auto texture = std::make_shared<Engine::Texture>(texels, texels, Engine::Color32{0, 0, 0, 0});
    for (int y = 0; y < texels; ++y)
        for (int x = 0; x < texels; ++x) {
            // Pixel centres mapped to -1..1: x = 0 gives about -0.98, x = 63 about 0.98.
            const float dx = (static_cast<float>(x) + 0.5f) / texels * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / texels * 2 - 1;
            float shade = 1.0f;
            if (round) {
                const float distance = std::sqrt(dx * dx + dy * dy);
                if (distance > 1) continue;
                const float hx = dx + 0.35f, hy = dy - 0.35f;
                const float highlight = std::fmax(0.0f, 1.0f - std::sqrt(hx * hx + hy * hy) / 0.6f);
                // Falls from the middle to 0.5 at the rim away from the highlight (channel 127).
                // Near the highlight's centre the sum passes 1, and the cap keeps the cast to a
                // byte in range.
                shade = std::fmin(1.0f, 0.75f - 0.25f * distance + 0.5f * highlight);
            } else {
                // Only the part beyond 0.8 counts, so just the corners are cut, by a circle of
                // radius 0.2 (0.04 squared).
                const float cx = std::fmax(0.0f, std::fabs(dx) - 0.8f), cy = std::fmax(0.0f, std::fabs(dy) - 0.8f);
                if (cx * cx + cy * cy > 0.04f) continue;
            }
            const auto channel = static_cast<std::uint8_t>(255 * shade);
            texture->SetPixel(x, y, {channel, channel, channel, 255});
        }
    return texture;
}

} // namespace

BoardSketch::BoardSketch() {
    Engine::SortingLayer::Add("Sketch");
    // Pixels per unit: 64 texels come out 0.66 units wide, and the disc 0.58, which leaves a
    // margin of tile around it.
    tileSprite = Engine::Sprite::Create(Shape(false), {0.5f, 0.5f}, texels / 0.66f);
    discSprite = Engine::Sprite::Create(Shape(true), {0.5f, 0.5f}, texels / 0.58f);
}

BoardSketch::~BoardSketch() {
    for (const auto& renderer : tiles) Engine::GameObject::Destroy(renderer->gameObject());
    for (const auto& renderer : discs) Engine::GameObject::Destroy(renderer->gameObject());
}

bool BoardSketch::Wanted() {
    return !Engine::UI::SpriteSheet::Find("pieces") || !Engine::UI::SpriteSheet::Find("pieces")->Get("chip_red");
}

std::shared_ptr<Engine::SpriteRenderer> BoardSketch::Renderer(std::size_t index, bool tile) {
    auto& pool = tile ? tiles : discs;
    // Draw asks for indexes in rising order from 0, so this adds at most one renderer per call.
    while (pool.size() <= index) {
        const auto object = Engine::GameObject::Create(tile ? "Sketch Tile" : "Sketch Chip");
        const auto renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(tile ? tileSprite : discSprite);
        renderer->SetSortingLayerName("Sketch");
        renderer->SetSortingOrder(tile ? 0 : 1);
        pool.push_back(renderer);
    }
    // An earlier frame with fewer pieces may have hidden it.
    pool[index]->gameObject()->SetActive(true);
    return pool[index];
}

void BoardSketch::Draw(const Autoplay::OpenLevel& level) {
    std::size_t tileCount = 0, discCount = 0;
    const auto gameplay = level.Gameplay();
    if (gameplay && gameplay->slots && level.space) {
        for (const auto& [coordinate, slot] : gameplay->slots->all) {
            if (!slot) continue;
            const Engine::Vector2 at = level.space->clickables.GetWorldPoint(slot->position());
            const auto tile = Renderer(tileCount++, true);
            tile->transform()->SetPosition({at.x, at.y, 0});
            // A chequered pattern: (2, 3) sums to 5 and takes the second shade. A negative odd sum
            // leaves -1, not 0, so it still counts as odd.
            tile->SetColor(((coordinate.X() + coordinate.Y()) % 2 == 0) ? Engine::Color{0.22f, 0.27f, 0.42f, 1}
                                                                        : Engine::Color{0.26f, 0.31f, 0.47f, 1});
            const auto chip = std::dynamic_pointer_cast<Core::Chip>(slot->GetCurrentContent());
            // The slot keeps its tile without a disc.
            if (!chip || !chip->IsAlive()) continue;
            // The chip's own position, not the slot's, so a chip on its way between slots is drawn
            // where it is.
            const Engine::Vector2 chipAt = level.space->clickables.GetWorldPoint(chip->position());
            const auto disc = Renderer(discCount++, false);
            disc->transform()->SetPosition({chipAt.x, chipAt.y, 0});
            const auto info = chip->colorInfo();
            // Near white stands for a chip without a known colour, or a run without a palette.
            disc->SetColor(info.type == Core::ItemColor::Known && gameplay->colorPalette
                               ? gameplay->colorPalette->Get(info.ID)
                               : Engine::Color{0.95f, 0.95f, 0.95f, 1});
        }
    }
    // With 81 tiles pooled and 64 used, 64 to 80 are hidden; without a board both counts are 0 and
    // everything is.
    for (std::size_t index = tileCount; index < tiles.size(); ++index) tiles[index]->gameObject()->SetActive(false);
    for (std::size_t index = discCount; index < discs.size(); ++index) discs[index]->gameObject()->SetActive(false);
}

} // namespace KMatchThree
