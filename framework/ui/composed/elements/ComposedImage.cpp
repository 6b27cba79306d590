/*
 * Shows a sprite in an image part and keeps the image transparent while it has no sprite. Colour
 * depends on the sprite, so the order of calls matters.
 */
#include "framework/ui/composed/elements/ComposedImage.h"

#include "engine/render/Sprite.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/sprites/Image.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Engine::UI::Image> ComposedImage::image() const { return Part<Engine::UI::Image>(imagePath); }

void ComposedImage::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    const auto target = image();
    if (!target) return;
    target->SetSprite(std::move(sprite));
    target->SetPreserveAspect(true);
    // Comes after the sprite is assigned because SetColor checks it; a null sprite ends up clear.
    // It also resets an earlier tint.
    SetColor(Engine::Color::white());
}

void ComposedImage::SetColor(Engine::Color colour) {
    const auto target = image();
    if (!target) return;
    // A tint given before the sprite is lost: red without a sprite is stored as clear, and
    // SetSprite then sets white.
    target->SetColor(target->sprite() ? colour : Engine::Color::clear());
}

void ComposedImage::SetHeight(float height) {
    if (const auto element = layout()) element->SetPreferredHeight(height);
}

void ComposedImage::Rollout() {
    ComposedElement::Rollout();
    if (const auto target = image()) {
        target->SetSprite(nullptr);
        target->SetColor(Engine::Color::clear());
    }
}

void ComposedImage::SetFields(const Engine::FieldValues& fields) {
    ComposedElement::SetFields(fields);
    ReadPath(fields, "image", imagePath);
}

} // namespace Korvane::ComposedPages
