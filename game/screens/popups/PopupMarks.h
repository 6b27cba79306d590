#pragma once

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"

#include <memory>
#include <string_view>

namespace Korvane::Audio {
class AudioSettings;
}

/// The sound and music off marks of a popup and the volume switches behind them.
class VolumeMarks {
public:
    /// The marks shown while the sounds or the music are silent.
    Engine::ObjectReference goSFXOff, goBGMOff;

    /// Shows each mark exactly while its volume is 0 or less.
    void Update(const Engine::GameObject& from, const Korvane::Audio::AudioSettings* audio) const;
    /// Silences the sounds when they play, else plays them at full volume.
    static void ToggleSounds(Korvane::Audio::AudioSettings& audio);
    /// Silences the music when it plays, else plays it at full volume.
    static void ToggleMusic(Korvane::Audio::AudioSettings& audio);
    /// Reads "goSFXOff" and "goBGMOff".
    void Read(const Engine::FieldValues& fields);

    /// Shows or hides a referenced object, when there is one.
    static void Show(const Engine::GameObject& from, const Engine::ObjectReference& part, bool shown);
    /// Reads a reference's path from a field, when present.
    static void Read(const Engine::FieldValues& fields, std::string_view key, Engine::ObjectReference& part);
};
