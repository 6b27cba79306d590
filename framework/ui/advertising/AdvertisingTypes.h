#pragma once

namespace Korvane::Advertising {

/// Registers the advert networks, their records and the advert settings; called by
/// RegisterUITypes.
void RegisterAdvertisingTypes();

} // namespace Korvane::Advertising
