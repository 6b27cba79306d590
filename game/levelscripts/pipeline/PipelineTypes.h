#pragma once

namespace KMatchThree::Core {

/// Registers the level-script pipeline and the score views it drives.
void RegisterPipelineTypes();

} // namespace KMatchThree::Core
