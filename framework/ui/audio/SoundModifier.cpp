/*
 * Each Apply draws a fresh random number between the bounds and puts it on the source, as the
 * pitch itself or as a scale on the volume. Both bounds are written and read under the same keys,
 * so the pairs must change together.
 */
#include "framework/ui/audio/SoundModifier.h"

#include "engine/audio/AudioSource.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Sounds {

void SoundPitchModifier::Serialize(Serialization::Writer& writer) const {
    SoundModifier::Serialize(writer);
    writer.Write("min", min);
    writer.Write("max", max);
}

void SoundPitchModifier::Deserialize(const Serialization::Reader& reader) {
    SoundModifier::Deserialize(reader);
    reader.Read("min", min);
    reader.Read("max", max);
}

void SoundPitchModifier::Apply(Engine::AudioSource& source) {
    source.SetPitch(Utilities::KRandom::display()->Range(min, max));
}

void SoundVolumeModifier::Serialize(Serialization::Writer& writer) const {
    SoundModifier::Serialize(writer);
    writer.Write("min", min);
    writer.Write("max", max);
}

void SoundVolumeModifier::Deserialize(const Serialization::Reader& reader) {
    SoundModifier::Deserialize(reader);
    reader.Read("min", min);
    reader.Read("max", max);
}

// Multiplies the volume it finds, so a source at 0.5 with bounds 0.8 and 1 ends between 0.4 and
// 0.5, and a second call compounds.
void SoundVolumeModifier::Apply(Engine::AudioSource& source) {
    source.SetVolume(source.volume() * Utilities::KRandom::display()->Range(min, max));
}

} // namespace Korvane::Sounds
