#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// One request and one answer over UDP: the host name is resolved, the first address is used.
class UdpExchange {
public:
    /// Sends the request to host:port and returns what arrives (at most maximumReply bytes). Throws
    /// std::runtime_error when the name cannot be resolved, the socket fails or no answer comes within
    /// the time-out. Blocks the calling thread: call it from a worker.
    static std::vector<std::uint8_t> Send(const std::string& host, std::uint16_t port,
                                          std::span<const std::uint8_t> request, std::size_t maximumReply,
                                          std::chrono::milliseconds timeout);
};

} // namespace Engine
