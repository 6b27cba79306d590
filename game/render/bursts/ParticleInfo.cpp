/*
 * Expands a particle template into the requested number of transforms, reusing the template as the
 * first.
 */
#include "game/render/bursts/ParticleInfo.h"

#include "engine/scene/GameObject.h"
#include "game/render/effects/EffectObjectCopy.h"

namespace Korvane::Effects {

std::vector<std::shared_ptr<Engine::Transform>> ParticleInfo::Emit() const {
    std::vector<std::shared_ptr<Engine::Transform>> made;
    if (count <= 0 || !Engine::IsAlive(transform)) return made;
    made.push_back(transform);
    // Starts at 1 because the template counts: a count of 3 makes two copies. Failed copies
    // shorten the result.
    for (std::int32_t index = 1; index < count; ++index) {
        const auto copy = EffectObjectCopy::Of(transform->gameObject());
        if (!copy) continue;
        copy->transform()->SetPosition(transform->position());
        made.push_back(copy->transform());
    }
    return made;
}

} // namespace Korvane::Effects
