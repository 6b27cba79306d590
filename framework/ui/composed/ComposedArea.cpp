/*
 * Hosts a single page inside a layout: initialisation creates it from its class name and hands it
 * to Show, which builds it once with the area as its container. Afterwards enabling and disabling
 * the area only show the page or mark it hidden, without building it again.
 */
#include "framework/ui/composed/ComposedArea.h"

#include "engine/platform/Debug.h"
#include "engine/scene/FieldValues.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/composed/Page.h"

#include <exception>

namespace Korvane::ComposedPages {

void ComposedArea::Show(const std::shared_ptr<Page>& page) {
    if (currentPage || !page || page->IsBuilt()) return;
    // Set before Build, so that GetCurrentPage already answers with this page during the build and
    // a nested Show returns at once.
    currentPage = page;
    page->Build(std::dynamic_pointer_cast<IPageContainer>(shared_from_this()));
    page->Show();
}

std::shared_ptr<Colors::UIColorScheme> ComposedArea::GetColorScheme() { return SchemeByID(colorScheme); }

std::shared_ptr<ContentManager::LiveContext> ComposedArea::GetContext() {
    if (!elements) elements = ContentManager::LiveContext::Create("ComposedArea");
    return elements;
}

void ComposedArea::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    pageType = fields.Text("pageType", pageType);
    colorScheme = fields.Text("colorScheme", colorScheme);
}

void ComposedArea::OnInitialize() {
    Behaviour::OnInitialize();
    if (pageType.empty()) return;
    try {
        auto page = TypeRegistry::Instance().Create<Page>(pageType);
        // An unknown class name is thrown so that it ends in the same log as a failing build, and
        // the area stays empty.
        if (!page) throw std::runtime_error("ComposedArea: no page class " + pageType);
        Show(page);
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
    }
}

void ComposedArea::OnEnable() {
    Behaviour::OnEnable();
    if (currentPage) currentPage->Show();
}

void ComposedArea::OnDisable() {
    Behaviour::OnDisable();
    if (currentPage) currentPage->MarkHidden();
}

} // namespace Korvane::ComposedPages
