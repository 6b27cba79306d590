/*
 * Looks up a colour scheme by ID and falls through to the current scheme when the lookup gives
 * nothing.
 */
#include "framework/ui/composed/IPageContainer.h"

#include "framework/ui/colors/UIColorScheme.h"

namespace Korvane::ComposedPages {

std::shared_ptr<Colors::UIColorScheme> SchemeByID(const std::string& id) {
    if (!id.empty())
        if (auto found = Colors::UIColorScheme::storage().GetItemByID(id)) return found;
    return Colors::UIColorScheme::current();
}

} // namespace Korvane::ComposedPages
