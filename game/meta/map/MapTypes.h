#pragma once

namespace KMatchThree {

/// Registers the level map's, its season list item's and the level background's classes and installs the field colours
/// of the maps' worlds into the level space.
void RegisterMapTypes();

} // namespace KMatchThree
