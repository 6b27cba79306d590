#pragma once

namespace KMatchThree::Core {

/// Registers the jumping bombs and the slot rating.
void RegisterJumpingTypes();

} // namespace KMatchThree::Core
