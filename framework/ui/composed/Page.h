#pragma once

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/composed/ComposedElement.h"
#include "framework/ui/composed/IPageContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::ComposedPages {

/// A window built in code: Building adds ready-made elements one after another into its host's
/// vertical container. A page shown over another becomes its sub-page; closing it returns to the
/// nearest parent that is still actual.
class Page : public std::enable_shared_from_this<Page> {
public:
    virtual ~Page() = default;

    /// Every element added, in the order added (elements inside containers too).
    std::vector<std::shared_ptr<ComposedElement>> elements;
    /// False marks a page that must not be returned to when a sub-page closes.
    bool isActual = true;
    /// The page this one was stacked on.
    std::shared_ptr<Page> parentPage;
    /// Whether a press on the host's background closes the page.
    bool backgroundClose = true;
    /// Whether the host's container takes pointer input while the page is shown.
    bool interactable = true;

    /// True between Show and Hide or close.
    virtual bool visible() const { return shown; }
    /// True once Building has run for the current elements.
    bool IsBuilt() const { return built; }
    /// The host the page was built for, or none.
    std::shared_ptr<IPageContainer> pageManager() const { return host.lock(); }

    /// Builds the page once for the host; an exception from Building is logged and the page keeps
    /// what it added. The host's container is then painted with the host's colour scheme.
    void Build(const std::shared_ptr<IPageContainer>& container);
    /// Clears the page and builds it again for the same host; a visible page shows its new elements.
    virtual void Refresh();
    /// Kills every element back into the pool.
    void Clear();
    /// Joins the UI refresh (when the page refreshes), activates the elements that are visible.
    void Show();
    /// Leaves the UI refresh and deactivates every element.
    void Hide();
    /// Closes the host when this is its current page; leaves the UI refresh in any case.
    void Close();
    /// Marks the page not visible without touching its elements (the host's steps use it).
    void MarkHidden() { shown = false; }
    /// A routine that ends once the page has been built and is no longer visible.
    Enumerator Wait();
    /// Stacks the page on this one and asks the host to show it.
    void ShowSubPage(const std::shared_ptr<Page>& page);

    /// Adds an element of kind T from the template of that name (the class name of T by default, any
    /// template of kind T when none has the name); none without a host or without a template.
    template <class T> std::shared_ptr<T> AddElement(std::optional<std::string> name = std::nullopt) {
        const auto container = host.lock();
        if (!container) {
            Engine::Debug::LogError("Page Manager is not set yet");
            return nullptr;
        }
        const std::string wanted = name ? *name : ClassName<T>();
        const auto context = container->GetContext();
        std::shared_ptr<T> element;
        if (ContentManager::AssetManager::GetPrefab<T>(wanted))
            element = ContentManager::AssetManager::Emit<T>(wanted, context);
        else
            element = ContentManager::AssetManager::Emit<T>(std::string(), context);
        if (!element) return nullptr;
        Place(element, container->GetContainer());
        return element;
    }
    /// AddElement from the template named by the class name of T followed by the suffix.
    template <class T> std::shared_ptr<T> AddElementWithSuffix(const std::string& suffix) {
        return AddElement<T>(ClassName<T>() + suffix);
    }
    /// The registered short name of T ("ComposedText"); empty for an unregistered class.
    template <class T> static std::string ClassName() {
        const TypeInfo* info = TypeRegistry::Instance().Find<T>();
        return info ? std::string(info->Name()) : std::string();
    }

protected:
    /// Adds the elements.
    virtual void Building() = 0;

private:
    void Place(const std::shared_ptr<ComposedElement>& element, const std::shared_ptr<Engine::Transform>& under);
    bool Owns(const std::shared_ptr<ComposedElement>& element) const;
    void JoinRefresh();
    void LeaveRefresh();

    std::weak_ptr<IPageContainer> host;
    bool shown = false;
    bool built = false;
    bool refreshJoined = false;
};

/// A page that the UI refresh rebuilds while it is shown, and that its host rebuilds when a page
/// stacked on it closes.
class RefreshingPage : public Page, public UI::IUIRefresh {
public:
    /// True while the page is shown.
    bool visible() const override { return Page::visible(); }
    /// Rebuilds the page.
    void Refresh() override { Page::Refresh(); }
};

} // namespace Korvane::ComposedPages
