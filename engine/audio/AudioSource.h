#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// How a source's volume falls with distance from the listener (the game is 2D and keeps the
/// listener on its sources, so it is recorded, not applied).
enum class AudioRolloffMode : std::int32_t { Logarithmic = 0, Linear = 1, Custom = 2 };

/// A component that plays clips: one main clip (Play, Stop, looping) and any number of one-shots
/// on top of it.
class AudioSource : public Component {
public:
    /// The main clip.
    const std::shared_ptr<AudioClip>& clip() const { return mainClip; }
    void SetClip(std::shared_ptr<AudioClip> value) { mainClip = std::move(value); }
    /// Volume 0..1; a change reaches the voices that play.
    float volume() const { return sourceVolume; }
    void SetVolume(float value);
    /// Playback rate; 1 is the clip's own. Taken when a voice starts; a main clip started in this
    /// same frame starts again at the new rate (nothing of it was heard yet).
    float pitch() const { return sourcePitch; }
    void SetPitch(float value);
    /// Whether the main clip repeats.
    bool loop() const { return looping; }
    void SetLoop(bool value) { looping = value; }
    /// Whether the main clip starts when the source wakes.
    bool playOnAwake() const { return startOnAwake; }
    void SetPlayOnAwake(bool value) { startOnAwake = value; }
    /// The distance roll-off.
    AudioRolloffMode rolloffMode() const { return rolloff; }
    void SetRolloffMode(AudioRolloffMode value) { rolloff = value; }

    /// Starts the main clip from its beginning, replacing the one that plays, fading in over the seconds.
    void Play(float fadeInSeconds = 0);
    /// Plays a clip once on top of everything else, at the source's volume times the scale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    /// Stops the main clip and the one-shots, at once or fading out over the seconds.
    void Stop(float fadeOutSeconds = 0);
    /// True while the main clip or a one-shot sounds.
    bool isPlaying() const;
    /// True while the main clip sounds.
    bool isPlayingClip() const;

    /// Reads "volume", "pitch", "loop" and "playOnAwake".
    void SetFields(const FieldValues& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct OneShot {
        std::int64_t voice;
        float scale;
    };
    void Forget() const;

    std::shared_ptr<AudioClip> mainClip;
    float sourceVolume = 1;
    float sourcePitch = 1;
    bool looping = false;
    bool startOnAwake = false;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    std::int64_t mainVoice = 0;
    std::int64_t mainVoiceFrame = -1;
    float mainFadeIn = 0;
    mutable std::vector<OneShot> oneShots;
};

/// The ear of the scene: the sources are heard from its object. One per scene.
class AudioListener : public Component {};

} // namespace Engine
