#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace Korvane::Utilities {

/// The deterministic seeded generator: the minimal-standard multiplicative congruential stream
/// (multiplier 16807, modulus 2^31 - 1) plus stateless draws keyed by a text, which depend only on
/// the seed and the key. Its integer steps, float conversions and float operation order are fixed,
/// so a level's seed gives the same board everywhere. Not for use from two threads at once.
class KRandom {
public:
    /// A text key, or none. The empty text is a key like any other; none means a stream draw.
    using Key = std::optional<std::string_view>;

    /// The modulus 2^31 - 1.
    static constexpr std::int64_t m = 2147483647;
    /// The multiplier.
    static constexpr std::int64_t a = 16807;

    /// The application-wide generator, seeded from the clock at its first use.
    static const std::shared_ptr<KRandom>& main();
    /// The generator of what is only shown or heard (particles, blinks, flights, sound pitches),
    /// seeded from the clock at its first use. No rule draws from it: a simulation that shows
    /// nothing leaves the main generator where one that shows everything leaves it.
    static const std::shared_ptr<KRandom>& display();

    /// A generator with the given seed (0 becomes 1) and stream state.
    KRandom(std::int64_t seed, std::int64_t last);
    /// A generator with the given seed (0 becomes 1) whose stream starts at the argument itself.
    explicit KRandom(std::int64_t seed);
    /// A generator seeded from the local clock in 100-nanosecond ticks.
    KRandom();

    /// The fixed seed used by keyed draws.
    std::int64_t seed() const { return seed_; }
    /// The state of the stream.
    std::int64_t last() const { return last_; }
    /// Sets the state of the stream.
    void last(std::int64_t value) { last_ = value; }

    /// Advances the stream and gives its new state.
    std::int64_t Next();
    /// A stream draw without a key; with one, the keyed draw, leaving the stream alone.
    std::int64_t Next(Key key);
    /// The stream step applied to k; the stream is left alone.
    static std::int64_t GetNext(std::int64_t k);
    /// The key's checksum.
    static std::int64_t GetCode(std::string_view key);
    /// A float in [0, 1].
    float Value(Key key = std::nullopt);
    /// 1 when Value is above 0.5, otherwise -1.
    std::int32_t Sign(Key key = std::nullopt);
    /// A float between min and max (exchanged first when reversed).
    float Range(float min, float max, Key key = std::nullopt);
    /// An integer from min to max inclusive (exchanged first when reversed).
    std::int32_t Range(std::int32_t min, std::int32_t max, Key key = std::nullopt);
    /// One draw, to seed another generator with.
    std::int64_t Seed(Key key = std::nullopt) { return Next(key); }
    /// A new generator whose seed and stream start are one draw of this one (seed 1 for a draw of 0).
    std::shared_ptr<KRandom> NewRandom(Key key = std::nullopt);
    /// One of the values, drawn uniformly from the stream; the default value for none.
    template <class T> T ValueRange(std::span<const T> values) {
        if (values.empty()) return T{};
        return values[static_cast<std::size_t>(Range(0, static_cast<std::int32_t>(values.size()) - 1))];
    }

private:
    std::int64_t Keyed(std::string_view key) const;

    std::int64_t seed_;
    std::int64_t last_;
    bool reportedZeroState = false;
};

} // namespace Korvane::Utilities
