/*
 * Binds a UDP socket to a free loopback port and answers from a worker thread until the object is
 * destroyed. A normal answer carries one fixed time; the other kinds are spoiled in one way or
 * left out, so a client can be tested without a network. The worker passes its counts to the test
 * through atomics, as both threads run at once.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ServicesTesting {

/// A UDP server on the loopback that answers NTP requests the way it is told to.
class FakeNtpServer {
public:
    enum class Answer { Good, Short, WrongMode, Silent };

    explicit FakeNtpServer(Answer answer) : answer(answer) {
        descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (descriptor < 0) throw std::runtime_error("socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname then reads back, so several
        // servers can run side by side.
        address.sin_port = 0;
        if (::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("bind");
        socklen_t length = sizeof address;
        ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // 50,000 microseconds: a blocked receive returns after 50 ms, so Serve looks at stop
        // again. Without this the join in the destructor could wait forever.
        timeval wait{0, 50'000};
        ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        // Starts last, since Serve uses the socket at once.
        worker = std::thread([this] { Serve(); });
    }
    ~FakeNtpServer() {
        stop = true;
        // Joined before the close, so the worker never reads from a closed descriptor.
        worker.join();
        ::close(descriptor);
    }
    FakeNtpServer(const FakeNtpServer&) = delete;
    FakeNtpServer& operator=(const FakeNtpServer&) = delete;

    /// "127.0.0.1:<port>".
    std::string URL() const { return "127.0.0.1:" + std::to_string(port); }
    /// Requests received so far.
    int requests() const { return received.load(); }
    /// The first byte of the last request.
    int firstRequestByte() const { return firstByte.load(); }

private:
    void Serve() {
        while (!stop) {
            std::array<std::uint8_t, 64> request{};
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const auto got =
                ::recvfrom(descriptor, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
            // A time-out gives -1 and leads back to the check of stop, without counting as a
            // request.
            if (got <= 0) continue;
            firstByte = request[0];
            ++received;
            if (answer == Answer::Silent) continue;
            // 2024-01-01 00:00:00.500 from a stratum-2 server.
            std::vector<std::uint8_t> reply(48, 0);
            // The low three bits are the mode: 0x1B says 3, a client, and 0x1C says 4, a server.
            reply[0] = answer == Answer::WrongMode ? 0x1B : 0x1C;
            reply[1] = 2;
            const std::array<std::uint8_t, 8> transmit{0xE9, 0x3C, 0x7F, 0x00, 0x80, 0x00, 0x00, 0x00};
            std::copy(transmit.begin(), transmit.end(), reply.begin() + 40);
            if (answer == Answer::Short) reply.resize(47);
            ::sendto(descriptor, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    Answer answer;
    int descriptor = -1;
    std::uint16_t port = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> received{0};
    std::atomic<int> firstByte{0};
    std::thread worker;
};

} // namespace ServicesTesting
