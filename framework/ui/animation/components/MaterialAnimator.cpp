/*
 * Scrolls a texture by finding, on each enable, a component that exposes the texture's offset,
 * then advancing that offset on each update and writing it back as two animated floats.
 */
#include "framework/ui/animation/components/MaterialAnimator.h"

#include "engine/animation/IAnimatable.h"
#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

namespace Korvane {

void MaterialAnimator::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    textureName = fields.Text("textureName", textureName);
    offsetSpeed = fields.Vector2Value("offsetSpeed", offsetSpeed);
}

// Returns a raw pointer that does not keep the component alive, so it is fetched anew on each
// update and not stored.
Engine::IAnimatable* MaterialAnimator::Material() const {
    const auto component = holder.lock();
    return component && component->IsAlive() ? dynamic_cast<Engine::IAnimatable*>(component.get()) : nullptr;
}

void MaterialAnimator::OnEnable() {
    holder.reset();
    if (const auto object = gameObject())
        for (const auto& component : object->GetAllComponents()) {
            auto* animatable = dynamic_cast<Engine::IAnimatable*>(component.get());
            // The test is whether a value exists, so an offset of 0 still counts as a match.
            if (!animatable || !animatable->GetAnimatedFloat(textureName + ".offset.x")) continue;
            holder = component;
            // Scrolling continues from the offset the material has now, not from zero.
            offset = {animatable->GetAnimatedFloat(textureName + ".offset.x").value_or(0),
                      animatable->GetAnimatedFloat(textureName + ".offset.y").value_or(0)};
            return;
        }
    SetEnabled(false);
}

void MaterialAnimator::Update() {
    auto* target = Material();
    if (!target) return;
    offset = offset + offsetSpeed * Engine::Time::UnscaledDeltaTime();
    target->SetAnimatedFloat(textureName + ".offset.x", offset.x);
    target->SetAnimatedFloat(textureName + ".offset.y", offset.y);
}

} // namespace Korvane
