#pragma once

namespace KMatchThree::Core {

/// Registers the level-script node bases, the launch nodes and the field event nodes.
void RegisterLevelScriptGraphTypes();

} // namespace KMatchThree::Core
