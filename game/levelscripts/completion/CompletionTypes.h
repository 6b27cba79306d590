#pragma once

namespace KMatchThree::Core {

/// Registers the level-complete node.
void RegisterCompletionTypes();

} // namespace KMatchThree::Core
