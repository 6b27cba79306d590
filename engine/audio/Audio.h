#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
struct VoiceRequest;

/// The audio output of the run: one backend, opened once and kept until the end of the run (closing
/// the window does not take it down). Headless runs use the silent backend, which keeps every
/// voice's timing; a window uses SDL2_mixer. Every request is also recorded, so tests and headless
/// runs can see what would have been heard.
class Audio {
public:
    /// The backends.
    enum class Backend : std::int32_t { Silent = 0, Mixer = 1 };

    /// How to open the output.
    struct Options {
        Backend backend = Backend::Silent;
        /// The SDL audio driver for the mixer ("disk" writes the output to a file); empty: SDL's choice.
        std::string driver;
    };

    /// One recorded request.
    struct Event {
        enum class Kind : std::int32_t { Play = 0, Stop = 1, Volume = 2 };
        Kind kind = Kind::Play;
        std::int64_t voice = 0;
        std::string clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        std::int64_t frame = 0;
    };

    /// Opens the output, closing an earlier one; a mixer that cannot open falls back to silent with
    /// a warning.
    static void Open(const Options& options);
    /// The backend in use (silent until opened).
    static Backend backend();
    /// Closes the output; the next request opens the silent backend.
    static void Close();

    /// Starts a voice; 0 when nothing could be played.
    static std::int64_t Start(const std::string& clipName, const VoiceRequest& request);
    /// Changes a voice's volume.
    static void SetVolume(std::int64_t voice, float volume);
    /// Stops a voice, at once or fading out.
    static void Stop(std::int64_t voice, float fadeOutSeconds = 0);
    /// Scales every voice, those playing and those to come (a full-screen advert mutes the game); 1 at start.
    static void SetMasterVolume(float volume);
    /// The scale of every voice.
    static float MasterVolume();
    /// True while the voice sounds.
    static bool IsPlaying(std::int64_t voice);
    /// Stereo frames mixed since the output opened: where in the output stream "now" is.
    static std::int64_t MixedFrames();

    /// The requests since the last ClearEvents (the newest few thousand).
    static const std::vector<Event>& Events();
    /// Forgets the recorded requests.
    static void ClearEvents();
};

} // namespace Engine
