/*
 * Looks up a key and takes getting the key itself back as a sign that it has no text.
 */
#include "framework/ui/composed/pages/PageTexts.h"

#include "framework/serialization/localization/Localization.h"

namespace Korvane::ComposedPages {

std::string LocalizedOr(std::string_view key, std::string_view fallback) {
    std::string text = Localizations::Localization::localized(key);
    return text == key ? std::string(fallback) : text;
}

} // namespace Korvane::ComposedPages
