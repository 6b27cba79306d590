#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectReference.h"

#include <memory>

namespace Engine {
class Material;
}

/// The look of a sprite's drop shadow as the scene sets it up; it holds the values and draws nothing
/// itself.
class DropShadow : public Engine::Behaviour {
public:
    /// How far the shadow lies from the sprite.
    Engine::Vector2 ShadowOffset;
    /// The material the shadow is drawn with; none until code gives one.
    std::shared_ptr<Engine::Material> ShadowMaterial;
    /// The object whose sprite renderer casts the shadow.
    Engine::ObjectReference spriteRenderer;
    /// The object that shows the shadow.
    Engine::ObjectReference shadowGameobject;

    DropShadow() : Engine::Behaviour(false) {}
    /// Reads "ShadowOffset", "spriteRenderer" and "shadowGameobject" (paths).
    void SetFields(const Engine::FieldValues& fields) override;
};
