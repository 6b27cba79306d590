#pragma once

namespace KMatchThree {

/// Registers the puzzle, library by library in subsystem order: the board, its gameplay and the level scripts. The
/// application calls it after the framework's registration and before the "LevelContent" catalogue is first read.
void RegisterPuzzleTypes();

} // namespace KMatchThree
