#include "engine/animation/WrapMode.h"

#include <cmath>

namespace Engine {

float WrapTime::Repeat(float t, float length) {
    if (!(length > 0)) return 0;
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on the length for a t just below a multiple of it.
    return wrapped >= length ? 0.0f : (wrapped < 0 ? 0.0f : wrapped);
}

float WrapTime::PingPong(float t, float length) {
    if (!(length > 0)) return 0;
    const float folded = Repeat(t, length * 2);
    return length - std::fabs(folded - length);
}

} // namespace Engine
