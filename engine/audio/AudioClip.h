#pragma once

#include "engine/platform/AsyncOperation.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Decoded sound: interleaved signed 16-bit stereo frames at the engine's one mixing rate, so every
/// backend can play it as it stands.
class AudioClip {
public:
    /// The mixing rate of every clip, in frames per second.
    static constexpr int frequency = 44100;
    /// The channels of every clip (left, right).
    static constexpr int channels = 2;

    /// A clip made from interleaved stereo samples at the mixing rate.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<std::int16_t> samples);
    /// Decodes a WAV file into the mixing format; none, with an engine error, when it cannot.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);

    /// The clip's name (its file name without folder for loaded clips).
    const std::string& name() const { return clipName; }
    /// The interleaved samples (none once destroyed).
    const std::vector<std::int16_t>& samples() const;
    /// The samples as a shared buffer: a voice that holds it keeps playing after the clip is destroyed.
    const std::shared_ptr<const std::vector<std::int16_t>>& buffer() const { return data; }
    /// Number of stereo frames.
    std::size_t frameCount() const { return samples().size() / channels; }
    /// Length in seconds at pitch 1.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(frequency); }
    /// True until the clip is destroyed.
    bool IsAlive() const { return !destroyed; }
    /// Frees the samples; holders see IsAlive false and backends stop using it.
    static void Destroy(const std::shared_ptr<AudioClip>& clip);

    /// Private to Create and Load; public only so make_shared can reach it.
    AudioClip(std::string name, std::vector<std::int16_t> samples);

private:
    std::string clipName;
    std::shared_ptr<const std::vector<std::int16_t>> data;
    bool destroyed = false;
};

/// An asynchronous request for a clip file: done once the file was read, with the clip or the
/// reason it gave none.
class AudioClipRequest final : public AsyncOperation {
public:
    /// Why a request gave no clip.
    enum class Result : std::int32_t {
        InProgress = 0,
        Success = 1,
        ConnectionError = 2,
        ProtocolError = 3,
        DataProcessingError = 4
    };

    /// Starts reading the file; the request finishes before the caller's next frame.
    static std::shared_ptr<AudioClipRequest> Get(const std::filesystem::path& path);
    /// The outcome.
    Result result() const { return outcome; }
    /// The error text when the outcome is not Success.
    const std::string& error() const { return errorText; }
    /// The decoded clip, or none.
    const std::shared_ptr<AudioClip>& clip() const { return decoded; }
    /// The outcome's name ("ConnectionError", ...).
    static const char* ResultName(Result result);

private:
    Result outcome = Result::InProgress;
    std::string errorText;
    std::shared_ptr<AudioClip> decoded;
};

} // namespace Engine
