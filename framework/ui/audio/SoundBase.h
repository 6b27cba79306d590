#pragma once

#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/ui/audio/SoundModifier.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Sounds {

/// An entry of the "Sounds" catalogue: something that can be played by its ID.
class SoundBase : public Serialization::ISerializableID {
public:
    /// The catalogue "Sounds" (read from the content folder, encrypted), loaded at first use.
    static Serialization::Storage<SoundBase>& storage();
    /// Forgets the catalogue, so the next use reads it again (for tests).
    static void ResetStorage();

    std::string ID() const override { return id; }
    void ID(std::string value) override { id = std::move(value); }
    /// Starts playing the entry.
    virtual void Play() = 0;
    /// Writes "ID".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID".
    void Deserialize(const Serialization::Reader& reader) override;

protected:
    std::string id;
};

/// A sound effect: a clip played once, with modifiers applied to its source after it starts.
class SoundEffect : public SoundBase {
public:
    /// Applied to each play, in order; an effect with modifiers gets a source of its own.
    std::vector<std::shared_ptr<SoundModifier>> modifiers;

    /// Loads the clip of GetSoundPath (cached) and plays it on the shared or a pooled source.
    void Play() override;
    /// The clip path to play now, relative to the sounds folder; none plays nothing.
    virtual std::optional<std::string> GetSoundPath() = 0;
    /// Writes "ID" and "modifiers".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID" and "modifiers".
    void Deserialize(const Serialization::Reader& reader) override;
};

/// An effect that plays one of several clips, chosen at random at each play.
class SoundShuffle : public SoundEffect {
public:
    /// Clip paths relative to the sounds folder.
    std::vector<std::string> paths;

    /// A random path drawn by the shared generator; none for an empty list.
    std::optional<std::string> GetSoundPath() override;
    /// Writes "ID", "modifiers" and "paths".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID", "modifiers" and "paths".
    void Deserialize(const Serialization::Reader& reader) override;
};

/// A looping music track.
class Music : public SoundBase {
public:
    /// The clip path relative to the sounds folder.
    std::string path;

    /// Loads the clip (cached) and makes it the music.
    void Play() override;
    /// Writes "ID" and "path".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID" and "path".
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Sounds
