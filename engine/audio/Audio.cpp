/*
 * Routes voice requests to one backend and logs them with the frame they came in. All functions
 * share a single state: the device, the master volume, the log, and the unscaled volume asked for
 * each voice. The device receives volumes already multiplied by the master, while the log keeps
 * the caller's own numbers.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/loop/Time.h"
#include "engine/platform/Debug.h"

#include <map>

namespace Engine {
namespace {

// A long headless run keeps only the newest requests.
constexpr std::size_t recordLimit = 4096;

struct AudioState {
    std::unique_ptr<AudioDevice> device;
    Audio::Backend backend = Audio::Backend::Silent;
    std::vector<Audio::Event> events;
    float master = 1;
    // The volume each voice was asked for, so a change of the master volume can scale it again.
    std::map<std::int64_t, float> asked;
};

AudioState& State() {
    static AudioState state;
    return state;
}

// Creates the silent backend on first need, so even a query such as IsPlaying or MixedFrames opens
// it when there is no device.
AudioDevice& Device() {
    AudioState& state = State();
    if (!state.device) {
        state.device = CreateSilentAudioDevice();
        state.backend = Audio::Backend::Silent;
    }
    return *state.device;
}

void Record(Audio::Event event) {
    auto& events = State().events;
    // Dropping the older half at once, 2048 of 4096 entries, spares a shift of the whole list on
    // every later request.
    if (events.size() >= recordLimit) events.erase(events.begin(), events.begin() + recordLimit / 2);
    event.frame = Time::FrameCount();
    events.push_back(std::move(event));
}

} // namespace

void Audio::Open(const Options& options) {
    // The old device is gone before the next one is created. This also resets the master volume to
    // 1 and forgets the asked volumes, but leaves the recorded events.
    Close();
    AudioState& state = State();
    if (options.backend == Backend::Mixer) {
        state.device = CreateMixerAudioDevice(options.driver);
        if (state.device) {
            state.backend = Backend::Mixer;
            return;
        }
        Debug::LogWarning("Audio stays silent");
    }
    state.device = CreateSilentAudioDevice();
    state.backend = Backend::Silent;
}

Audio::Backend Audio::backend() { return State().backend; }

void Audio::Close() {
    State().device.reset();
    State().backend = Backend::Silent;
    State().master = 1;
    State().asked.clear();
}

std::int64_t Audio::Start(const std::string& clipName, const VoiceRequest& request) {
    VoiceRequest scaled = request;
    scaled.volume = request.volume * State().master;
    const std::int64_t voice = Device().Start(scaled);
    // Stores the volume before scaling: asked 0.8 under a master of 0.5 plays at 0.4, and returns
    // to 0.8 when the master goes back to 1.
    if (voice != 0) State().asked[voice] = request.volume;
    Event event;
    event.voice = voice;
    event.clip = clipName;
    event.volume = request.volume;
    event.pitch = request.pitch;
    event.loop = request.loop;
    // A start that gave no voice is recorded too, with voice 0.
    Record(std::move(event));
    return voice;
}

void Audio::SetVolume(std::int64_t voice, float volume) {
    if (voice == 0) return;
    State().asked[voice] = volume;
    Device().SetVolume(voice, volume * State().master);
    Event event;
    event.kind = Event::Kind::Volume;
    event.voice = voice;
    event.volume = volume;
    Record(std::move(event));
}

void Audio::Stop(std::int64_t voice, float fadeOutSeconds) {
    if (voice == 0) return;
    // A voice that is fading out leaves the map at once, so a later change of the master volume
    // does not touch it during its fade.
    State().asked.erase(voice);
    Device().Stop(voice, fadeOutSeconds);
    Event event;
    event.kind = Event::Kind::Stop;
    event.voice = voice;
    Record(std::move(event));
}

void Audio::SetMasterVolume(float volume) {
    AudioState& state = State();
    state.master = volume;
    for (auto voice = state.asked.begin(); voice != state.asked.end();) {
        // Voices that ended by themselves are still in the map and are dropped here; erase returns
        // the next entry, so the loop advances only for voices it keeps.
        if (!Device().IsPlaying(voice->first)) {
            voice = state.asked.erase(voice);
            continue;
        }
        Device().SetVolume(voice->first, voice->second * volume);
        ++voice;
    }
}

float Audio::MasterVolume() { return State().master; }

bool Audio::IsPlaying(std::int64_t voice) { return voice != 0 && Device().IsPlaying(voice); }

std::int64_t Audio::MixedFrames() { return Device().MixedFrames(); }

// This is the live list: later requests grow or trim it while a caller holds the reference.
const std::vector<Audio::Event>& Audio::Events() { return State().events; }

void Audio::ClearEvents() { State().events.clear(); }

} // namespace Engine
