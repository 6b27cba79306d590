#pragma once

#include "engine/math/Color.h"
#include "framework/ui/composed/ComposedElement.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
}

namespace Korvane::ComposedPages {

/// A picture of a composed page.
class ComposedImage : public ComposedElement {
public:
    /// Shows the sprite at its own aspect, untinted.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    /// Tints the picture; without a sprite it stays fully transparent.
    void SetColor(Engine::Color colour);
    /// The preferred height in the page's layout.
    void SetHeight(float height);
    /// The image, or none.
    std::shared_ptr<Engine::UI::Image> image() const;
    /// No sprite, transparent.
    void Rollout() override;
    /// Reads "image", the path of the image.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    Engine::ObjectReference imagePath;
};

} // namespace Korvane::ComposedPages
