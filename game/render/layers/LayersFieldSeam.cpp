/*
 * A placeholder for the refit: its routine ends at once, ignoring both arguments.
 */
#include "game/render/layers/LayersFieldSeam.h"

#include "game/board/field/Field.h"

namespace KMatchThree::Core {

Korvane::Enumerator LayersFieldSeam::RefreshPositionSmooth(std::shared_ptr<Field>, float) { co_return; }

} // namespace KMatchThree::Core
