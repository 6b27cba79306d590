#pragma once

#include "engine/math/Vector.h"
#include "framework/core/behaviours/BaseBehaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
class Texture;
} // namespace Engine

namespace KMatchThree::Core {

/// Shows a random one of its sprites each time it is enabled, drawn from the main random generator.
class SetRandomSprite : public Korvane::BaseBehaviour {
public:
    SetRandomSprite() : BaseBehaviour(false) {}

    /// The renderer; none takes the object's own.
    std::shared_ptr<Engine::SpriteRenderer> renderer;
    /// The sprites to choose from.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;

    /// Reads "sprites": a list of sprite names.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
};

/// Feeds a texture and the renderer's size to the renderer's material, from editor-bound events.
class SpriteHelper : public Korvane::BaseBehaviour {
public:
    SpriteHelper() : BaseBehaviour(false) {}

    /// The object's sprite renderer, cached when created.
    std::shared_ptr<Engine::SpriteRenderer> renderer;
    /// The texture last given ("_Tex"); the engine's sprite renderers have no material of their own,
    /// so the helper keeps it for the one that draws with it.
    std::shared_ptr<Engine::Texture> texture;
    /// The renderer's bounds size last given ("_Size": x, y, z, 0).
    Engine::Vector4 size;

    /// Takes the texture and the renderer's current size.
    void SetTexture(const std::shared_ptr<Engine::Texture>& value);

protected:
    void Awake() override;
};

} // namespace KMatchThree::Core
