/*
 * Stands in for a sound card by keeping time: each voice is a start, a length and a loop flag,
 * compared with Time::UnscaledTime() when asked. Nothing runs in the background, so a finished
 * voice stays in the map until IsPlaying or an immediate Stop removes it.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/loop/Time.h"

#include <cmath>
#include <limits>
#include <map>

namespace Engine {
namespace {

/// Headless audio: nothing is heard, but every voice lasts as long as it would, so code that waits
/// for a sound or pools sources behaves as it does with a sound card.
class SilentAudioDevice final : public AudioDevice {
public:
    std::int64_t Start(const VoiceRequest& request) override {
        Voice voice;
        voice.start = Time::UnscaledTime();
        const float frames = request.samples ? static_cast<float>(request.samples->size() / AudioClip::channels) : 0;
        // A two-second clip at pitch 2 lasts one second. A pitch of 0 or less never reaches the
        // end, so the voice lasts until it is stopped.
        voice.duration = request.pitch > 0 ? frames / static_cast<float>(AudioClip::frequency) / request.pitch
                                           : std::numeric_limits<float>::infinity();
        // An empty clip may not loop, or it would count as playing for ever.
        voice.loop = request.loop && frames > 0;
        voices[++lastVoice] = voice;
        return lastVoice;
    }
    void SetVolume(std::int64_t, float) override {}
    void Stop(std::int64_t voice, float fadeOutSeconds) override {
        const auto found = voices.find(voice);
        if (found == voices.end()) return;
        if (fadeOutSeconds <= 0) {
            voices.erase(found);
            return;
        }
        Voice& fading = found->second;
        const float now = Time::UnscaledTime();
        // A fade only moves the end. A voice started at 10 for 5 seconds and faded at 12 over 1
        // second ends at 13, so its duration becomes 3. The minimum keeps a fade from prolonging a
        // voice that would end sooner.
        const float end =
            fading.loop ? now + fadeOutSeconds : std::fmin(fading.start + fading.duration, now + fadeOutSeconds);
        fading.loop = false;
        fading.duration = end - fading.start;
    }
    bool IsPlaying(std::int64_t voice) override {
        const auto found = voices.find(voice);
        if (found == voices.end()) return false;
        if (found->second.loop || Time::UnscaledTime() - found->second.start < found->second.duration) return true;
        voices.erase(found);
        return false;
    }
    std::int64_t MixedFrames() override {
        return static_cast<std::int64_t>(static_cast<double>(Time::UnscaledTime()) * AudioClip::frequency);
    }

private:
    struct Voice {
        float start = 0;
        float duration = 0;
        bool loop = false;
    };
    std::map<std::int64_t, Voice> voices;
    std::int64_t lastVoice = 0;
};

} // namespace

std::unique_ptr<AudioDevice> CreateSilentAudioDevice() { return std::make_unique<SilentAudioDevice>(); }

} // namespace Engine
