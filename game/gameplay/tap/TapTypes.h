#pragma once

namespace KMatchThree::Core {

/// Registers the tap play mode and its power-up rule.
void RegisterTapTypes();

} // namespace KMatchThree::Core
