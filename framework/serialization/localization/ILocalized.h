#pragma once

#include <string>
#include <vector>

namespace Korvane::Localizations {

/// An object that uses localization keys.
class ILocalized {
public:
    virtual ~ILocalized() = default;
    /// The keys the object uses.
    virtual std::vector<std::string> GetLocalizationKeys() const = 0;
};

/// An engine component that is localized.
class ILocalizedComponent : public ILocalized {};

} // namespace Korvane::Localizations
