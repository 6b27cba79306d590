#pragma once

#include "framework/core/assets/IReserved.h"
#include "framework/core/behaviours/ContextedBehaviour.h"

#include <memory>

namespace Engine::UI {
class LayoutElement;
}

namespace Korvane::ComposedPages {

class Page;

/// One pooled part of a composed page (a text, a button, a slider, ...), emitted from its template
/// into the host's context when added and killed back into the pool when its page is cleared.
class ComposedElement : public ContentManager::ContextedBehaviour, public IReserved {
public:
    ComposedElement() : ContextedBehaviour(false) {}

    /// The page the element was added to.
    std::weak_ptr<Page> page;

    /// The layout element on the element's own object, found at first use (one is added when missing).
    std::shared_ptr<Engine::UI::LayoutElement> layout();
    /// Runs each time the element is added to a page; nothing in the base.
    virtual void OnSetup() {}
    /// Whether the element's object is active while its page is shown.
    virtual bool IsVisible() const { return true; }
    /// Resets the element before the pool hands it out again; nothing in the base.
    void Rollout() override {}

private:
    std::weak_ptr<Engine::UI::LayoutElement> layoutCache;
};

} // namespace Korvane::ComposedPages
