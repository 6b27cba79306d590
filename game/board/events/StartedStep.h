#pragma once

#include "framework/core/routines/Enumerator.h"

namespace KMatchThree::Core {

/// Takes a nested routine's first step now, as yielding it would, and tells whether anything is left.
/// A yielded routine that ends in its first step still holds its parent until the next pass; a
/// simulation that waits for nothing goes on at once instead: an empty result means the routine has
/// ended, any other is yielded and steps the same routine from the next pass on.
Korvane::Enumerator StartedStep(Korvane::Enumerator logic);

} // namespace KMatchThree::Core
