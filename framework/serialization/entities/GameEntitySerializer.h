#pragma once

namespace Korvane {
class GameEntity;
} // namespace Korvane

namespace Korvane::Serialization {

class Reader;
class Writer;

/// The entries of the entity base. An entity class that is written to files declares ISerializable
/// and calls these first from its own Serialize and Deserialize, so the base entries come first.
class GameEntitySerializer {
public:
    /// Writes "random" (only when the entity has its generator), "name" (only when not empty), "ID"
    /// (only for an entity with an ID) and "storageElementFlags" (always).
    static void Serialize(const GameEntity& entity, Writer& writer);
    /// Reads "random" and "name" (left as they are when missing), then the ID of an entity with an
    /// ID, then "storageElementFlags" (no flags when missing).
    static void Deserialize(GameEntity& entity, const Reader& reader);
    /// Gives a new entity of the source's class what Deserialize gives it from the source's text: the generator's
    /// seed and last draw, the name, the ID and the flags.
    static void Copy(const GameEntity& from, GameEntity& to);
};

} // namespace Korvane::Serialization
