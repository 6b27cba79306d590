#pragma once

namespace KMatchThree {

/// Registers the level scripts (the level-script graph and its nodes, goals and the move limitation) with the type
/// registry; the application calls it after the board's registration and before the "LevelContent" catalogue is first
/// read.
void RegisterLevelScriptTypes();

} // namespace KMatchThree
