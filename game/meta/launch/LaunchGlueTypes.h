#pragma once

namespace KMatchThree {

/// Registers the game's launch glue (the launcher, the initial point's step) and the meta game's
/// application-flow conditions.
void RegisterLaunchGlueTypes();

} // namespace KMatchThree
