#pragma once

#include "engine/audio/Audio.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace AudioTesting {

/// SDL's disk audio driver: the mixer writes what it would play to a raw file, at the pace of a
/// real sound card (signed 16-bit stereo at the mixing rate).
class DiskAudio {
public:
    explicit DiskAudio(const std::string& name)
        : file(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".raw")) {
        std::filesystem::remove(file);
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        // Without a delay of its own the driver writes at the pace of a real sound card.
        ::unsetenv("SDL_DISKAUDIODELAY");
        Engine::Audio::Open({Engine::Audio::Backend::Mixer, "disk"});
    }
    ~DiskAudio() {
        Engine::Audio::Close();
        std::filesystem::remove(file);
    }
    /// True when the mixer really opened on the disk driver.
    bool opened() const { return Engine::Audio::backend() == Engine::Audio::Backend::Mixer; }
    /// Closes the output and reads back the samples it wrote.
    std::vector<std::int16_t> Written() {
        Engine::Audio::Close();
        std::ifstream stream(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        for (std::size_t index = 0; index < samples.size(); ++index)
            samples[index] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * index]) |
                                                       (static_cast<std::uint8_t>(bytes[2 * index + 1]) << 8));
        return samples;
    }
    /// The loudest sample of the stereo frames [first, last) (clipped to what was written).
    static int Peak(const std::vector<std::int16_t>& samples, std::int64_t first, std::int64_t last) {
        int peak = 0;
        const auto frames = static_cast<std::int64_t>(samples.size() / 2);
        for (std::int64_t frame = std::max<std::int64_t>(0, first); frame < std::min(last, frames); ++frame)
            for (int channel = 0; channel < 2; ++channel)
                peak =
                    std::max(peak, std::abs(static_cast<int>(samples[static_cast<std::size_t>(frame * 2 + channel)])));
        return peak;
    }

private:
    std::filesystem::path file;
};

} // namespace AudioTesting
