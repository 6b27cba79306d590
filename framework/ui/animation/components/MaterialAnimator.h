#pragma once

#include "engine/math/Vector.h"
#include "framework/core/behaviours/BaseBehaviour.h"

#include <memory>
#include <string>

namespace Engine {
class IAnimatable;
}

namespace Korvane {

/// Scrolls a texture of its object's material by a speed in texture units per second of unscaled
/// time. The material is that of an animatable component on the object which knows the texture's
/// offset ("<textureName>.offset.x" and ".y"); without one the component switches itself off.
class MaterialAnimator : public BaseBehaviour {
public:
    /// The texture whose offset moves.
    std::string textureName = "_MainTex";
    /// Texture units per second.
    Engine::Vector2 offsetSpeed{0, 1};
    /// The current offset.
    Engine::Vector2 offset;

    /// The component holding the animated material, or none.
    std::shared_ptr<Engine::Component> material() const { return holder.lock(); }
    /// Reads "textureName" and "offsetSpeed".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::IAnimatable* Material() const;
    std::weak_ptr<Engine::Component> holder;
};

} // namespace Korvane
