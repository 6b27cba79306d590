/*
 * Turns a score into a star count through three thresholds, and stores those thresholds as text
 * under the star numbers that GetValue takes.
 */
#include "game/board/levels/LevelStars.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

std::int32_t LevelStars::GetValue(std::int32_t star) const {
    switch (star) {
    case 1:
        return First;
    case 2:
        return Second;
    case 3:
        return Third;
    default:
        return 0;
    }
}

// Tests from the highest threshold down, so it relies on First <= Second <= Third. With 50, 100
// and 200, a score of 100 gives 2 and 49 gives 0.
std::int32_t LevelStars::GetCount(std::int32_t score) const {
    if (score >= Third) return 3;
    if (score >= Second) return 2;
    if (score >= First) return 1;
    return 0;
}

void LevelStars::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("1", First);
    writer.Write("2", Second);
    writer.Write("3", Third);
}

void LevelStars::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("1", First);
    reader.Read("2", Second);
    reader.Read("3", Third);
}

} // namespace KMatchThree::Core
