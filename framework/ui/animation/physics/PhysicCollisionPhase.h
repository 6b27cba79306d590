#pragma once

#include <cstdint>

namespace Korvane {

/// The phase of a contact or an overlap.
enum class PhysicCollisionPhase : std::int32_t { Enter = 0, Stay = 1, Exit = 2 };

} // namespace Korvane
