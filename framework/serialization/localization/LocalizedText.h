#pragma once

#include "framework/serialization/localization/ILocalized.h"
#include "framework/serialization/text/ISerializable.h"

#include <string>

namespace Korvane::Localizations {

/// A text field that is either fixed text or a localization key.
class LocalizedText : public Serialization::ISerializable, public ILocalized {
public:
    /// False: text is shown as it is; true: key is looked up.
    bool localized = false;
    /// The fixed text.
    std::string text;
    /// The localization key.
    std::string key;

    /// The fixed text, or the current table's text of the key (the key itself without a table).
    std::string GetText() const;
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
    /// The key when localized, else nothing.
    std::vector<std::string> GetLocalizationKeys() const override;
};

} // namespace Korvane::Localizations
