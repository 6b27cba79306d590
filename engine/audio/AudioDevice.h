#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// What a backend is asked to play: one voice of a clip.
struct VoiceRequest {
    std::shared_ptr<const std::vector<std::int16_t>> samples;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float fadeInSeconds = 0;
};

/// The private interface of the audio backends (one file each): voices started, changed and stopped
/// by number. Main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts a voice; its number is never reused within the run.
    virtual std::int64_t Start(const VoiceRequest& request) = 0;
    /// Changes a playing voice's volume.
    virtual void SetVolume(std::int64_t voice, float volume) = 0;
    /// Stops a voice, at once or fading out over the seconds.
    virtual void Stop(std::int64_t voice, float fadeOutSeconds) = 0;
    /// True while the voice sounds (a fading voice until its fade ends).
    virtual bool IsPlaying(std::int64_t voice) = 0;
    /// Stereo frames the backend has mixed since it opened.
    virtual std::int64_t MixedFrames() = 0;
};

/// The backend that plays nothing and keeps each voice's timing by the engine's unscaled clock.
std::unique_ptr<AudioDevice> CreateSilentAudioDevice();
/// The SDL2_mixer backend on the named SDL audio driver (empty: SDL's choice); none when it cannot open.
std::unique_ptr<AudioDevice> CreateMixerAudioDevice(const std::string& driver);

} // namespace Engine
