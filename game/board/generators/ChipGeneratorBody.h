#pragma once

#include "framework/core/spaces/SpaceObject.h"

namespace KMatchThree::Core {

/// The view object of generators; taken from the pool as it is.
class ChipGeneratorBody : public Korvane::Spaces::SpaceObject {};

} // namespace KMatchThree::Core
