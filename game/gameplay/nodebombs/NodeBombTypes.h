#pragma once

namespace KMatchThree::Core {

/// Registers the node bombs and their hit.
void RegisterNodeBombTypes();

} // namespace KMatchThree::Core
