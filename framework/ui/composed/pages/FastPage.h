#pragma once

#include "framework/ui/composed/Page.h"

#include <functional>
#include <utility>

namespace Korvane::ComposedPages {

/// A page whose content a callback builds, for one-off windows without a class of their own.
class FastPage : public Page {
public:
    FastPage() = default;
    /// A page built by the action.
    explicit FastPage(std::function<void(Page&)> build) : build(std::move(build)) {}

    /// Adds the elements; none builds an empty page.
    std::function<void(Page&)> build;

protected:
    void Building() override {
        if (build) build(*this);
    }
};

} // namespace Korvane::ComposedPages
