#pragma once

namespace KMatchThree::Core {

/// Registers the end-of-level bonus and its kind.
void RegisterBonusTypes();

} // namespace KMatchThree::Core
