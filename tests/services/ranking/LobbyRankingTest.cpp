/*
 * Tests the weekly ranking through the real screens, with the client talking to a loopback game
 * server. The fixture scripts a running contest, a test opens the lobby, and taps on its badge
 * lead to the nickname popup or the leaderboard. Because replies arrive in real time, the tests
 * wait for a condition and keep the simulated finger moving meanwhile. The later tests cover lost
 * connections, a change of language and the layout of the rows.
 */
#include "tests/game/screens/MenuScreensFixture.h"
#include "tests/services/network/ServerFixture.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/core/extensions/TextFormat.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "game/meta/profile/UserData.h"
#include "services/links/ScreenLinks.h"
#include "services/ranking/BadgeLeaderboard.h"
#include "services/ranking/LeaderboardItem.h"
#include "services/ranking/RankingMgr.h"
#include "services/ranking/RankingViews.h"
#include "services/toast/Toast.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace KMatchThree::Services::Testing {
namespace {

// In milliseconds, 86,400,000, the unit of the ranking's start and end times.
constexpr std::int64_t day = 24LL * 3600 * 1000;

/// The game's screens with the online services installed over a real game server, as the executable runs them.
class LobbyRankingTest : public BasicServerFixture<ScreensTest::MenuScreensFixture> {
protected:
    void SetUp() override {
        BasicServerFixture<ScreensTest::MenuScreensFixture>::SetUp();
        Toast::Reset();
        ScreenLinks::Install();
        auto board = server->Ranking();
        // Four days in and three to go, so the contest is running. The times come from the
        // client's own UTC clock, and the changed board takes effect only when it is handed back
        // through ScriptRanking.
        board.rankingStartTime = NetworkMgr::UtcNowMilliseconds() - 4 * day;
        board.rankingEndTime = NetworkMgr::UtcNowMilliseconds() + 3 * day;
        server->ScriptRanking(board);
    }
    void TearDown() override {
        Toast::Reset();
        BasicServerFixture<ScreensTest::MenuScreensFixture>::TearDown();
        // The language state is static: a language learned here must not reach the next test.
        Korvane::Localizations::Localization::Reset();
    }
    /// The screens opened on a player who has started before, up to the lobby once its events ended.
    void OpenLobby() {
        Meta::PlayerData::userData()->ReceiveFirstInstall();
        Cleared(3, 1);
        OpenScreens();
        ASSERT_TRUE(WaitPage("Lobby"));
        // Waits for both the mask to go and the requests to finish, because a tap needs an
        // uncovered lobby and the badge depends on the server's replies.
        ASSERT_TRUE(RunUntil([this] { return !Shown("LobbyPanel/UIMask") && manager->InFlight() == 0; }));
        Frames(30);
    }
    /// Frames until the condition holds while the server answers in real time.
    bool Until(const std::function<bool()>& condition) {
        // A tap takes several frames, so the finger is stepped on each one before the condition is
        // checked. Plain RunUntil would leave a tap half done while it waits.
        return RunUntil([&] {
            if (finger.Busy()) finger.Step();
            return condition();
        });
    }
    // An absent part or label yields a text naming the path, so a failed comparison shows what was
    // not found instead of reading a null pointer.
    std::string Text(const std::string& path) const {
        const auto part = menu->Part(path);
        const auto label = part ? part->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : "<no label at " + path + ">";
    }
    static constexpr const char* badge = "LobbyPanel/LeaderboardSlot/Leaderboard";
};

// Follows a first visit: the tap on the badge leads to the nickname popup, a sent name leads on to
// the board, and a second tap goes straight to the board because the name is now known.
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
    // Both conditions are awaited together, since the board must have its list and the nickname
    // popup must be gone.
    ASSERT_TRUE(Until([this] { return Shown("LeaderboardPopup/List") && !Shown("NicknamePopup"); }));
    // The name has to reach both the ranking manager and the player's profile.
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
    // Scripted before the lobby opens, because the lobby asks for the contest's state on its way
    // in.
    board.rankreward = 1;
    server->ScriptRanking(board);
    OpenLobby();
    ASSERT_TRUE(Shown(badge));
    EXPECT_TRUE(Shown(std::string(badge) + "/RedDot"));
    EXPECT_FALSE(Shown(std::string(badge) + "/Timer"));
}

