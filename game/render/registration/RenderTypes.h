#pragma once

namespace KMatchThree {

/// Registers the board rendering and effects with the type registry; the application calls it after the board's
/// registration and before the "LevelContent" catalogue is first read.
void RegisterRenderTypes();

} // namespace KMatchThree
