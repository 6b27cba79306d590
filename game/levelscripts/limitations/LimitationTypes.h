#pragma once

namespace KMatchThree::Core {

/// Registers the move limitation and its move counter.
void RegisterLimitationTypes();

} // namespace KMatchThree::Core
