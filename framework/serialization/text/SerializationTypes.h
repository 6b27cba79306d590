#pragma once

namespace Korvane {

/// Registers the serialization library's classes: the contracts and every value packer, in their
/// order of precedence. Call after the core's registration and before the first text is read or written.
void RegisterSerializationTypes();

} // namespace Korvane