TEST_F(LobbyRankingTest, AServerThatGoesAwayGivesTheBoardsNoConnectionViewAndNoNetworkAToast) {
    OpenLobby();
    // With a name already set, the tap goes to the board and not to the nickname popup.
    RankingMgr::Instance()->myNickName = "Ann";
    ASSERT_TRUE(Shown(badge));
    // The server stops after the badge has appeared, so the failure falls on the board's own
    // request.
    server->Stop();
    ASSERT_TRUE(Tap(badge));
    ASSERT_TRUE(Until([this] { return Shown("LeaderboardPopup/NoConnection"); })) << "never loading for ever";
    EXPECT_FALSE(Shown("LeaderboardPopup/Loading"));
    EXPECT_FALSE(Shown("LeaderboardPopup/List"));
    Frames(60);
    ASSERT_TRUE(Tap("LeaderboardPopup/Close"));
    ASSERT_TRUE(Until([this] { return !Shown("LeaderboardPopup"); }));
    // This is the other kind of failure. With a network but no server the popup opens and shows
    // its no connection view; with no network at all the tap gives only a toast and the popup
    // stays closed.
    Engine::Reachability::Set(Engine::NetworkReachability::NotReachable);
    Frames(60);
    ASSERT_TRUE(Tap(badge));
    EXPECT_EQ(Toast::Shown(), std::vector<std::string>{"No connection. Please try again"});
    EXPECT_FALSE(Shown("LeaderboardPopup"));
}

TEST_F(LobbyRankingTest, WithoutAServerTheContestStaysOffAndTheLobbyComesInWithoutTheBadge) {
    // Stopped before the screens open, so no start reply can switch the contest on. The level
    // button must still appear, as the lobby does not depend on the server.
    server->Stop();
    OpenLobby();
    EXPECT_FALSE(Shown(badge));
    EXPECT_TRUE(Shown("LobbyPanel/StartLevel"));
}

TEST_F(LobbyRankingTest, TheContestsWordsFollowALanguageSwitchAtOnceLikeTheOtherScreens) {
    using Korvane::Localizations::Language;
    using Korvane::Localizations::Localization;
    OpenLobby();
    const std::string timer = std::string(badge) + "/Timer";
    ASSERT_TRUE(Shown(timer));
    // Kept in a variable so that the failure message shows the very text that was searched.
    const std::string english = Text(timer);
    ASSERT_NE(english.find("Ends in"), std::string::npos) << english;

    // Learning a language is a routine that goes on over frames, so the test waits until the
    // content reports the new language and then gives the labels a few more frames.
    Korvane::Coroutines::GlobalCoroutine::Run(Localization::LearnLanguage(Language::German));
    ASSERT_TRUE(Until([] { return Localization::content()->language == Language::German; }));
    Frames(5);
    // Only the words are searched for, because the time inside the countdown text changes.
    EXPECT_NE(Text(timer).find("Endet in"), std::string::npos) << "the badge's countdown, " << Text(timer);
    ASSERT_TRUE(Tap(badge));
    ASSERT_TRUE(Until([this] { return Shown("NicknamePopup"); }));
    // Comparing with the lookup alone would also pass if both sides fell back to the same wrong
    // text, so the German words are checked literally as well.
    EXPECT_EQ(Text("NicknamePopup/Title"), Localization::localized("txt_nickname_title"));
    EXPECT_EQ(Text("NicknamePopup/Title"), "Wähle deinen Spitznamen");
    EXPECT_EQ(Text("NicknamePopup/Done/Label"), "Alles klar");
    menu->Part("NicknamePopup/Input")->GetComponent<Engine::UI::InputField>()->SetText("Ann");
    ASSERT_TRUE(Tap("NicknamePopup/Done"));
    ASSERT_TRUE(Until([this] { return Shown("LeaderboardPopup/List"); }));
    Frames(5);
    EXPECT_EQ(Text("LeaderboardPopup/Title"), "Wochenrangliste");
    EXPECT_NE(Text("LeaderboardPopup/Timer").find("Endet in"), std::string::npos) << Text("LeaderboardPopup/Timer");

    // And back, with the board open.
    Korvane::Coroutines::GlobalCoroutine::Run(Localization::LearnLanguage(Language::English));
    // The board stays open through this switch, so its title and countdown must change in place.
    ASSERT_TRUE(Until([] { return Localization::content()->language == Language::English; }));
    Frames(5);
    EXPECT_EQ(Text("LeaderboardPopup/Title"), "Weekly Ranking");
    EXPECT_NE(Text("LeaderboardPopup/Timer").find("Ends in"), std::string::npos) << Text("LeaderboardPopup/Timer");
}

