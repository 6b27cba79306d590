#pragma once

#include <string>
#include <string_view>

namespace Korvane::ComposedPages {

/// The text of a language key; the fallback while no language file has the key, so a dialog never
/// shows a bare key.
std::string LocalizedOr(std::string_view key, std::string_view fallback);

} // namespace Korvane::ComposedPages
