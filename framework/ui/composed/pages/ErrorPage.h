#pragma once

#include "framework/serialization/localization/ILocalized.h"
#include "framework/ui/composed/Page.h"

#include <string>
#include <utility>
#include <vector>

namespace Korvane::ComposedPages {

/// An error message under the localized title "Popups/Error/title", without a close button.
class ErrorPage : public Page, public Localizations::ILocalized {
public:
    /// The key of the title.
    static constexpr const char* titleKey = "Popups/Error/title";

    ErrorPage() = default;
    /// A page with that message.
    explicit ErrorPage(std::string text) : text(std::move(text)) {}

    std::string text;

    /// The title's key.
    std::vector<std::string> GetLocalizationKeys() const override { return {titleKey}; }

protected:
    void Building() override;
};

} // namespace Korvane::ComposedPages
