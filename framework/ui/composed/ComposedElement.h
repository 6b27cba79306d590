#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/behaviours/ContextedBehaviour.h"

#include <memory>
#include <string_view>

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

protected:
    /// The component C of the object a template path names ("Label", "Back/Label"); with an empty path
    /// the first C on the element's object or below it, inactive ones included.
    template <class C> std::shared_ptr<C> Part(const Engine::ObjectReference& reference) const {
        const auto object = gameObject();
        if (!object) return nullptr;
        if (reference.path().empty()) return object->GetComponentInChildren<C>(true);
        const auto found = reference.Resolve(*object);
        return found ? found->GetComponent<C>() : nullptr;
    }
    /// Reads a path field into a reference, keeping the earlier path when the key is missing.
    static void ReadPath(const Engine::FieldValues& fields, std::string_view key, Engine::ObjectReference& reference);

private:
    std::weak_ptr<Engine::UI::LayoutElement> layoutCache;
};

} // namespace Korvane::ComposedPages
