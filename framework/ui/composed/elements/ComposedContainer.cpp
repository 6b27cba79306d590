/*
 * Lets one element hold others. A child is first added through the page, which places it in the
 * host's container, and Adopt then moves it under this root, so it stands in both the page's list
 * and this one.
 */
#include "framework/ui/composed/elements/ComposedContainer.h"

#include "engine/math/Quaternion.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Engine::Transform> ComposedContainer::root() const {
    const auto object = gameObject();
    if (!object) return nullptr;
    // An empty path, or one that resolves to nothing, makes the element's own transform the root.
    if (!rootPath.path().empty())
        if (const auto found = rootPath.Resolve(*object)) return found->transform();
    return object->transform();
}

void ComposedContainer::Adopt(const std::shared_ptr<ComposedElement>& element) {
    if (const auto under = root()) {
        const auto own = element->transform();
        own->SetParent(under, false);
        own->SetLocalPosition({});
        own->SetLocalRotation(Engine::Quaternion::identity());
        own->SetLocalScale({1, 1, 1});
    }
    elements.push_back(element);
}

void ComposedContainer::SetHeight(float height) {
    if (const auto element = layout()) element->SetPreferredHeight(height);
}

void ComposedContainer::OnKill() {
    ComposedElement::OnKill();
    const auto held = std::move(elements);
    elements.clear();
    const auto owner = page.lock();
    // A child now serving another page is skipped; if the owner is gone, children whose page is
    // gone too still match.
    for (const auto& element : held)
        if (element && element->page.lock() == owner) element->Kill();
}

void ComposedContainer::SetFields(const Engine::FieldValues& fields) {
    ComposedElement::SetFields(fields);
    ReadPath(fields, "root", rootPath);
}

} // namespace Korvane::ComposedPages
