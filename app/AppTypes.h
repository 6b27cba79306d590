#pragma once

namespace KMatchThree {

/// The game's registrations: every library's, in subsystem order (framework before game), then the
/// application's own.
void RegisterAppTypes();

} // namespace KMatchThree
