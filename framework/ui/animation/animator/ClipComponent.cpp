#include "framework/ui/animation/animator/ClipComponent.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/animation/animator/IClipComponent.h"

namespace Korvane {

void ClipComponent::PlayClip(const std::shared_ptr<Engine::GameObject>& object, const std::string& clipName) {
    if (!Engine::IsAlive(object) || clipName.empty()) return;
    // A copy: a player may add or remove components of the object while it starts its clip.
    const auto components = object->GetAllComponents();
    for (const auto& component : components)
        if (auto* player = dynamic_cast<IClipComponent*>(component.get()); player && component->IsAlive())
            player->Play(clipName);
}

void ClipComponent::PlayClip(const std::shared_ptr<Engine::Component>& component, const std::string& clipName) {
    if (component) PlayClip(component->gameObject(), clipName);
}

} // namespace Korvane
