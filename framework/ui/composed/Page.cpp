/*
 * Carries a page through its life: Build runs the subclass's Building, whose AddElement calls end
 * in Place, Show and Hide switch the elements' objects, and Clear kills them. Elements return to a
 * pool, so the page reference stored in each one decides ownership, and the loops check it before
 * changing an element.
 */
#include "framework/ui/composed/Page.h"

#include "engine/math/Quaternion.h"
#include "framework/ui/colors/UIColorScheme.h"
#include "framework/ui/colors/UIColorSchemeExtensions.h"

#include <exception>

namespace Korvane::ComposedPages {

void Page::Build(const std::shared_ptr<IPageContainer>& container) {
    if (built) return;
    // Set before Building, so a Building that threw is not run again by a second Build; only
    // Refresh resets the flag.
    built = true;
    // Must precede Building, because AddElement locks the host and gives up without one.
    host = container;
    try {
        Building();
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
    }
    if (!container) return;
    if (const auto scheme = container->GetColorScheme())
        if (const auto under = container->GetContainer())
            Colors::UIColorSchemeExtensions::Repaint(under->gameObject(), scheme);
}

void Page::Refresh() {
    Clear();
    // Without this reset Build would return at once and leave the page empty.
    built = false;
    Build(host.lock());
    if (!shown) return;
    for (const auto& element : elements)
        if (const auto object = element->gameObject(); object && Owns(element)) object->SetActive(element->IsVisible());
}

bool Page::Owns(const std::shared_ptr<ComposedElement>& element) const {
    // An element killed on its own (a container's child) may already serve another page.
    return element && element->page.lock().get() == this;
}

void Page::Clear() {
    // The list is emptied before the first Kill, so code reached from a Kill cannot change the
    // vector being walked.
    const auto killed = std::move(elements);
    elements.clear();
    for (const auto& element : killed)
        if (Owns(element)) element->Kill();
}

void Page::JoinRefresh() {
    // A page shown again after a sub-page closed is still registered: it must not be refreshed twice.
    if (refreshJoined) return;
    // The cast fails for a page that does not implement IUIRefresh; such a page never joins.
    if (const auto listener = std::dynamic_pointer_cast<UI::IUIRefresh>(shared_from_this())) {
        UI::UIRefresh::Add(listener);
        refreshJoined = true;
    }
}

void Page::LeaveRefresh() {
    if (!refreshJoined) return;
    refreshJoined = false;
    if (const auto listener = std::dynamic_pointer_cast<UI::IUIRefresh>(shared_from_this()))
        UI::UIRefresh::Remove(listener);
}

void Page::Show() {
    JoinRefresh();
    for (const auto& element : elements)
        if (const auto object = element->gameObject(); object && Owns(element)) object->SetActive(element->IsVisible());
    shown = true;
}

void Page::Hide() {
    LeaveRefresh();
    for (const auto& element : elements)
        if (const auto object = element->gameObject(); object && Owns(element)) object->SetActive(false);
    shown = false;
}

void Page::Close() {
    // Keeps the page alive if the host drops its reference in Close, as LeaveRefresh still runs
    // afterwards.
    const auto self = shared_from_this();
    if (const auto container = host.lock(); container && container->GetCurrentPage() == self) container->Close();
    LeaveRefresh();
}

Enumerator Page::Wait() {
    while (!built || shown) co_yield nullptr;
}

void Page::ShowSubPage(const std::shared_ptr<Page>& page) {
    if (!page) return;
    page->parentPage = shared_from_this();
    // Only the flag changes: the elements and the refresh membership stay as they were.
    shown = false;
    if (const auto container = host.lock()) container->Show(page);
}

void Page::Place(const std::shared_ptr<ComposedElement>& element, const std::shared_ptr<Engine::Transform>& under) {
    if (under) {
        const auto own = element->transform();
        own->SetParent(under, false);
        own->SetLocalPosition({});
        own->SetLocalRotation(Engine::Quaternion::identity());
        own->SetLocalScale({1, 1, 1});
    }
    // Assigned before OnSetup, so an override can already reach its page.
    element->page = weak_from_this();
    element->OnSetup();
    elements.push_back(element);
}

} // namespace Korvane::ComposedPages
