#include "framework/ui/composed/ComposedElement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Engine::UI::LayoutElement> ComposedElement::layout() {
    if (auto found = layoutCache.lock()) return found;
    const auto object = gameObject();
    if (!object) return nullptr;
    auto found = object->GetComponent<Engine::UI::LayoutElement>();
    if (!found) found = object->AddComponent<Engine::UI::LayoutElement>();
    layoutCache = found;
    return found;
}

} // namespace Korvane::ComposedPages
