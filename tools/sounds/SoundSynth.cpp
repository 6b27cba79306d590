/*
 * Synthesizes short interface sounds and a music loop from sine tones and filtered noise, and
 * saves them as 16-bit stereo WAV files. Synthesize picks a recipe by name; the recipe sizes a
 * buffer, mixes its layers into it through Add and finishes with Normalize. Normalize has to come
 * last, as it scales whatever is mixed so far, and the gains inside a recipe therefore only set
 * the balance between layers. WriteWav leaves the buffer unchanged.
 */
#include "tools/sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace SoundTools {
namespace {

constexpr double pi2 = 2 * std::numbers::pi;

/// A fixed noise source, so every build writes the same bytes.
class Noise {
public:
    // The multiplication wraps at 64 bits, which is well defined for unsigned numbers. The top 53
    // bits, as many as a double holds exactly, are scaled to the range from -1 up to, but not
    // including, 1.
    double Next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53) * 2 - 1;
    }

private:
    std::uint64_t state = 0x5eed;
};

// Note 69 is 440 Hz and 12 notes double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::size_t Frame(double seconds) { return static_cast<std::size_t>(std::llround(seconds * SoundBuffer::rate)); }

/// A short attack, then an exponential fall to silence by the end.
double Envelope(double t, double attack, double length, double sharpness) {
    // With an attack of 0 this branch is never taken for t = 0 or later, so nothing is divided by
    // zero.
    if (t < attack) return t / attack;
    const double fall = (t - attack) / std::max(1e-6, length - attack);
    // The exponential alone would stop at exp(-5), about 0.007, for a sharpness of 5 and could
    // click; the linear factor brings it to exactly 0. Halfway down, the level is exp(-2.5) * 0.5,
    // about 0.04.
    return std::exp(-sharpness * fall) * std::max(0.0, 1 - fall);
}

/// A bell-like tone: a sine and two soft partials under a falling envelope, with the pitch gliding
/// from the start to the end frequency.
void Tone(SoundBuffer& out, double start, double length, double from, double to, double gain, double pan,
          double sharpness = 5, double attack = 0.004, bool wrap = false) {
    double phase = 0;
    const std::size_t count = Frame(length);
    for (std::size_t index = 0; index < count; ++index) {
        const double t = static_cast<double>(index) / SoundBuffer::rate;
        const double frequency = from + (to - from) * (t / length);
        // The phase is summed step by step because the frequency changes; computing it from t and
        // the current frequency would bend the glide.
        phase += pi2 * frequency / SoundBuffer::rate;
        const double value = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        out.Add(Frame(start) + index, gain * Envelope(t, attack, length, sharpness) * value, pan, wrap);
    }
}

/// Noise through a one-pole low-pass whose cut-off moves from one value to another (a whoosh).
void Whoosh(SoundBuffer& out, double start, double length, double fromCut, double toCut, double gain) {
    Noise noise;
    double low = 0;
    const std::size_t count = Frame(length);
    for (std::size_t index = 0; index < count; ++index) {
        const double t = static_cast<double>(index) / SoundBuffer::rate;
        const double cut = fromCut + (toCut - fromCut) * (t / length);
        // Turns the cut-off into a step between 0 and 1: a higher cut-off follows the noise more
        // closely and sounds brighter.
        const double alpha = 1 - std::exp(-pi2 * cut / SoundBuffer::rate);
        low += alpha * (noise.Next() - low);
        // The squared sine starts and ends at zero, so a whoosh needs no separate envelope. The
        // pan swings right in the first half and left in the second.
        const double shape = std::sin(std::numbers::pi * t / length);
        out.Add(Frame(start) + index, gain * shape * shape * low, std::sin(pi2 * t / length) * 0.4);
    }
}

SoundBuffer Click() {
    // The buffer is a little longer than its longest layer, here 0.06 against 0.05 seconds. When a
    // layer is lengthened, the buffer must grow too, or Add cuts off the end.
    SoundBuffer out(0.06);
    Tone(out, 0, 0.05, 2400, 1800, 0.8, 0, 9, 0.001);
    Tone(out, 0, 0.03, 5200, 4800, 0.25, 0, 12, 0.0005);
    out.Normalize(0.7);
    return out;
}

