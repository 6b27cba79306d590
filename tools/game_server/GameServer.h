#pragma once

#include "engine/net/Json.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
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

/// The weekly contest the server answers 1108 to 1112 with.
struct RankingBoard {
    /// One leaderboard entry.
    struct Entry {
        std::int32_t rank = 0;
        std::string nickName;
        std::int32_t star = 0;
        std::int32_t score = 0;
    };
    /// One reward row: the ranks and the booster counts hammer, plus, suffle, rocket, bomb, rainbow.
    struct RewardRow {
        std::int32_t stRank = 0, endRank = 0;
        std::array<std::int32_t, 6> counts{};
    };
    /// This week's board and last week's.
    std::vector<Entry> thisWeek, lastWeek;
    /// The player's own place.
    std::int32_t myRank = 0, myStar = 0, myScore = 0;
    std::vector<RewardRow> rewardList;
    /// The contest window in milliseconds since 1970 UTC; both 0: the current calendar week of the server's clock.
    std::int64_t rankingStartTime = 0, rankingEndTime = 0;
    /// Last week's reward waits to be claimed (1111 clears it) / last week's board was not seen (1108 type 2 clears
    /// it).
    std::int32_t rankreward = 0, oldrankview = 0;
    /// The counts of the reward 1111 hands out, in the order of the reward rows.
    std::array<std::int32_t, 6> myReward{};
    /// Nicknames already taken (1109 answers "ret" 2 with a free variant) and refused words (1109 answers 3).
    std::vector<std::string> takenNames, badWords;
    /// The "ret" of every ranking reply; 1 unless a test wants a refusal.
    std::int32_t ret = 1;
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
    /// Replaces the contest the ranking packets answer with.
    void ScriptRanking(RankingBoard board);
    /// The contest as it stands now (claims and views change it).
    RankingBoard Ranking() const;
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
    RankingBoard ranking = DefaultRanking();
    /// The nickname each user chose, by user id; the start reply answers "-1" for a user without one.
    std::map<std::string, std::string> nickNames;

    static RankingBoard DefaultRanking();
    void RankingReply(int packet, const std::string& userId, const std::map<std::string, Engine::JsonField>& members,
                      std::vector<std::pair<std::string, Engine::JsonField>>& reply);

    std::string NickNameOf(const std::string& userId) const;
    std::string UserIdFor(const std::string& idfa);
    std::filesystem::path SavePath(const std::string& idfa) const;
};

} // namespace KMatchThree::Tools
