#pragma once

namespace Korvane::Serialization {

/// Registers the storage classes, their launch steps and console commands; called by
/// RegisterSerializationTypes after the text format's own classes.
void RegisterStorageTypes();

} // namespace Korvane::Serialization
