/*
 * Plays one main clip and any number of overlapping one-shots, holding only voice numbers while
 * the sound itself runs in Audio. A new Play replaces the main voice; one-shots pile up in a list
 * that is pruned whenever volume, playback state or a new shot needs it. Volume reaches sounding
 * voices, whereas pitch and looping are fixed when a voice starts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"

#include <algorithm>

namespace Engine {
namespace {

VoiceRequest RequestOf(const AudioClip& clip, float volume, float pitch, bool loop, float fadeIn) {
    VoiceRequest request;
    request.samples = clip.buffer();
    // A one-shot's scale can push the product past 1: a source at 0.8 with a scale of 2 starts at
    // 1.
    request.volume = std::clamp(volume, 0.0f, 1.0f);
    request.pitch = pitch;
    request.loop = loop;
    request.fadeInSeconds = fadeIn;
    return request;
}

} // namespace

void AudioSource::SetVolume(float value) {
    sourceVolume = std::clamp(value, 0.0f, 1.0f);
    // Finished shots are dropped first, so that no volume request is made or recorded for them.
    Forget();
    if (Audio::IsPlaying(mainVoice)) Audio::SetVolume(mainVoice, sourceVolume);
    for (const OneShot& shot : oneShots) Audio::SetVolume(shot.voice, sourceVolume * shot.scale);
}

void AudioSource::SetPitch(float value) {
    if (value == sourcePitch) return;
    sourcePitch = value;
    // A sounding voice cannot change pitch, so one started in this same frame is started again
    // with the same fade-in. A voice from an earlier frame keeps its pitch, and the new value
    // waits for the next Play.
    if (mainVoiceFrame == Time::FrameCount() && Audio::IsPlaying(mainVoice)) Play(mainFadeIn);
}

void AudioSource::Play(float fadeInSeconds) {
    Audio::Stop(mainVoice);
    // Cleared before the clip is checked, so a source without a live clip holds no stale voice
    // number.
    mainVoice = 0;
    if (!mainClip || !mainClip->IsAlive()) return;
    mainVoice = Audio::Start(mainClip->name(), RequestOf(*mainClip, sourceVolume, sourcePitch, looping, fadeInSeconds));
    mainVoiceFrame = Time::FrameCount();
    mainFadeIn = fadeInSeconds;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot || !shot->IsAlive()) return;
    Forget();
    const std::int64_t voice =
        Audio::Start(shot->name(), RequestOf(*shot, sourceVolume * volumeScale, sourcePitch, false, 0));
    if (voice != 0) oneShots.push_back({voice, volumeScale});
}

void AudioSource::Stop(float fadeOutSeconds) {
    Audio::Stop(mainVoice, fadeOutSeconds);
    for (const OneShot& shot : oneShots) Audio::Stop(shot.voice, fadeOutSeconds);
    // A fading voice is still heard: keep it so isPlaying stays true until the fade ends.
    if (fadeOutSeconds <= 0) {
        mainVoice = 0;
        oneShots.clear();
    }
}

bool AudioSource::isPlaying() const {
    Forget();
    return isPlayingClip() || !oneShots.empty();
}

bool AudioSource::isPlayingClip() const { return Audio::IsPlaying(mainVoice); }

void AudioSource::SetFields(const FieldValues& fields) {
    // Goes through the setter to clamp the value and reach sounding voices. The pitch below is
    // assigned directly, so loading fields never restarts a voice.
    SetVolume(fields.Float("volume", sourceVolume));
    sourcePitch = fields.Float("pitch", sourcePitch);
    looping = fields.Bool("loop", looping);
    startOnAwake = fields.Bool("playOnAwake", startOnAwake);
}

void AudioSource::Awake() {
    if (startOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

// Const so that isPlaying can prune the list while answering a query.
void AudioSource::Forget() const {
    std::erase_if(oneShots, [](const OneShot& shot) { return !Audio::IsPlaying(shot.voice); });
}

} // namespace Engine
