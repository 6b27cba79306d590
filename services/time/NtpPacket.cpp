/*
 * Builds the 48-byte NTP request and turns a reply into a UTC DateTime, refusing replies that fail
 * its checks.
 */
#include "services/time/NtpPacket.h"

namespace Korvane::Services {
namespace {

/// 1900-01-01 00:00:00 in ticks from year 1.
constexpr std::int64_t ntpEpochTicks = 599'266'080'000'000'000;
constexpr std::int64_t ticksPerMillisecond = 10'000;

// Does no bounds check: at + 3 must lie inside bytes, which the size test in ReadTransmitTime
// ensures for offsets 40 and 44.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

} // namespace

std::array<std::uint8_t, NtpPacket::size> NtpPacket::Request() {
    std::array<std::uint8_t, size> request{};
    request[0] = 0x1B;
    return request;
}

std::optional<DateTime> NtpPacket::ReadTransmitTime(std::span<const std::uint8_t> reply) {
    if (reply.size() != size) return std::nullopt;
    if ((reply[0] & 0x07) != 4) return std::nullopt;
    if (reply[1] == 0) return std::nullopt;
    const std::uint32_t seconds = BigEndian(reply, 40);
    const std::uint32_t fraction = BigEndian(reply, 44);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    std::uint64_t fullSeconds = seconds;
    // No server answers with a time before 1968, so a clear top bit means the counter has wrapped.
    if ((seconds & 0x8000'0000u) == 0) fullSeconds += std::uint64_t{1} << 32;
    // The fraction counts 1/2^32 seconds, so 0x80000000 * 1000 >> 32 gives 500 ms. The product
    // needs 64 bits, and anything below a millisecond is dropped.
    const std::uint64_t milliseconds = fullSeconds * 1000 + ((std::uint64_t{fraction} * 1000) >> 32);
    return DateTime{ntpEpochTicks + static_cast<std::int64_t>(milliseconds) * ticksPerMillisecond, DateTimeKind::Utc};
}

} // namespace Korvane::Services
