/*
 * Runs a live client against the loopback server and checks what the server received for level
 * starts, play logs and reward logs, and how the client adopts a user id. The packet tests act on
 * manager, run frames until nothing is in flight, then read the newest matching request back
 * through LastOf as a map of members. Analytics go to a recording sink that the fixture registers
 * and the level start test compares.
 */
#include "tests/game/meta/MetaFixture.h"
#include "tests/services/network/ServerFixture.h"

#include "framework/analytics/Analytic.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/Inventory.h"
#include "services/network/logs/PlayLogData.h"
#include "services/network/logs/RewardLogData.h"

#include <gtest/gtest.h>

namespace KMatchThree::Services::Testing {
namespace {

using Korvane::Analytics::Analytic;

// Flattens an event into one string so that whole events can be compared at once. Segments are
// appended in the order given, so level_start with the segment Level=30 is kept as "level_start
// Level=30".
class RecordingSink final : public Korvane::Analytics::IAnalyticSink {
public:
    std::vector<std::string> events;
    bool TracksAllEvents() const override { return true; }
    void Event(std::string_view name) override { events.emplace_back(name); }
    void Event(std::string_view name, const std::vector<Korvane::Analytics::Segment>& segments) override {
        std::string text(name);
        for (const auto& segment : segments) text += " " + segment.ID + "=" + segment.value;
        events.push_back(text);
    }
};

class PacketsTest : public BasicServerFixture<MetaFixture> {
protected:
    // The base makes the server and client first, so the sink is registered only when both exist.
    void SetUp() override {
        BasicServerFixture<MetaFixture>::SetUp();
        Analytic::Reset();
        Analytic::AddSink(sink);
    }
    void TearDown() override {
        Analytic::Reset();
        BasicServerFixture<MetaFixture>::TearDown();
    }

    /// The last request of a packet the server received, as its members.
    std::map<std::string, Engine::JsonField> LastOf(int packet) {
        // Searched from the newest request back, because a test may send the same packet several
        // times to one server. Text that does not parse as an object gives an empty map, and a
        // caller's at() then throws.
        auto received = server->Received();
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->packet == packet)
                return Engine::Json::ReadObject(it->json).value_or(std::map<std::string, Engine::JsonField>{});
        }
        // ADD_FAILURE is used because gtest's fatal checks cannot stand in a function that returns
        // a value.
        ADD_FAILURE() << "no " << packet << " received";
        return {};
    }

