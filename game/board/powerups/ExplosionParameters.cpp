/*
 * Stores, reads and copies the two numbers of an explosion's push. The copy passes each number
 * through NumberText::Reread, so that it matches what a trip through the text would give.
 */
#include "game/board/powerups/ExplosionParameters.h"

#include "framework/serialization/text/NumberText.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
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

bool ExplosionParameters::CopyFieldsFrom(const ExplosionParameters& from) {
    const auto readRadius = Korvane::Serialization::NumberText::Reread(from.radius);
    const auto readForce = Korvane::Serialization::NumberText::Reread(from.force);
    // Both numbers are checked before either is assigned, so a refused copy leaves this object's
    // radius and force as they were.
    if (!readRadius || !readForce) return false;
    radius = *readRadius;
    force = *readForce;
    return true;
}

} // namespace KMatchThree::Core
