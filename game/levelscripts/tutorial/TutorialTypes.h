#pragma once

namespace KMatchThree::Core {

/// Registers the tutorial: the dialogue with its views, instructions and node, the guided swap with
/// its hand and dimming, and the highlight and booster-tutorial nodes.
void RegisterTutorialTypes();

} // namespace KMatchThree::Core
