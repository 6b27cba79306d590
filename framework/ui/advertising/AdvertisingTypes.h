#pragma once

namespace Korvane::Advertising {

/// Registers the advert networks, their records, the advert settings and the manager's launch step; called by
/// RegisterUITypes.
void RegisterAdvertisingTypes();

} // namespace Korvane::Advertising
