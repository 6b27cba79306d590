/*
 * Decodes WAV files through SDL into 16-bit stereo at the engine's rate and wraps the samples in
 * clips. Load and AudioClipRequest::Get share one decoder and differ in how they report failure:
 * Load logs it and returns null, Get stores an outcome and a text in the request. The samples sit
 * in a shared constant buffer, separate from the clip that names them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/Debug.h"

#include <SDL.h>

#include <cstring>
#include <system_error>

namespace Engine {
namespace {

// An empty error text means success, even when there are no samples; callers test the text and not
// the count.
struct Decoded {
    std::vector<std::int16_t> samples;
    std::string error;
};

// SDL decodes any WAV encoding it knows and converts it to the one mixing format, so backends never
// resample or remix at play time.
Decoded DecodeWav(const std::filesystem::path& path) {
    Decoded result;
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &wavFormat, &buffer, &length)) {
        result.error = SDL_GetError();
        return result;
    }
    SDL_AudioCVT convert;
    const int built =
        SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, static_cast<int>(wavFormat.freq),
                          AUDIO_S16SYS, AudioClip::channels, AudioClip::frequency);
    // SDL answers below 0 for a conversion it cannot do, 0 when the data already has the right
    // format, and 1 when it must be converted.
    if (built < 0) {
        result.error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return result;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size. 8-bit
    // mono at the same rate grows fourfold as 16-bit stereo: 1000 bytes become 4000.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(convert.len_mult > 0 ? convert.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    // SDL's buffer is released as soon as it is copied, so the returns below have nothing left to
    // free.
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&convert) != 0) {
        result.error = SDL_GetError();
        return result;
    }
    // len_cvt is filled in by the conversion only; without one, the loaded length counts.
    const std::size_t bytes = built > 0 ? static_cast<std::size_t>(convert.len_cvt) : length;
    result.samples.resize(bytes / sizeof(std::int16_t));
    std::memcpy(result.samples.data(), work.data(), result.samples.size() * sizeof(std::int16_t));
    // A trailing odd sample would split a stereo frame.
    if (result.samples.size() % AudioClip::channels != 0) result.samples.pop_back();
    return result;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples) : clipName(std::move(name)) {
    // Keeps the data in whole frames: 5 samples become 4, which is 2 frames.
    if (samples.size() % channels != 0) samples.pop_back();
    data = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    // A destroyed clip has no buffer, so this shared empty vector gives the returned reference
    // something to refer to.
    static const std::vector<std::int16_t> none;
    return data ? *data : none;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<std::int16_t> samples) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    Decoded decoded = DecodeWav(path);
    if (!decoded.error.empty()) {
        Debug::LogError("Cannot read the sound " + path.string() + ": " + decoded.error);
        return nullptr;
    }
    return Create(path.stem().string(), std::move(decoded.samples));
}

void AudioClip::Destroy(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    clip->destroyed = true;
    // Only the clip's own share is dropped; the memory is freed when the last voice or other
    // holder lets go of the buffer.
    clip->data.reset();
}

// Reads and decodes inside the call, so the request is already done when the caller receives it. A
// missing path or a folder gives ConnectionError, and a file SDL cannot decode gives
// DataProcessingError.
std::shared_ptr<AudioClipRequest> AudioClipRequest::Get(const std::filesystem::path& path) {
    auto request = std::make_shared<AudioClipRequest>();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        request->outcome = Result::ConnectionError;
        request->errorText = "Cannot open " + path.string();
    } else {
        Decoded decoded = DecodeWav(path);
        if (decoded.error.empty()) {
            request->outcome = Result::Success;
            request->decoded = AudioClip::Create(path.stem().string(), std::move(decoded.samples));
        } else {
            request->outcome = Result::DataProcessingError;
            request->errorText = decoded.error;
        }
    }
    // Marked done last, once the outcome and the clip or error text are in place.
    request->MarkDone();
    return request;
}

const char* AudioClipRequest::ResultName(Result result) {
    switch (result) {
    case Result::InProgress:
        return "InProgress";
    case Result::Success:
        return "Success";
    case Result::ConnectionError:
        return "ConnectionError";
    case Result::ProtocolError:
        return "ProtocolError";
    case Result::DataProcessingError:
        return "DataProcessingError";
    }
    // Reached only by a number outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

} // namespace Engine
