/*
 * Sends one datagram and waits for one answer on a socket made for that call alone. The steps run
 * in a fixed order: resolve, open, set the time-out, connect, send, receive. A failure at any step
 * throws, and the two small owner types release the socket and the address list on the way out.
 */
#include "engine/network/UdpExchange.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace Engine {
namespace {

/// Closes the socket on every way out.
struct SocketHandle {
    int descriptor = -1;
    ~SocketHandle() {
        if (descriptor >= 0) ::close(descriptor);
    }
};

// Owns the list from getaddrinfo. The chosen address points into it, so it must outlive the
// connect call.
struct AddressList {
    addrinfo* first = nullptr;
    ~AddressList() {
        if (first) ::freeaddrinfo(first);
    }
};

// Reads errno, so it must be called before anything else can overwrite the failed call's value.
std::runtime_error SystemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

std::vector<std::uint8_t> UdpExchange::Send(const std::string& host, std::uint16_t port,
                                            std::span<const std::uint8_t> request, std::size_t maximumReply,
                                            std::chrono::milliseconds timeout) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    AddressList addresses;
    const std::string service = std::to_string(port);
    // getaddrinfo returns its own error codes, which gai_strerror explains, rather than relying on
    // errno.
    if (const int failed = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &addresses.first); failed != 0)
        throw std::runtime_error("Cannot resolve '" + host + "': " + ::gai_strerror(failed));
    if (!addresses.first) throw std::runtime_error("Cannot resolve '" + host + "'");

    const addrinfo& address = *addresses.first;
    SocketHandle socket{::socket(address.ai_family, address.ai_socktype, address.ai_protocol)};
    if (socket.descriptor < 0) throw SystemError("socket");
    timeval wait{};
    // Split into whole seconds and microseconds: 1500 ms becomes 1 s and 500000 us.
    wait.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    wait.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    if (::setsockopt(socket.descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) != 0)
        throw SystemError("setsockopt");
    // On UDP this sends nothing; it fixes the peer, so recv accepts datagrams from that address
    // only.
    if (::connect(socket.descriptor, address.ai_addr, address.ai_addrlen) != 0) throw SystemError("connect");
    if (::send(socket.descriptor, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size()))
        throw SystemError("send");

    // A datagram longer than this buffer is cut to fit and its remainder is lost.
    std::vector<std::uint8_t> reply(maximumReply);
    ssize_t received = -1;
    do {
        // A signal can interrupt the wait without any answer or time-out, so the call is simply
        // repeated.
        received = ::recv(socket.descriptor, reply.data(), reply.size(), 0);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        // This is how an expired SO_RCVTIMEO shows itself.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            throw std::runtime_error("No answer from '" + host + "' within " + std::to_string(timeout.count()) + " ms");
        throw SystemError("recv");
    }
    // An empty datagram is a valid answer and gives an empty vector.
    reply.resize(static_cast<std::size_t>(received));
    return reply;
}

} // namespace Engine
