#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KMatchThree::Services {

/// One leaderboard entry.
struct RankData {
    std::int32_t rank = 0;
    std::string nickName;
    std::string country;
    std::int32_t star = 0;
    std::int32_t score = 0;
};

/// One row of the rank reward table: the booster counts for the ranks from stRank to endRank.
struct RankRewardData {
    std::int32_t stRank = 0, endRank = 0;
    std::int32_t hammer = 0, plus = 0, suffle = 0, rocket = 0, bomb = 0, rainbow = 0;
};

/// Every reply record starts with its outcome.
struct RankingReply {
    std::int32_t ret = 0;
    std::int32_t error = 0;
};

/// The leaderboard reply.
struct Recv_1108 : RankingReply {
    std::vector<RankData> rankData;
    std::int32_t myRank = 0, myStar = 0, myScore = 0;
    std::int64_t rankingStartTime = 0, rankingEndTime = 0;
    /// The reply read from its JSON; none when it is not an object.
    static std::optional<Recv_1108> Read(const std::string& json);
};

/// The nickname reply.
struct Recv_1109 : RankingReply {
    std::string nickName;
    /// The reply read from its JSON; none when it is not an object.
    static std::optional<Recv_1109> Read(const std::string& json);
};

/// The rank reward table reply.
struct Recv_1110 : RankingReply {
    std::vector<RankRewardData> rewardList;
    /// The reply read from its JSON; none when it is not an object.
    static std::optional<Recv_1110> Read(const std::string& json);
};

/// The reward claim reply.
struct Recv_1111 : RankingReply {
    /// The claimed reward and the rank it was won with.
    struct RewardData {
        std::int32_t hammer = 0, plus = 0, suffle = 0, rocket = 0, bomb = 0, rainbow = 0;
        std::int32_t myRank = 0, myStar = 0, myScore = 0;
    };
    RewardData myReward;
    /// The reply read from its JSON; none when it is not an object.
    static std::optional<Recv_1111> Read(const std::string& json);
};

/// The contest state reply.
struct Recv_1112 : RankingReply {
    std::int64_t rankingStartTime = 0, rankingEndTime = 0;
    std::int32_t rankreward = 0, oldrankview = 0;
    std::string nickName;
    /// The reply read from its JSON; none when it is not an object.
    static std::optional<Recv_1112> Read(const std::string& json);
};

} // namespace KMatchThree::Services
