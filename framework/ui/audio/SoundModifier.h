#pragma once

#include "framework/serialization/text/ISerializable.h"

namespace Engine {
class AudioSource;
}

namespace Korvane::Sounds {

/// A change made to an effect's source right after it starts.
class SoundModifier : public Serialization::ISerializable {
public:
    void Serialize(Serialization::Writer&) const override {}
    void Deserialize(const Serialization::Reader&) override {}
    /// Changes the source that plays the effect.
    virtual void Apply(Engine::AudioSource& source) = 0;
};

/// Plays the effect at a random pitch between min and max.
class SoundPitchModifier : public SoundModifier {
public:
    float min = 0.9f;
    float max = 0.9f;
    /// Writes "min" and "max".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "min" and "max".
    void Deserialize(const Serialization::Reader& reader) override;
    /// pitch = a random float between min and max.
    void Apply(Engine::AudioSource& source) override;
};

/// Scales the effect's volume by a random factor between min and max.
class SoundVolumeModifier : public SoundModifier {
public:
    float min = 0.9f;
    float max = 0.9f;
    /// Writes "min" and "max".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "min" and "max".
    void Deserialize(const Serialization::Reader& reader) override;
    /// volume = volume × a random float between min and max.
    void Apply(Engine::AudioSource& source) override;
};

} // namespace Korvane::Sounds
