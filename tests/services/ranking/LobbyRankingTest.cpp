#include "tests/game/screens/MenuScreensFixture.h"
#include "tests/services/network/ServerFixture.h"

#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "game/meta/profile/UserData.h"
#include "services/links/ScreenLinks.h"
#include "services/ranking/BadgeLeaderboard.h"
#include "services/ranking/LeaderboardItem.h"
#include "services/ranking/RankingMgr.h"
#include "services/toast/Toast.h"

#include <gtest/gtest.h>

namespace KMatchThree::Services::Testing {
namespace {

constexpr std::int64_t day = 24LL * 3600 * 1000;

/// The game's screens with the online services installed over a real game server, as the executable runs them.
class LobbyRankingTest : public BasicServerFixture<ScreensTest::MenuScreensFixture> {
protected:
    void SetUp() override {
        BasicServerFixture<ScreensTest::MenuScreensFixture>::SetUp();
        Toast::Reset();
        ScreenLinks::Install();
        auto board = server->Ranking();
        board.rankingStartTime = NetworkMgr::UtcNowMilliseconds() - 4 * day;
        board.rankingEndTime = NetworkMgr::UtcNowMilliseconds() + 3 * day;
        server->ScriptRanking(board);
    }
    void TearDown() override {
        Toast::Reset();
        BasicServerFixture<ScreensTest::MenuScreensFixture>::TearDown();
    }
    /// The screens opened on a player who has started before, up to the lobby once its events ended.
    void OpenLobby() {
        Meta::PlayerData::userData()->ReceiveFirstInstall();
        Cleared(3, 1);
        OpenScreens();
        ASSERT_TRUE(WaitPage("Lobby"));
        ASSERT_TRUE(RunUntil([this] { return !Shown("LobbyPanel/UIMask") && manager->InFlight() == 0; }));
        Frames(30);
    }
    /// Frames until the condition holds while the server answers in real time.
    bool Until(const std::function<bool()>& condition) {
        return RunUntil([&] {
            if (finger.Busy()) finger.Step();
            return condition();
        });
    }
    static constexpr const char* badge = "LobbyPanel/LeaderboardSlot/Leaderboard";
};

TEST_F(LobbyRankingTest, TheBadgeCountsDownAndItsTapAsksForANicknameOnceThenOpensTheBoard) {
    OpenLobby();
    ASSERT_TRUE(Shown(badge)) << "the start reply switched the contest on and the lobby asked for its state";
    EXPECT_TRUE(Shown(std::string(badge) + "/Timer"));
    EXPECT_FALSE(Shown(std::string(badge) + "/RedDot"));
    ASSERT_TRUE(Tap(badge));
    ASSERT_TRUE(Until([this] { return Shown("NicknamePopup"); })) << "no nickname yet";
    EXPECT_FALSE(Shown("LeaderboardPopup"));
    EXPECT_TRUE(Shown("NicknamePopup/Done/DoneMask")) << "an empty name cannot be sent";
    menu->Part("NicknamePopup/Input")->GetComponent<Engine::UI::InputField>()->SetText("Ann");
    EXPECT_FALSE(Shown("NicknamePopup/Done/DoneMask"));
    ASSERT_TRUE(Tap("NicknamePopup/Done"));
    ASSERT_TRUE(Until([this] { return Shown("LeaderboardPopup/List") && !Shown("NicknamePopup"); }));
    EXPECT_EQ(RankingMgr::Instance()->myNickName, "Ann");
    EXPECT_EQ(Meta::PlayerData::userData()->GetNickName(), "Ann");
    const auto mine = menu->Part("LeaderboardPopup/Mine")->GetComponent<LeaderboardItem>();
    EXPECT_EQ(mine->nickNameLabel->text(), "Ann");
    EXPECT_TRUE(Shown("LeaderboardPopup/List/Row0"));
    EXPECT_FALSE(Shown("LeaderboardPopup/NoConnection"));
    Frames(60);
    ASSERT_TRUE(Tap("LeaderboardPopup/Close"));
    ASSERT_TRUE(Until([this] { return !Shown("LeaderboardPopup"); }));
    Frames(60);
    ASSERT_TRUE(Tap(badge));
    EXPECT_TRUE(Until([this] { return Shown("LeaderboardPopup/List"); })) << "the second tap goes to the board";
    EXPECT_FALSE(Shown("NicknamePopup"));
}

TEST_F(LobbyRankingTest, AWaitingRewardShowsTheRedDotInPlaceOfTheCountdown) {
    auto board = server->Ranking();
    board.rankreward = 1;
    server->ScriptRanking(board);
    OpenLobby();
    ASSERT_TRUE(Shown(badge));
    EXPECT_TRUE(Shown(std::string(badge) + "/RedDot"));
    EXPECT_FALSE(Shown(std::string(badge) + "/Timer"));
}

TEST_F(LobbyRankingTest, AServerThatGoesAwayGivesTheBoardsNoConnectionViewAndNoNetworkAToast) {
    OpenLobby();
    RankingMgr::Instance()->myNickName = "Ann";
    ASSERT_TRUE(Shown(badge));
    server->Stop();
    ASSERT_TRUE(Tap(badge));
    ASSERT_TRUE(Until([this] { return Shown("LeaderboardPopup/NoConnection"); })) << "never loading for ever";
    EXPECT_FALSE(Shown("LeaderboardPopup/Loading"));
    EXPECT_FALSE(Shown("LeaderboardPopup/List"));
    Frames(60);
    ASSERT_TRUE(Tap("LeaderboardPopup/Close"));
    ASSERT_TRUE(Until([this] { return !Shown("LeaderboardPopup"); }));
    Engine::Reachability::Set(Engine::NetworkReachability::NotReachable);
    Frames(60);
    ASSERT_TRUE(Tap(badge));
    EXPECT_EQ(Toast::Shown(), std::vector<std::string>{"No connection. Please try again"});
    EXPECT_FALSE(Shown("LeaderboardPopup"));
}

TEST_F(LobbyRankingTest, WithoutAServerTheContestStaysOffAndTheLobbyComesInWithoutTheBadge) {
    server->Stop();
    OpenLobby();
    EXPECT_FALSE(Shown(badge));
    EXPECT_TRUE(Shown("LobbyPanel/StartLevel"));
}

} // namespace
} // namespace KMatchThree::Services::Testing
