#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

/// The sound player of an object: it maps the object's own clip names ("Show", "Awake", ...) to
/// IDs of the "Sounds" catalogue, so that one name starts a clip and its sound.
class ContentSound : public BaseBehaviour {
public:
    /// One mapping of the object's clip name to a catalogue ID.
    struct Sound {
        std::string name;
        std::string clip;
        /// Records are the same when their names are.
        bool operator==(const Sound& other) const { return name == other.name; }
    };

    /// What plays the sounds: the process-wide volume and the player of a catalogue ID. The sound
    /// library installs it; until then nothing is heard, but names, volume and the rate limit are
    /// still decided here.
    struct Output {
        std::function<float()> soundsVolume;
        std::function<void(const std::string& id)> play;
    };

    /// The shortest time, in scaled seconds, between two plays of one catalogue ID.
    static constexpr float limiterDelay = 0.03f;

    /// The mappings, in the template's order; names are unique within one component.
    std::vector<Sound> clips;

    /// Installs the output (an empty output silences every content sound).
    static void SetOutput(Output output);
    /// Forgets the time of every ID's last play (a fresh process, for tests).
    static void ResetLimiter();

    /// Every field of the template is one mapping: the key is the clip name, the text its ID.
    void SetFields(const Engine::FieldValues& fields) override;
    /// Plays the sound mapped to the clip name, unless it is unknown, silenced or played too recently.
    virtual void Play(const std::string& name);

private:
    std::map<std::string, std::string, std::less<>> byName;
    bool isInitialized = false;
};

} // namespace Korvane