SoundBuffer Press() {
    SoundBuffer out(0.08);
    Tone(out, 0, 0.07, 900, 600, 0.9, 0, 7, 0.002);
    Whoosh(out, 0, 0.02, 6000, 2000, 0.3);
    out.Normalize(0.6);
    return out;
}

SoundBuffer Swap() {
    SoundBuffer out(0.22);
    Whoosh(out, 0, 0.2, 600, 3500, 0.8);
    Tone(out, 0.02, 0.18, 420, 840, 0.35, 0, 4, 0.02);
    out.Normalize(0.6);
    return out;
}

SoundBuffer Match() {
    SoundBuffer out(0.6);
    const int chord[] = {84, 88, 91, 96};
    for (int index = 0; index < 4; ++index) {
        const double frequency = NoteFrequency(chord[index]);
        // The notes start 35 ms apart, and each is shortened by its delay so that all end together
        // at 0.5 seconds: the last starts at 0.105 and lasts 0.395.
        Tone(out, 0.035 * index, 0.5 - 0.035 * index, frequency, frequency, 0.5, -0.3 + 0.2 * index, 4);
    }
    out.Normalize(0.75);
    return out;
}

SoundBuffer Fail() {
    SoundBuffer out(0.8);
    const int notes[] = {67, 62, 58};
    for (int index = 0; index < 3; ++index) {
        const double frequency = NoteFrequency(notes[index]);
        // The first two notes overlap the next by 0.04 seconds. The last starts at 0.36 and lasts
        // 0.44, which fills the 0.8 second buffer exactly.
        Tone(out, 0.18 * index, index == 2 ? 0.44 : 0.22, frequency, frequency * 0.985, 0.6, 0, 3, 0.01);
    }
    out.Normalize(0.65);
    return out;
}

SoundBuffer Show() {
    SoundBuffer out(0.25);
    Whoosh(out, 0, 0.22, 400, 2600, 0.7);
    Tone(out, 0.08, 0.16, NoteFrequency(79), NoteFrequency(84), 0.25, 0.2, 5);
    out.Normalize(0.45);
    return out;
}

SoundBuffer Hide() {
    SoundBuffer out(0.22);
    // The cut-off falls here, where Show lets it rise, so the two sound like opposites.
    Whoosh(out, 0, 0.2, 2400, 300, 0.7);
    out.Normalize(0.4);
    return out;
}

/// Eight bars of a gentle loop in C major (I - vi - IV - V, twice): a soft bass, a pad and a plucked
/// arpeggio. Note tails that pass the end sound again at the start, so the loop has no seam.
SoundBuffer Music() {
    constexpr double beat = 60.0 / 104;
    constexpr int bars = 8;
    // The length must be a whole number of bars for the loop to close: 32 beats of about 0.577
    // seconds, some 18.5 seconds.
    SoundBuffer out(bars * 4 * beat);
    const int roots[] = {48, 45, 41, 43};
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int arpeggio[] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < bars; ++bar) {
        const int step = bar % 4;
        const double barStart = bar * 4 * beat;
        const double bass = NoteFrequency(roots[step] - 12);
        Tone(out, barStart, 1.8 * beat, bass, bass, 0.5, 0, 2, 0.01, true);
        Tone(out, barStart + 2 * beat, 1.8 * beat, bass, bass, 0.4, 0, 2, 0.01, true);
        for (int voice = 0; voice < 3; ++voice) {
            const double frequency = NoteFrequency(chords[step][voice]);
            // The slow attack of 0.25 seconds lets the chord swell in, and the three voices sit
            // left, centre and right.
            Tone(out, barStart, 4 * beat, frequency, frequency, 0.12, -0.5 + 0.5 * voice, 1.2, 0.25, true);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            // One octave above the pad, and one more on the last note of each bar in the second
            // half: bar 4, eighth 7 gives 67 + 12 + 12 = 91.
            const int note = chords[step][arpeggio[eighth]] + 12 + (bar >= 4 && eighth == 7 ? 12 : 0);
            const double frequency = NoteFrequency(note);
            // Each note lasts 0.9 beat but the next starts after half a beat, so they ring into
            // each other. The last one in the loop runs 0.4 beat past the end and wraps to the
            // start.
            Tone(out, barStart + eighth * beat / 2, beat * 0.9, frequency, frequency, 0.22,
                 eighth % 2 == 0 ? -0.35 : 0.35, 6, 0.003, true);
        }
    }
    out.Normalize(0.6);
    return out;
}

