/*
 * Registers the burst interface first, then the shard and physical bursts, each listed with
 * BaseBehaviour and that interface, under their full type names.
 */
#include "game/render/bursts/BurstTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/render/bursts/PhysicParticles.h"
#include "game/render/bursts/ShardParticles.h"

namespace Korvane::Effects {

void RegisterBurstTypes(TypeRegistry& registry) {
    registry.Register<IShardParticles>("Korvane.Effects.IShardParticles");
    registry.Register<ShardParticles, BaseBehaviour, IShardParticles>("Korvane.Effects.ShardParticles");
    registry.Register<PhysicParticles, BaseBehaviour, IShardParticles>("Korvane.Effects.PhysicParticles");
}

} // namespace Korvane::Effects
