#pragma once

namespace Korvane {

/// Registers the composed pages, their hosts and elements with the type registry and the launch
/// step that fills the pool with elements; the UI framework's registration calls it.
void RegisterComposedTypes();

} // namespace Korvane

namespace Korvane::ComposedPages {

/// Launch step: two pooled instances of every element template of the asset registry.
void PrepareElements();

} // namespace Korvane::ComposedPages
