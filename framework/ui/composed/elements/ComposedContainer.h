#pragma once

#include "framework/ui/composed/Page.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::ComposedPages {

/// An element that holds elements of its own (a row of buttons, a framed group); killing it kills them.
class ComposedContainer : public ComposedElement {
public:
    /// The elements added to the container, in the order added.
    std::vector<std::shared_ptr<ComposedElement>> elements;

    /// Adds an element through the container's page and moves it under the container's root; none
    /// when the page cannot add it.
    template <class T> std::shared_ptr<T> AddElement(std::optional<std::string> name = std::nullopt) {
        const auto owner = page.lock();
        if (!owner) return nullptr;
        auto element = owner->template AddElement<T>(std::move(name));
        if (element) Adopt(element);
        return element;
    }
    /// AddElement from the template named by the class name of T followed by the suffix.
    template <class T> std::shared_ptr<T> AddElementWithSuffix(const std::string& suffix) {
        return AddElement<T>(Page::ClassName<T>() + suffix);
    }
    /// The preferred height in the page's layout.
    void SetHeight(float height);
    /// The transform that receives the elements: the root path of the template, else the element's own.
    std::shared_ptr<Engine::Transform> root() const;
    /// Reads "root", the path of the object that receives the elements.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Kills the elements it holds.
    void OnKill() override;

private:
    void Adopt(const std::shared_ptr<ComposedElement>& element);

    Engine::ObjectReference rootPath;
};

} // namespace Korvane::ComposedPages
