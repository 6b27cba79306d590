#pragma once

namespace Korvane {

/// Registers the animation components with the type registry, and makes unknown clip names load from
/// their clip files; the UI framework's registration calls it.
void RegisterAnimationTypes();

} // namespace Korvane
