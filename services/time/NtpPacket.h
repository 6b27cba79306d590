#pragma once

#include "framework/serialization/text/DateTime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Korvane::Services {

/// The NTP client request and the reading of a server's reply (RFC 5905 timestamps).
class NtpPacket {
public:
    /// The packet size of both request and reply.
    static constexpr std::size_t size = 48;

    /// A client request: leap indicator 0, version 3, mode 3; every other byte 0.
    static std::array<std::uint8_t, size> Request();
    /// The server's transmit time as UTC; none unless the reply is 48 bytes from a server (mode 4) that
    /// is synchronised (stratum not 0) and carries a transmit time. Timestamps whose top bit is clear
    /// belong to the era that starts in February 2036.
    static std::optional<DateTime> ReadTransmitTime(std::span<const std::uint8_t> reply);
};

} // namespace Korvane::Services