    // Shared with Analytic, while the test keeps its own pointer to read the events. gtest builds
    // a new fixture for each test, so the list starts empty.
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(PacketsTest, LevelStartAnalyticsOnlyUpToLevelThirty) {
    for (int level : {30, 31}) {
        SCOPED_TRACE(level);
        // Both levels share one sink. Without the clear, the event of level 30 would still be
        // there when level 31 expects none.
        sink->events.clear();
        manager->StartLevel(level, 2);
        ASSERT_TRUE(RunUntilIdle());
        // The start request and the open play log are expected for both levels; only the analytics
        // event stops after level 30.
        EXPECT_EQ(LastOf(1102).at("level").text, std::to_string(level));
        ASSERT_TRUE(manager->PlayLog);
        EXPECT_EQ(manager->PlayLog->Level(), level);
        EXPECT_EQ(sink->events,
                  level == 30 ? std::vector<std::string>{"level_start Level=30"} : std::vector<std::string>{});
    }
}

TEST_F(PacketsTest, ChosenBoostersAndALostRunReachTheServer) {
    struct Case {
        std::vector<std::string> chosen;
        const char* flags;
    };
    // The first and third boosters give r_booster1=1, r_booster2=0 and r_booster3=1, joined as
    // "101". The empty choice comes second, so it also shows that nothing carries over from the
    // run before.
    const Case cases[] = {{{"Pre_RocketBooster", "Pre_RainbowBooster"}, "101"}, {{}, "000"}};
    for (const Case& c : cases) {
        manager->StartLevel(12, 1, c.chosen);
        // This pointer shares the manager's open log, so what is recorded through it is what
        // SendPlayLog sends.
        auto log = manager->PlayLog;
        const std::int32_t goals[] = {20, 15, 0, 0};
        const std::int32_t remaining[] = {3, 0, 0, 0};
        log->SetLevelMove(25);
        log->SetLevelGoal(goals);
        for (int i = 0; i < 25; ++i) log->UseMove();
        // The argument picks the counter: two calls with false give l_continue 2, and one with
        // true gives r_continue 1.
        log->UseContinue(false);
        log->UseContinue(false);
        log->UseContinue(true);
        // Slots count from zero, so slot 0 arrives as in_booster1. Slot 3 shows in none of the
        // three fields checked below.
        log->UseIngameBooster(0);
        log->UseIngameBooster(3);
        log->SetRemainGoal(remaining);
        manager->SendPlayLog(0, 4200, 0);
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_FALSE(manager->PlayLog);
        auto sent = LastOf(1103);
        std::string flags = sent.at("r_booster1").text + sent.at("r_booster2").text + sent.at("r_booster3").text;
        EXPECT_EQ(flags, c.flags);
        const std::pair<const char*, const char*> expected[] = {
            {"result", "0"},     {"score", "4200"},    {"star", "0"},        {"l_continue", "2"},
            {"r_continue", "1"}, {"in_booster1", "1"}, {"in_booster2", "0"}, {"in_booster3", "0"},
            {"useMove", "25"},   {"levelMove", "25"},  {"goal1", "20"},      {"goal2", "15"},
            {"r_goal1", "3"},    {"r_goal2", "0"},     {"level", "12"},      {"difficult", "1"},
        };
        for (const auto& [key, value] : expected) EXPECT_EQ(sent.at(key).text, value) << key;
    }
}

TEST_F(PacketsTest, OnlyTheSentPlayLogIsDropped) {
    manager->StartLevel(5, 0);
    // No frame runs between this send and the next StartLevel, so the reply is handled when
    // PlayLog already holds the log of level 6. Clearing PlayLog without comparing would lose that
    // newer log.
    manager->SendPlayLog(1, 900, 3);
    manager->StartLevel(6, 0);
    auto newer = manager->PlayLog;
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(manager->PlayLog, newer);
}

TEST_F(PacketsTest, RewardLogCountsGrantsOnTopOfHoldings) {
    auto inventory = Meta::PlayerData::inventory();
    // Earning the difference brings the holding to exactly 250, whatever the fixture started with.
    inventory->EarnItems("Coin", 250 - inventory->GetItemCount("Coin"));
    auto log = manager->OpenRewardLog(0);
    // Two grants of one item act differently on the two fields: get_coin keeps the last amount,
    // 50, while coin adds both to the holding, 250 + 100 + 50 = 400. The unknown item must not
    // disturb either.
    log->SetItem("Coin", 100);
    log->SetItem("Coin", 50);
    log->SetItem("NotAnItem", 7);
    manager->SendRewardLog();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(manager->RewardLog);
    auto sent = LastOf(1104);
    EXPECT_EQ(sent.at("get_coin").text, "50");
    EXPECT_EQ(sent.at("coin").text, "400");
    EXPECT_EQ(sent.at("rewardIndex").text, "0");
}

TEST_F(PacketsTest, OnlyANonEmptyOtherUserIdIsAdopted) {
    auto profile = Meta::PlayerData::userData();
    struct Case {
        const char* reply;
        const char* expected;
    };
    // The replies run in order on one client, so each expected id depends on the rows before it. A
    // repeated, empty or absent id and a ret of 2 all leave u7 in place; the last row replaces it
    // with u8.
    const Case cases[] = {
        {R"({"ret":1,"error":0,"userID":"u7"})", "u7"}, {R"({"ret":1,"error":0,"userID":"u7"})", "u7"},
        {R"({"ret":1,"error":0,"userID":""})", "u7"},   {R"({"ret":1,"error":0})", "u7"},
        {R"({"ret":2,"error":0,"userID":"u9"})", "u7"}, {R"({"ret":1,"error":0,"userID":"u8"})", "u8"},
    };
    for (const Case& c : cases) {
        manager->OnReturnUserID(c.reply, true);
        EXPECT_EQ(manager->userID, c.expected) << c.reply;
        EXPECT_EQ(profile->GetUserID(), c.expected) << c.reply;
    }
    manager->OnReturnUserID("", false);
    EXPECT_EQ(manager->userID, "u8");
}

TEST_F(PacketsTest, ServerNamedIdIsAdoptedAndMarksTheSave) {
    Meta::PlayerData::userData()->SetUserID("-1");
    Frame();
    // The id comes back with the server's answer to this start, and must replace "-1" in both the
    // client and the profile.
    manager->StartLevel(3, 0);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_NE(manager->userID, "-1");
    EXPECT_EQ(Meta::PlayerData::userData()->GetUserID(), manager->userID);
    // Stored: a new process over the same data folder knows the id.
    std::string adopted = manager->userID;
    Restart();
    EXPECT_EQ(Meta::PlayerData::userData()->GetUserID(), adopted);
}

} // namespace
} // namespace KMatchThree::Services::Testing
