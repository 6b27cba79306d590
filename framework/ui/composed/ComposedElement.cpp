/*
 * Finds and caches the layout element of a page element, and reads template paths from fields.
 */
#include "framework/ui/composed/ComposedElement.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Engine::UI::LayoutElement> ComposedElement::layout() {
    // The cache is weak: once the layout element is gone, the lock fails and the search runs
    // again, adding a new one if needed.
    if (auto found = layoutCache.lock()) return found;
    const auto object = gameObject();
    if (!object) return nullptr;
    auto found = object->GetComponent<Engine::UI::LayoutElement>();
    if (!found) found = object->AddComponent<Engine::UI::LayoutElement>();
    layoutCache = found;
    return found;
}

void ComposedElement::ReadPath(const Engine::FieldValues& fields, std::string_view key,
                               Engine::ObjectReference& reference) {
    // The earlier path is the default, so a missing key compares equal and the reference is left
    // alone.
    const std::string path = fields.Text(key, reference.path());
    if (path != reference.path()) reference.SetPath(path);
}

} // namespace Korvane::ComposedPages
