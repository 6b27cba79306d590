#pragma once

namespace KMatchThree::Core {

/// Registers the chain play mode and its power-up rule.
void RegisterChainTypes();

} // namespace KMatchThree::Core
