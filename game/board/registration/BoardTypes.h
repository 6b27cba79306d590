#pragma once

namespace KMatchThree {

/// Registers the board model's classes with the type registry; the application calls it after the
/// framework's registrations and before the "LevelContent" catalogue is first read.
void RegisterBoardTypes();

} // namespace KMatchThree
