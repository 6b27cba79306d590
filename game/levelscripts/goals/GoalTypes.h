#pragma once

namespace KMatchThree::Core {

/// Registers the level goals.
void RegisterGoalTypes();

} // namespace KMatchThree::Core
