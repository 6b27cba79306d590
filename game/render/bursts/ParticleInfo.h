#pragma once

#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Effects {

/// One particle template of a burst and how many particles it makes.
struct ParticleInfo {
    /// The template particle object, a child of the burst's object.
    std::shared_ptr<Engine::Transform> transform;
    /// The number of particles, the template included.
    std::int32_t count = 1;

    /// The template itself, then count - 1 copies made beside it (same parent, world place kept, same
    /// name); nothing for a count of 0 or less.
    std::vector<std::shared_ptr<Engine::Transform>> Emit() const;
};

} // namespace Korvane::Effects
