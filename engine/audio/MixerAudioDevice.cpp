/*
 * Plays sound through SDL_mixer. CreateMixerAudioDevice starts SDL's audio and opens the mixer,
 * and the device it returns closes both again. Start turns a request into a voice, which holds its
 * samples, a chunk pointing into them and one mixer channel, and returns the number by which
 * SetVolume, Stop and IsPlaying find it. Voices that end by themselves stay in the map until the
 * next Start reaps them. A callback from the mixer counts the bytes mixed, which MixedFrames turns
 * into frames.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Debug.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>

namespace Engine {
namespace {

constexpr int chunkFrames = 512;
constexpr int firstChannels = 16;
constexpr int bytesPerFrame = static_cast<int>(sizeof(std::int16_t)) * AudioClip::channels;

// Stretches the samples for a pitch: the voice plays a resampled copy, as the mixer has no rate of
// its own per channel.
std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& source, float pitch) {
    const std::size_t frames = source.size() / AudioClip::channels;
    // The pitch must be above 0, as it divides here. A pitch of 2 turns 1000 frames into 500; a
    // large enough one leaves no frames at all, which Start checks for.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    std::vector<std::int16_t> out(outFrames * AudioClip::channels);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * pitch;
        // Output frame 3 at pitch 1.5 falls at 4.5, so it is half of frame 4 and half of frame 5.
        // Both indexes stop at the last frame to stay inside the source. An empty source never
        // enters the loop, where frames - 1 would wrap round.
        const auto first = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t second = std::min(first + 1, frames - 1);
        const double weight = at - static_cast<double>(first);
        for (int channel = 0; channel < AudioClip::channels; ++channel) {
            const double value = source[first * AudioClip::channels + channel] * (1 - weight) +
                                 source[second * AudioClip::channels + channel] * weight;
            out[frame * AudioClip::channels + channel] = static_cast<std::int16_t>(std::lround(value));
        }
    }
    return out;
}

// Maps 0..1 to the mixer's whole steps up to MIX_MAX_VOLUME (128), so 0.5 gives 64. Clamping
// matters below 0 too: Mix_Volume takes a negative value as a question and changes nothing.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

int Milliseconds(float seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

/// Plays voices on SDL2_mixer channels, one channel per voice, growing the channel count as needed.
class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice() {
        channelCount = Mix_AllocateChannels(firstChannels);
        Mix_SetPostMix(&MixerAudioDevice::CountMixed, &mixedBytes);
    }
    ~MixerAudioDevice() override {
        // The callback holds a pointer to mixedBytes, so it is unhooked first. Channels are halted
        // before the chunks they read are freed.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [number, voice] : voices) Mix_FreeChunk(voice.chunk);
        voices.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The window may have gone first and left SDL's shared state to whoever closes last.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    std::int64_t Start(const VoiceRequest& request) override {
        Reap();
        // 0 is no voice's number, since lastVoice is raised before it is used, so it tells the
        // caller that nothing plays.
        if (!request.samples || request.samples->empty()) return 0;
        Voice voice;
        voice.samples = request.samples;
        if (request.pitch > 0 && std::fabs(request.pitch - 1) > 1e-4f) {
            voice.resampled = Resample(*request.samples, request.pitch);
            if (voice.resampled.empty()) return 0;
        }
        const std::vector<std::int16_t>& played = voice.resampled.empty() ? *voice.samples : voice.resampled;
        // Mix_QuickLoad_RAW copies nothing: the chunk points at these samples, so the voice has to
        // hold them for as long as the chunk lives. Moving the voice into the map keeps the
        // address valid, because a moved vector hands over its buffer.
        voice.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(played.data())),
                                        static_cast<Uint32>(played.size() * sizeof(std::int16_t)));
        if (!voice.chunk) {
            Debug::LogError(std::string("Cannot play a sound: ") + Mix_GetError());
            return 0;
        }
        voice.channel = FreeChannel();
        // A channel keeps the volume of its last voice, so it is set anew, and before playing, so
        // that the first block mixed already has it.
        Mix_Volume(voice.channel, MixerVolume(request.volume));
        const int loops = request.loop ? -1 : 0;
        const int started = request.fadeInSeconds > 0 ? Mix_FadeInChannel(voice.channel, voice.chunk, loops,
                                                                          Milliseconds(request.fadeInSeconds))
                                                      : Mix_PlayChannel(voice.channel, voice.chunk, loops);
        if (started < 0) {
            Debug::LogError(std::string("Cannot play a sound: ") + Mix_GetError());
            Mix_FreeChunk(voice.chunk);
            return 0;
        }
        voices.emplace(++lastVoice, std::move(voice));
        return lastVoice;
    }

    void SetVolume(std::int64_t number, float volume) override {
        if (const auto found = voices.find(number); found != voices.end())
            Mix_Volume(found->second.channel, MixerVolume(volume));
    }

    void Stop(std::int64_t number, float fadeOutSeconds) override {
        const auto found = voices.find(number);
        if (found == voices.end()) return;
        // A fading voice keeps its entry, as the mixer still reads its chunk; a later Start reaps
        // it. Without a fade, or when the sound is already over, channel and chunk are given back
        // at once.
        if (fadeOutSeconds > 0 && Mix_Playing(found->second.channel)) {
            Mix_FadeOutChannel(found->second.channel, Milliseconds(fadeOutSeconds));
            return;
        }
        Mix_HaltChannel(found->second.channel);
        Mix_FreeChunk(found->second.chunk);
        voices.erase(found);
    }

    bool IsPlaying(std::int64_t number) override {
        const auto found = voices.find(number);
        return found != voices.end() && Mix_Playing(found->second.channel) != 0;
    }

    std::int64_t MixedFrames() override { return mixedBytes.load(std::memory_order_acquire) / bytesPerFrame; }

private:
    struct Voice {
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        std::vector<std::int16_t> resampled;
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
    };

    // Runs on the audio thread while MixedFrames reads from the game's side, hence the atomic. The
    // mixer calls it for silent blocks too, so the count goes on without voices.
    static void CountMixed(void* counter, Uint8*, int length) {
        static_cast<std::atomic<std::int64_t>*>(counter)->fetch_add(length, std::memory_order_acq_rel);
    }

    // Finished voices give their channel and chunk back before a new voice looks for one.
    void Reap() {
        for (auto voice = voices.begin(); voice != voices.end();) {
            if (Mix_Playing(voice->second.channel)) {
                ++voice;
                continue;
            }
            Mix_FreeChunk(voice->second.chunk);
            voice = voices.erase(voice);
        }
    }

    int FreeChannel() {
        std::vector<bool> taken(static_cast<std::size_t>(channelCount), false);
        // A channel counts as taken while a voice in the map names it. With all 16 taken, the
        // count doubles to 32 and channel 16, the first new one, is returned.
        for (const auto& [number, voice] : voices) taken[static_cast<std::size_t>(voice.channel)] = true;
        for (int channel = 0; channel < channelCount; ++channel)
            if (!taken[static_cast<std::size_t>(channel)]) return channel;
        const int free = channelCount;
        channelCount = Mix_AllocateChannels(channelCount * 2);
        return free;
    }

    std::map<std::int64_t, Voice> voices;
    std::int64_t lastVoice = 0;
    int channelCount = 0;
    std::atomic<std::int64_t> mixedBytes{0};
};

} // namespace

std::unique_ptr<AudioDevice> CreateMixerAudioDevice(const std::string& driver) {
    // SDL picks its driver during initialisation, so the hint has to be set before that.
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio device: ") + SDL_GetError());
        return nullptr;
    }
    // No format changes allowed: SDL converts for the card, so clips stay in the one mixing format.
    if (Mix_OpenAudioDevice(AudioClip::frequency, AUDIO_S16SYS, AudioClip::channels, chunkFrames, nullptr, 0) != 0) {
        Debug::LogWarning(std::string("No audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        return nullptr;
    }
    return std::make_unique<MixerAudioDevice>();
}

} // namespace Engine
