#pragma once

namespace KMatchThree {

/// Registers the meta game (the player data's save modules, its save loop's launch step and the level-set service's
/// hooks) with the type registry; the application calls it after the level scripts' registration.
void RegisterMetaTypes();

} // namespace KMatchThree
