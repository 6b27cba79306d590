#pragma once

#include "engine/scene/ObjectReference.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/ui/composed/IPageContainer.h"

#include <memory>
#include <string>
#include <string_view>

namespace Korvane {
class Button;
class UIPanel;
} // namespace Korvane

namespace Korvane::ComposedPages {

/// A window frame that hosts composed pages: its own UI panel shows and hides it, its background
/// button may close the page, and its container receives the elements. One page is shown at a
/// time; a page shown while another is shown is stacked on it and closing it returns there.
class ComposedPage : public Behaviour, public IPageContainer {
public:
    ComposedPage() : Behaviour(false) {}

    /// The host ID ("Popup", "FullScreen", "Offer").
    std::string composedPageID;
    /// The ID of the colour scheme of the elements; empty for the current scheme.
    std::string colorScheme;

    /// The host registered last under the ID, or none.
    static std::shared_ptr<ComposedPage> ByID(std::string_view id);
    /// The first host registered, or none.
    static std::shared_ptr<ComposedPage> Any();
    /// Forgets every host (a fresh process, for tests).
    static void ResetRegistry();

    /// Shows the page (the routine Showing).
    void Show(const std::shared_ptr<Page>& page) override;
    /// Closes the current page (the routine Closing).
    void Close() override;
    /// Closes the current page and every page under it (the routine Clearing).
    void Clear();
    /// The transform that receives the elements.
    std::shared_ptr<Engine::Transform> GetContainer() override;
    std::shared_ptr<Page> GetCurrentPage() override { return currentPage; }
    /// The scheme named by colorScheme, else the current one.
    std::shared_ptr<Colors::UIColorScheme> GetColorScheme() override;
    /// The context the elements live in.
    std::shared_ptr<ContentManager::LiveContext> GetContext() override;
    /// True while the host's own object is active.
    bool IsShown() const;
    /// The background button, or none.
    std::shared_ptr<Button> backgroundButton() const;
    /// The panel on the host's object, found at initialisation.
    const std::shared_ptr<UIPanel>& panel() const { return ownPanel; }

    /// Stacks the page on the shown one, or hides the host, puts the page in and shows the host again.
    Enumerator Showing(std::shared_ptr<Page> page);
    /// Clears the current page and returns to the nearest actual parent, or hides the host.
    Enumerator Closing();
    /// Clears the current page and all its parents and hides the host.
    Enumerator Clearing();
    /// Changes the host's visibility: through its panel with animation, else at once.
    Enumerator Animation(bool targetVisibility);

    /// Reads "composedPageID", "container" and "backgroundButton" (paths) and "colorScheme".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Registers the host under its ID and finds its panel.
    void OnInitialize() override;

private:
    void BackgroundClose();
    void Arrange(const std::shared_ptr<Page>& page);
    void KillElements();

    Engine::ObjectReference containerPath;
    Engine::ObjectReference backgroundPath;
    std::shared_ptr<UIPanel> ownPanel;
    std::shared_ptr<Page> currentPage;
    std::shared_ptr<ContentManager::LiveContext> elements;
};

} // namespace Korvane::ComposedPages
