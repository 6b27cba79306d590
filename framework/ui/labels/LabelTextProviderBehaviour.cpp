#include "framework/ui/labels/LabelTextProviderBehaviour.h"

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
