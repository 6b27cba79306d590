#pragma once

namespace KMatchThree::Core {

/// Registers the nodes that build, clear and remove the board and wait for its states.
void RegisterFieldNodeTypes();

} // namespace KMatchThree::Core