// A reward of three items shows a box and three slots in a row: every picture and count stays inside the frame,
// and the rows, the player's own row and last week's OK button stand apart.
TEST_F(LobbyRankingTest, EveryPartOfALeaderboardRowLiesInsideItsFrame) {
    OpenLobby();
    // Corner 0 is the lower left and corner 2 the upper right, so the pair holds the lowest and
    // highest y of a part.
    const auto bottomTop = [this](const std::string& path) {
        const auto corners =
            std::dynamic_pointer_cast<Engine::RectTransform>(menu->Part(path)->transform())->GetWorldCorners();
        return std::pair{corners[0].y, corners[2].y};
    };
    const auto [mineBottom, mineTop] = bottomTop("LeaderboardPopup/Mine");
    // y grows upwards. The own row's lower edge must lie above the button's upper edge, and each
    // list row's lower edge above the own row's upper edge.
    EXPECT_GT(mineBottom, bottomTop("LeaderboardPopup/OK").second) << "the OK button stands under the own row";
    for (int row = 0; row < RankingViews::windowRows; ++row)
        EXPECT_GT(bottomTop("LeaderboardPopup/List/Row" + std::to_string(row)).first, mineTop) << row;
    // The first list row stands for the others, and the player's own row is checked in the same
    // way.
    for (const std::string row : {"LeaderboardPopup/List/Row0", "LeaderboardPopup/Mine"}) {
        const auto object = menu->Part(row);
        ASSERT_TRUE(object) << row;
        const auto frame = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform())->GetWorldCorners();
        // The reward bubble opens above the row on purpose; everything else belongs inside it.
        for (const auto& transform : object->GetComponentsInChildren<Engine::Transform>(true)) {
            const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform);
            // Leaves out transforms without a rectangle, the bubble and its direct children.
            // Anything nested deeper in the bubble would still be checked against the frame.
            if (!rect || transform->gameObject()->name() == "Bubble" ||
                transform->gameObject()->transform()->parent()->gameObject()->name() == "Bubble")
                continue;
            const auto corners = rect->GetWorldCorners();
            const std::string name = row + "/.../" + transform->gameObject()->name();
            // The margin of 0.01 absorbs float rounding for parts that lie exactly on the edge.
            EXPECT_GE(corners[0].x, frame[0].x - 0.01f) << name;
            EXPECT_LE(corners[2].x, frame[2].x + 0.01f) << name;
            EXPECT_GE(corners[0].y, frame[0].y - 0.01f) << name;
            EXPECT_LE(corners[2].y, frame[2].y + 0.01f) << name;
        }
        // The three slots of a several-items reward stand apart from one another and from its box.
        const auto multi = menu->Part(row + "/MultiReward");
        ASSERT_TRUE(multi);
        std::vector<float> lefts, rights;
        // Only direct children count, as the parts inside a slot would upset the numbering. In
        // child order, entries 0 to 2 are the boxes and 3 to 5 the slots.
        for (const auto& child : multi->GetComponentsInChildren<Engine::Transform>(true))
            if (child->parent() == multi->transform()) {
                const auto corners = std::dynamic_pointer_cast<Engine::RectTransform>(child)->GetWorldCorners();
                lefts.push_back(corners[0].x);
                rights.push_back(corners[2].x);
            }
        // Fatal, because the lines below index up to entry 5.
        ASSERT_EQ(lefts.size(), 6u) << "three boxes, then three slots";
        // The right edge of the box that reaches furthest must not pass the first slot, and each
        // slot must end before the next begins. Edges that just touch are allowed.
        const float box = *std::max_element(rights.begin(), rights.begin() + 3);
        EXPECT_LE(box, lefts[3]);
        EXPECT_LE(rights[3], lefts[4]);
        EXPECT_LE(rights[4], lefts[5]);
    }
}

} // namespace
} // namespace KMatchThree::Services::Testing
