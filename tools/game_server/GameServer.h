#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace KMatchThree::Tools {

/// A way the server can be told to answer the next request wrongly.
enum class ServerFault {
    None,       ///< the packet's normal reply
    Status500,  ///< HTTP 500, no body
    Status404,  ///< HTTP 404, no body
    TimeOut,    ///< the reply waits longer than the client's time-out
    NotBase64,  ///< a body that is not Base64
    JsonArray,  ///< a well-enciphered JSON array instead of an object
    EmptyBody,  ///< HTTP 200 with an empty body
    RetZero,    ///< the reply with "ret" 0
    ErrorFive,  ///< the reply with "error" 5
    RetAsString ///< the reply with "ret" written as the string "1"
};

/// One request the server received, deciphered.
struct ReceivedPacket {
    /// The packet number of the path.
    int packet = 0;
    /// The deciphered request JSON (empty when it did not decipher).
    std::string json;
};

/// A local game server on loopback that speaks the client's whole wire protocol. It keeps cloud saves
/// per device id as files in its data folder and can be scripted to fail.
class GameServer {
public:
    /// A server with the body key and the folder for saves; nothing listens until Start.
    GameServer(std::string key, std::filesystem::path dataFolder);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Listens on 127.0.0.1 at the port, or at a free port for 0; returns the port, or 0 when it cannot listen.
    int Start(int port);
    /// Serves until Stop (the stand-alone server's main loop); false when it cannot listen.
    bool Run(int port);
    /// Stops listening and waits for the serving thread.
    void Stop();
    /// The port it listens on.
    int Port() const { return port; }
    /// Queues a fault for the next request; faults are used one request each, in order.
    void ScriptFault(ServerFault fault);
    /// How long a TimeOut reply waits before it answers.
    void SetTimeOutDelay(int milliseconds);
    /// Every request received so far, in order of arrival.
    std::vector<ReceivedPacket> Received() const;
    /// The reply JSON of a packet for a request JSON (without faults); "ret" 1 and "error" 0 unless the packet refuses.
    std::string Reply(int packet, const std::string& requestJson);
    /// Reads a fault from its name on the control path ("500", "timeout", ...); false for an unknown name.
    static bool ParseFault(const std::string& name, ServerFault& fault);

private:
    struct Impl;
    std::string key;
    std::filesystem::path dataFolder;
    std::unique_ptr<Impl> impl;
    std::thread thread;
    int port = 0;
    int timeOutDelay = 11000;
    mutable std::mutex mutex;
    std::deque<ServerFault> faults;
    std::vector<ReceivedPacket> received;

    std::string UserIdFor(const std::string& idfa);
    std::filesystem::path SavePath(const std::string& idfa) const;
};

} // namespace KMatchThree::Tools
