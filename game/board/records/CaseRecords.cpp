/*
 * Writes and reads the stored fields of the generator and limiter cases, key by key. Each pair of
 * methods must use the same keys, since a key that is missing on reading leaves its field
 * unchanged without an error.
 */
#include "game/board/records/CaseRecords.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/records/ContentInfo.h"

namespace KMatchThree::Core {

// The random-content generator's case inherits this pair, so a change here alters its text too.
void ExtendedChipGeneratorCase::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("info", info);
    writer.Write("weight", weight);
}

void ExtendedChipGeneratorCase::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("info", info);
    reader.Read("weight", weight);
}

void ExtendedChipGeneratorIndexCase::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("info", info);
    writer.Write("count", count);
}

void ExtendedChipGeneratorIndexCase::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("info", info);
    reader.Read("count", count);
}

// Only the five settings are written; the running totals stay out, so a case read into a new
// object starts with them at zero.
void ChipCountLimiterCase::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("chipID", chipID);
    writer.Write("count", count);
    writer.Write("active", active);
    writer.Write("max", max);
    writer.Write("min", min);
}

void ChipCountLimiterCase::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("chipID", chipID);
    reader.Read("count", count);
    reader.Read("active", active);
    reader.Read("max", max);
    reader.Read("min", min);
}

} // namespace KMatchThree::Core
