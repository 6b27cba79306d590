#pragma once

namespace KMatchThree::Core {

/// Registers the boosters, their kinds, bodies and sets, and the animation callback of their bodies.
void RegisterBoosterTypes();

} // namespace KMatchThree::Core
