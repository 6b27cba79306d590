/*
 * Writes, reads and copies the entries that entities share: generator, name, ID and flags.
 * Serialize leaves out what is not there, and Deserialize is its counterpart on the reading side.
 * Copy takes a shortcut from entity to entity without any text, so a change to the entries of one
 * function has to be carried into the other two.
 */
#include "framework/serialization/entities/GameEntitySerializer.h"

#include "framework/core/entities/GameEntity.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <cstdint>
#include <string>

namespace Korvane::Serialization {

void GameEntitySerializer::Serialize(const GameEntity& entity, Writer& writer) {
    // The stored generator only: serialising never makes one.
    if (const auto& generator = entity.randomIfCreated()) writer.Write("random", *generator);
    if (!entity.name.empty()) writer.Write("name", entity.name);
    if (const auto* withID = dynamic_cast<const ISerializableID*>(&entity)) writer.Write("ID", withID->ID());
    writer.Write("storageElementFlags", entity.storageElementFlags());
}

void GameEntitySerializer::Deserialize(GameEntity& entity, const Reader& reader) {
    // The generator made here is only a buffer to read into. When the key is missing it is dropped
    // and the entity keeps what it had, including having none.
    if (auto generator = entity.randomIfCreated() ? *entity.randomIfCreated() : Utilities::KRandom(1);
        reader.Read("random", generator))
        entity.random(std::make_shared<Utilities::KRandom>(generator));
    reader.Read("name", entity.name);
    // Unlike the generator and the name, the ID and the flags are set even when their keys are
    // missing.
    if (auto* withID = dynamic_cast<ISerializableID*>(&entity)) withID->ID(reader.Read<std::string>("ID"));
    entity.storageElementFlags(reader.Read<std::int32_t>("storageElementFlags"));
}

void GameEntitySerializer::Copy(const GameEntity& from, GameEntity& to) {
    // The target gets a generator of its own, so draws on one entity do not advance the other. It
    // is built from the seed alone when the last value equals the seed, otherwise from both.
    if (const auto& generator = from.randomIfCreated())
        to.random(std::make_shared<Utilities::KRandom>(generator->seed() == generator->last()
                                                           ? Utilities::KRandom(generator->seed())
                                                           : Utilities::KRandom(generator->seed(), generator->last())));
    // An empty name is not written to text either, so the target keeps its own name here just as
    // it would after reading.
    if (!from.name.empty()) to.name = from.name;
    // Each generated piece is copied here; the class graph walk is asked once per class.
    if (const auto* withID = KindCast<const ISerializableID>(&from))
        if (auto* target = KindCast<ISerializableID>(&to)) target->ID(withID->ID());
    to.storageElementFlags(from.storageElementFlags());
}

} // namespace Korvane::Serialization
