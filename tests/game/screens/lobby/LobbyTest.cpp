#include "tests/game/screens/MenuScreensFixture.h"

#include "engine/ui/text/Label.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/profile/UserData.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "game/screens/lobby/Lobby.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Lobby;
using KMatchThree::Meta::PlayerData;

TEST(LobbyBackground, EachTwentyLevelsTakeTheNextOfThreeBackgrounds) {
    for (const auto& [next, background] :
         std::vector<std::pair<int, int>>{{1, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {60, 2}, {61, 0}, {121, 0}})
        EXPECT_EQ(Lobby::BackgroundIndex(next), background) << "level " << next;
}

class LobbyTest : public ScreensTest::MenuScreensFixture {
protected:
    /// The screens opened on a player who has started before, with that many levels cleared.
    void OpenLobby(int cleared) {
        PlayerData::userData()->ReceiveFirstInstall();
        Cleared(cleared, 1);
        OpenScreens();
        ASSERT_TRUE(WaitPage("Lobby"));
        Frames(10);
    }
    std::string NextLevelText() const {
        const auto part = menu->Part("LobbyPanel/NextLevel");
        const auto label = part ? part->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : std::string();
    }
};

TEST_F(LobbyTest, AFreshProfileOffersLevelOneOnTheFirstBackgroundWithoutEvents) {
    OpenLobby(0);
    EXPECT_EQ(NextLevelText(), "Level 1");
    EXPECT_TRUE(Shown("LobbyPanel/Backgrounds/Bg0"));
    EXPECT_FALSE(Shown("LobbyPanel/Backgrounds/Bg1"));
    EXPECT_TRUE(Shown("LobbyPanel/StartLevel"));
    EXPECT_FALSE(Shown("LobbyPanel/ComingSoon"));
    EXPECT_TRUE(FramesUntil([this] { return !Shown("LobbyPanel/UIMask"); }, 120))
        << "the events end once the lobby has come in";
    EXPECT_FALSE(Shown("LobbyPanel/TestMode")) << "no test mode without the server's switch";
    EXPECT_FALSE(PlayerData::orvantaPassData()->IsPlayingPass());
}

TEST_F(LobbyTest, AfterLevelTwentyTheLobbyOffersLevel21OnTheSecondBackground) {
    OpenLobby(20);
    EXPECT_EQ(NextLevelText(), "Level 21");
    EXPECT_TRUE(Shown("LobbyPanel/Backgrounds/Bg1"));
    EXPECT_FALSE(Shown("LobbyPanel/Backgrounds/Bg0"));
}

TEST_F(LobbyTest, PastTheLastLevelComingSoonReplacesTheStartButton) {
    OpenLobby(LevelManager::MaxLevel());
    EXPECT_FALSE(Shown("LobbyPanel/StartLevel"));
    EXPECT_TRUE(Shown("LobbyPanel/ComingSoon"));
    const auto lobby = Korvane::Behaviour::GetAll<Lobby>();
    ASSERT_EQ(lobby.size(), 1u);
    EXPECT_FALSE(lobby.front()->current_level);
}

TEST_F(LobbyTest, TheStartButtonOpensTheEntryPanelOnTheNextLevel) {
    OpenLobby(2);
    const auto lobby = Korvane::Behaviour::GetAll<Lobby>().front();
    lobby->OnClickStartLevel();
    ASSERT_TRUE(WaitPage("LevelSelected"));
    const auto panels = KMatchThree::ReadyLevel::All();
    ASSERT_FALSE(panels.empty());
    ASSERT_TRUE(panels.front()->selectedLevel);
    EXPECT_EQ(panels.front()->selectedLevel->order, 3);
    EXPECT_FALSE(panels.front()->IsEpisodePopup);
}

TEST_F(LobbyTest, ANewPassStartsOnceTenLevelsAreCleared) {
    OpenLobby(10);
    Frames(120);
    EXPECT_TRUE(PlayerData::orvantaPassData()->IsPlayingPass());
}

} // namespace
