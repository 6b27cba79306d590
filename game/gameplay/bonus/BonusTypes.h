#pragma once

namespace KMatchThree::Core {

/// Registers the end-of-level bonus base.
void RegisterBonusTypes();

} // namespace KMatchThree::Core
