#include "game/board/powerups/ExplosionParameters.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace KMatchThree::Core {

void ExplosionParameters::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("radius", radius);
    writer.Write("force", force);
}

void ExplosionParameters::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("radius", radius);
    reader.Read("force", force);
}

} // namespace KMatchThree::Core