// Writes the low byte first whatever the machine's own byte order: 0x1234 in two bytes becomes 34
// 12.
void PutLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) file.put(static_cast<char>((value >> (8 * index)) & 0xff));
}

} // namespace

SoundBuffer::SoundBuffer(double seconds) : left(Frame(seconds), 0.0), right(Frame(seconds), 0.0) {}

void SoundBuffer::Add(std::size_t frame, double value, double pan, bool wrap) {
    // Also keeps the remainder below from dividing by zero when wrap is set.
    if (left.empty()) return;
    if (frame >= left.size()) {
        if (!wrap) return;
        frame %= left.size();
    }
    // Mixes by adding, with the power shared between the sides: pan 0 gives each about 0.707 of
    // the value, pan 1 gives all to the right. Pan must stay within -1 to 1, or a square root gets
    // a negative number.
    left[frame] += value * std::sqrt(0.5 * (1 - pan));
    right[frame] += value * std::sqrt(0.5 * (1 + pan));
}

void SoundBuffer::Normalize(double peak) {
    double loudest = 0;
    for (std::size_t index = 0; index < left.size(); ++index)
        loudest = std::max({loudest, std::fabs(left[index]), std::fabs(right[index])});
    // A silent buffer stays as it is; the scale would otherwise divide by zero.
    if (loudest <= 0) return;
    // One factor for both channels keeps the panning. A loudest sample of 1.4 and a peak of 0.7
    // give 0.5.
    const double scale = peak / loudest;
    for (std::size_t index = 0; index < left.size(); ++index) {
        left[index] *= scale;
        right[index] *= scale;
    }
}

bool SoundBuffer::WriteWav(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    // Four bytes per frame: two channels of two bytes.
    const auto dataBytes = static_cast<std::uint32_t>(left.size() * 4);
    file.write("RIFF", 4);
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // chunk's header, then the samples.
    PutLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    // The format chunk: its 16-byte length, 1 for plain PCM, 2 channels, the rate, bytes per
    // second, bytes per frame and bits per sample.
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, 1, 2);
    PutLittleEndian(file, 2, 2);
    PutLittleEndian(file, rate, 4);
    PutLittleEndian(file, rate * 4, 4);
    PutLittleEndian(file, 4, 2);
    PutLittleEndian(file, 16, 2);
    file.write("data", 4);
    PutLittleEndian(file, dataBytes, 4);
    for (std::size_t index = 0; index < left.size(); ++index)
        for (const double sample : {left[index], right[index]}) {
            // Clamping first keeps a sample beyond full scale from overflowing 16 bits; 1 becomes
            // 32767 and -1 becomes -32767.
            const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
            PutLittleEndian(file, static_cast<std::uint16_t>(value), 2);
        }
    return static_cast<bool>(file);
}

// Each name here needs a matching branch in Synthesize, otherwise its sound comes out empty.
std::vector<std::string> SoundNames() { return {"click", "press", "swap", "match", "fail", "show", "hide", "music"}; }

SoundBuffer Synthesize(const std::string& name) {
    if (name == "click") return Click();
    if (name == "press") return Press();
    if (name == "swap") return Swap();
    if (name == "match") return Match();
    if (name == "fail") return Fail();
    if (name == "show") return Show();
    if (name == "hide") return Hide();
    if (name == "music") return Music();
    // An unknown name gives a buffer without frames instead of an error, so callers have to check
    // for that themselves.
    return SoundBuffer(0);
}

} // namespace SoundTools
