#pragma once

#include "framework/ui/graphics/SpriteGraphic.h"
#include "framework/ui/shapes/ShapeUIBehaviour.h"

#include <memory>

namespace Engine {
class ParticleSystem;
}

/// Draws the live particles of the particle system on the same object as UI quads (or as copies of
/// its sprite), refilling while they live; particles outside its rectangle are skipped.
class UIParticleSystem : public Korvane::Shapes::ShapeUIBehaviour {
public:
    /// Factor from particle space to UI units (positions and sizes).
    float scale = 1;
    /// Clears the particles whenever the graphic becomes enabled.
    bool clearOnEnable = true;

    const std::shared_ptr<Engine::Sprite>& sprite() const { return sprites.sprite(); }
    /// Sets the sprite; a different one rebuilds the graphic.
    void SetSprite(std::shared_ptr<Engine::Sprite> value);
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return sprites.overrideSprite(); }
    /// Sets the override sprite; a different one rebuilds the graphic.
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);
    std::shared_ptr<Engine::Texture> mainTexture() const override { return sprites.texture(); }
    /// The particle system on the same object, found on first use.
    std::shared_ptr<Engine::ParticleSystem> particleSystem() const;

    /// Reads "scale", "clearOnEnable", "sprite" (a texture name) and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    bool NeedsRebuild() const override;
    bool WantsRefill() override;
    void FillMesh(Korvane::Shapes::MeshUIBuilder& builder) override;

private:
    Korvane::UI::SpriteSlots sprites;
    mutable std::weak_ptr<Engine::ParticleSystem> _particleSystem;
    bool filledAlive = false;
};
