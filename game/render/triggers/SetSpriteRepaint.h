#pragma once

#include "framework/ui/colors/Repaint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace KMatchThree::Core {

/// Swaps the sprite of its object by colour id: a piece body shows the picture of its colour.
class SetSpriteRepaint : public Korvane::Colors::Repaint {
public:
    /// One colour's sprite.
    struct SpriteInfo {
        std::int32_t colorID = 0;
        std::shared_ptr<Engine::Sprite> sprite;
    };

    /// The sprites by colour; the first entry of an id wins.
    std::vector<SpriteInfo> sprites;
    /// Also set the sprite of the object's sprite mask, when it has one.
    bool setSpriteMask = false;
    /// Shows a sprite on the object's sprite renderer or UI image; unset when it has neither.
    std::function<void(const std::shared_ptr<Engine::Sprite>&)> SetSprite;

    /// Sets the colour of every sprite-repaint component on the object and below it, inactive ones included.
    static void Repaint(const std::shared_ptr<Engine::GameObject>& object, std::int32_t colorID);
    /// Shows the colour's sprite; a colour without one clears the sprite.
    void SetColor(std::int32_t colorID);
    /// The sprite of the first entry with the id, or none.
    std::shared_ptr<Engine::Sprite> GetSprite(std::int32_t colorID) const;
    /// Chooses what SetSprite sets: the sprite renderer, else the UI image, else nothing.
    void Initialize();

    /// Reads "setSpriteMask" and "sprites": a list of "id:sprite name" entries.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override { Initialize(); }

private:
    bool initialized = false;
};

} // namespace KMatchThree::Core
