#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace Korvane::Effects {

/// Registers the shard and physical particle bursts.
void RegisterBurstTypes(TypeRegistry& registry);

} // namespace Korvane::Effects
