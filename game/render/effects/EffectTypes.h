#pragma once

namespace Korvane {
class TypeRegistry;
} // namespace Korvane

namespace Korvane::Effects {

/// Registers the effect item, its body, the callback records and the animation-event companion, and
/// makes the board's named effects play.
void RegisterEffectTypes(TypeRegistry& registry);

} // namespace Korvane::Effects
