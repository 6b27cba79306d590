#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace SoundTools {

/// A stereo buffer of float samples at 44100 frames per second, built up by adding voices.
class SoundBuffer {
public:
    static constexpr int rate = 44100;

    /// A silent buffer of that many seconds.
    explicit SoundBuffer(double seconds);
    /// Number of frames.
    std::size_t frames() const { return left.size(); }
    /// Adds a sample to a frame, panned (-1 left, 1 right); frames past the end wrap round when
    /// wrap is set (the tail of a loop's last note sounds at its start), else are dropped.
    void Add(std::size_t frame, double value, double pan, bool wrap = false);
    /// Scales the whole buffer so its loudest sample reaches the peak (0..1).
    void Normalize(double peak);
    /// Writes a 16-bit stereo PCM WAV file; false when it cannot be written.
    bool WriteWav(const std::filesystem::path& path) const;

private:
    std::vector<double> left;
    std::vector<double> right;
};

/// The game's sounds by name ("click", "press", "swap", "match", "fail", "show", "hide", "music").
std::vector<std::string> SoundNames();
/// Synthesises one of them; an unknown name gives an empty buffer.
SoundBuffer Synthesize(const std::string& name);

} // namespace SoundTools
