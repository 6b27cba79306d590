#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/ui/composed/IPageContainer.h"

#include <memory>
#include <string>

namespace Korvane::ComposedPages {

/// An inline area that builds one page of a chosen class when it starts and keeps it: no panel, no
/// animation, no background; its own transform holds the elements.
class ComposedArea : public Behaviour, public IPageContainer {
public:
    ComposedArea() : Behaviour(false) {}

    /// The full registered class name of the page to build ("Korvane.ComposedPages.WaitingPage").
    std::string pageType;
    /// The ID of the colour scheme of the elements; empty for the current scheme.
    std::string colorScheme;

    /// Does nothing: the area keeps its page.
    void Close() override {}
    std::shared_ptr<Engine::Transform> GetContainer() override { return transform(); }
    /// Builds and shows the page when the area has none and the page is not built yet.
    void Show(const std::shared_ptr<Page>& page) override;
    std::shared_ptr<Page> GetCurrentPage() override { return currentPage; }
    /// The scheme named by colorScheme, else the current one.
    std::shared_ptr<Colors::UIColorScheme> GetColorScheme() override;
    /// The context the elements live in.
    std::shared_ptr<ContentManager::LiveContext> GetContext() override;
    /// Reads "pageType" and "colorScheme".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Creates the page of pageType and shows it; a failure is logged.
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Page> currentPage;
    std::shared_ptr<ContentManager::LiveContext> elements;
};

} // namespace Korvane::ComposedPages
