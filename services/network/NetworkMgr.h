#pragma once

#include "engine/net/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class HttpRequest;
}

namespace KMatchThree::Services {

class PlayLogData;
class RewardLogData;

/// The callback of a request: the deciphered reply JSON and true, or the empty text and false.
using OnServerReturn = std::function<void(const std::string& wwwdata, bool bSucc)>;

/// One request in flight.
struct PacketItem {
    /// The server port (every packet is below 1200, so always 18201).
    std::int32_t port_number = 18201;
    /// The packet number, the request's path.
    std::int32_t packet_number = 0;
    /// Integer parameters.
    std::int32_t param1 = 0, param2 = 0;
    /// An integer array (no packet reads it).
    std::vector<std::int32_t> params_arr;
    /// Text parameters.
    std::string str_param1, str_param2;
    /// Float parameters (no packet reads them).
    float float_param1 = 0, float_param2 = 0;
    /// The outcome's receiver; may be empty.
    OnServerReturn onReturn;
    /// Send only while the device is on a local network.
    bool IsOnlyWifi = false;
};

/// The client's settings: where the server is and the body key it shares with the client. Never logged.
struct NetworkSettings {
    /// The game server's base URL (http:// or https://); the packet's port is added when it names none.
    std::string serverUrl = "http://127.0.0.1";
    /// The body key: 32 lower-case letters and digits.
    std::string aes256Key;
    /// How long a request may take.
    long timeoutMilliseconds = 10000;
    /// The settings of this process: the server from KMATCHTHREE_SERVER or --server, the key from the secret settings.
    static NetworkSettings FromEnvironment();
};

/// The game's one client of its game server: one enciphered POST per request, one callback per request.
class NetworkMgr {
public:
    /// The game's id in every envelope.
    static constexpr std::int32_t GameID = 20000;

    /// Makes a manager the live one (replacing any other).
    static std::shared_ptr<NetworkMgr> Create(NetworkSettings settings);
    /// The live manager, or none.
    static std::shared_ptr<NetworkMgr> Instance();
    /// Ends the live manager; its requests in flight end without callbacks.
    static void Destroy();

    /// Starts a packet without parameters.
    void SendData(std::int32_t packetNum, bool bOnlyWifi, OnServerReturn onReturn);
    /// Starts a packet with two integer parameters.
    void SendData(std::int32_t packetNum, std::int32_t param1, std::int32_t param2, bool bOnlyWifi,
                  OnServerReturn onReturn);
    /// Starts a packet with two text parameters.
    void SendData(std::int32_t packetNum, std::string param1, std::string param2, bool bOnlyWifi,
                  OnServerReturn onReturn);
    /// Starts a packet carrying an integer array.
    void SendData(std::int32_t packetNum, std::vector<std::int32_t> params, bool bOnlyWifi, OnServerReturn onReturn);
    /// Starts a packet carrying two integers and two floats.
    void SendData(std::int32_t packetNum, std::int32_t param1, std::int32_t param2, float float1, float float2,
                  bool bOnlyWifi, OnServerReturn onReturn);

    /// The request JSON of the item's packet; empty for a packet number without a record.
    std::string makePacketData(const PacketItem& item);
    /// The envelope members every request carries, as of now.
    std::vector<std::pair<std::string, Engine::JsonField>> Header() const;

    /// Internet through carrier data or a local network.
    static bool IsReachability();
    /// Internet through a local network only.
    static bool IsWifiReachability();
    /// Whole milliseconds since 1970-01-01 00:00 UTC by the wall clock.
    static std::int64_t UtcNowMilliseconds();
    /// The "gamever" of a version name: its digits without the dots as a decimal int32; 0 (logged) when the
    /// name holds anything else or the number does not fit.
    static std::int32_t GameVersion(const std::string& versionName);
    /// Whether the request and reply bodies are logged too (with the save payloads elided); off by default.
    static void SetLogBodies(bool enabled);

    /// Opens the play log of a level run (replacing any pending one) and sends 1102. The chosen pre-level boosters
    /// are the item ids picked for this run.
    void StartLevel(std::int32_t levelNum, std::int32_t difficulty,
                    const std::vector<std::string>& chosenBoosters = {});
    /// Closes the pending play log with the outcome and sends it as 1103; nothing without a pending log.
    void SendPlayLog(std::int32_t result, std::int32_t score, std::int32_t stars);
    /// Opens the reward log of a reward index (replacing any pending one) with the player's holdings now.
    std::shared_ptr<RewardLogData> OpenRewardLog(std::int32_t rewardIndex);
    /// Sends the pending reward log as 1104; nothing without a pending log.
    void SendRewardLog();
    /// The reply handler that adopts a user id the server names.
    void OnReturnUserID(const std::string& wwwData, bool bSucc);
    /// Uploads the whole save as 1106, Wi-Fi-only when asked.
    void SendSave(bool bOnlyWifi);
    /// Asks for this device's cloud save (1107).
    void SendLoad(OnServerReturn onReturn);
    /// Asks for the weekly contest's state (1112) for the caller's own handler.
    void SendCheckRanking(OnServerReturn onReturn);
    /// A ready-made 1107 handler: a reply with "ret" 1 replaces the save store's data by the downloaded save.
    /// Returns whether it did; on any fault the local save stays as it is.
    static bool OnRetLoad(const std::string& wwwData, bool bSucc);

    /// The pending play log, or none.
    std::shared_ptr<PlayLogData> PlayLog;
    /// The pending reward log, or none.
    std::shared_ptr<RewardLogData> RewardLog;
    /// The player's id on the server; "-1" until the server names one.
    std::string userID = "-1";
    /// The social identity of every envelope; nothing in the game changes it.
    std::string socialID = "-1";
    std::int32_t socialType = -1;
    std::string socialIdx = "-1";
    /// The version name the envelope's "gamever" is made of.
    std::string versionName;

    /// Requests still waiting for their reply.
    std::size_t InFlight() const { return flights.size(); }

private:
    struct Flight {
        PacketItem item;
        std::shared_ptr<Engine::HttpRequest> request;
    };

    explicit NetworkMgr(NetworkSettings settings);
    void SendPacket(PacketItem item);
    void Finish(Flight& flight);
    void Step();
    static void SendFail(const PacketItem& item);
    static void Call(const PacketItem& item, const std::string& text, bool succeeded);
    std::string Url(const PacketItem& item) const;

    NetworkSettings settings;
    std::vector<Flight> flights;
};

} // namespace KMatchThree::Services
