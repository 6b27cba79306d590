#include "framework/ui/labels/LabelTextProviderBehaviour.h"

#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Label.h"

namespace Korvane {

void LabelTextProviderBehaviour::SetText(const std::string& text) {
    auto found = target.lock();
    if (!found) {
        found = GetComponent<Engine::UI::Label>();
        target = found;
    }
    if (found) {
        PrepareLabel(*found);
        found->SetText(text);
    } else if (const auto inWorld = GetComponent<Engine::TextRenderer>()) {
        // A label in the world, such as a level number on the map, has no canvas to be laid out on.
        inWorld->SetText(text);
    }
    isDirty = false;
}

void LabelTextProviderBehaviour::Refresh() { SetText(GetText()); }

bool LabelTextProviderBehaviour::visible() const {
    const auto object = gameObject();
    return object && object->activeInHierarchy();
}

void LabelTextProviderBehaviour::OnEnable() {
    Behaviour::OnEnable();
    Refresh();
}

void LabelTextProviderBehaviour::Update() {
    if (isDirty) Refresh();
}

} // namespace Korvane
