#pragma once

#include "framework/ui/composed/Page.h"

#include <functional>
#include <string>
#include <utility>

namespace Korvane::ComposedPages {

/// A message with one button that closes the page and then runs the accept action.
class AcceptPage : public Page {
public:
    AcceptPage() = default;
    /// A page with that message, button text and action.
    AcceptPage(std::string text, std::string buttonText, std::function<void()> accept)
        : text(std::move(text)), buttonText(std::move(buttonText)), accept(std::move(accept)) {}

    std::string text;
    std::string buttonText;
    /// Runs after the page closed; none does nothing.
    std::function<void()> accept;

protected:
    void Building() override;
};

} // namespace Korvane::ComposedPages
