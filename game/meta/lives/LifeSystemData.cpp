/*
 * Saves and restores the player's lives by field name; both methods must use the same names, or a
 * saved value would not find its way back. The dates let recovery resume after a restart.
 */
#include "game/meta/lives/LifeSystemData.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Features {

void LifeSystemData::Serialize(Serialization::Writer& writer) const {
    writer.Write("count", count);
    writer.Write("lifeLock", lifeLock);
    writer.Write("lastBurn", lastBurn);
    writer.Write("infiniteLifeEnd", infiniteLifeEnd);
}

void LifeSystemData::Deserialize(const Serialization::Reader& reader) {
    reader.Read("count", count);
    reader.Read("lifeLock", lifeLock);
    reader.Read("lastBurn", lastBurn);
    reader.Read("infiniteLifeEnd", infiniteLifeEnd);
}

} // namespace Korvane::Features
