#pragma once

#include "framework/core/routines/CoroutineThread.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/stores/GameSettings.h"

#include <map>
#include <string>
#include <vector>

namespace Korvane::Audio {

/// The settings module of the player's music switch, with the bookkeeping of the place whose music
/// is asked for. The page music itself plays through the page's music extension.
class MusicController : public Serialization::SettingsModule {
public:
    /// A named value handed to a place's music; nothing reads it.
    struct Parameter {
        std::string name;
        float value = 0;
    };

    /// Whether music is on.
    bool musicEnabled = true;
    /// The place names seen, each with its (unused) event names.
    std::map<std::string, std::vector<std::string>> musicEventNames;
    /// The place asked for last.
    std::string currentPlace;
    /// The queue of the music's routines.
    Coroutines::CoroutineThread thread{"Music"};

    /// Launch step: fetches the module from the settings store, which creates it when missing.
    static void InitializeOnLoad();
    /// 1 while music is on, else 0.
    float targetVolume() const { return musicEnabled ? 1.0f : 0.0f; }
    /// Records the place when it is new or forced.
    void Play(const std::string& place, bool force = false, const std::vector<Parameter>& parameters = {});
    /// Kept for callers; the switch is written through the settings view.
    void SetMusicEnable(bool value);
    /// Ends at once.
    Enumerator MusicPlay(std::string place, std::vector<Parameter> parameters = {});
    /// Writes "music".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "music".
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Audio
