/*
 * Shows one of two objects and hides the other. SetFields only stores their names; SetActive looks
 * the objects up through Resolve before switching them, and either one may be absent.
 */
#include "game/board/animation/SetActiveIcon.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/extensions/ExtensionsEngine.h"

namespace KMatchThree::Core {

void SetActiveIcon::SetActive(bool value) {
    Resolve();
    if (goActive) goActive->SetActive(value);
    if (goDeActive) goDeActive->SetActive(!value);
}

void SetActiveIcon::SetActive(const std::shared_ptr<Engine::GameObject>& parent, bool value) {
    if (!parent) return;
    for (const auto& icon : parent->GetComponentsInChildren<SetActiveIcon>(true)) icon->SetActive(value);
}

void SetActiveIcon::SetFields(const Engine::FieldValues& fields) {
    Component::SetFields(fields);
    activeName = fields.Text("goActive", activeName);
    deActiveName = fields.Text("goDeActive", deActiveName);
}

// Fills only the empty pointers, so an object set directly or found earlier is kept even if
// SetFields later changes its name. A name that finds nothing is searched again on the next
// SetActive.
void SetActiveIcon::Resolve() {
    const auto own = transform();
    if (!own) return;
    // The template names the objects; they are found once the instance exists.
    const auto find = [&own](const std::string& name) -> std::shared_ptr<Engine::GameObject> {
        if (name.empty()) return nullptr;
        const auto found = Korvane::Extensions::ExtensionsEngine::GetChildByName(*own, name);
        return found ? found->gameObject() : nullptr;
    };
    if (!goActive) goActive = find(activeName);
    if (!goDeActive) goDeActive = find(deActiveName);
}

} // namespace KMatchThree::Core
