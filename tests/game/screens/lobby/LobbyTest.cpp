#include "tests/game/screens/MenuScreensFixture.h"

#include "engine/display/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/composed/ComposedPage.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/lives/LifePopups.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/lives/LifeSystemData.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/shop/CoinInfo.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "game/screens/levelend/ClearLevel.h"
#include "game/screens/lobby/Lobby.h"
#include "game/screens/pass/OrvantaPassPage.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    /// The screen now, saved in the build folder to be looked at, and read back.
    static std::shared_ptr<Engine::Texture> Picture(const std::string& name) {
        const auto path = (std::filesystem::path(KMT_BINARY_DIR) / (name + ".png")).string();
        EXPECT_TRUE(Engine::Display::SaveScreenshot(path));
        return Engine::Texture::LoadPNG(path);
    }
    /// A pixel of the top-left corner, which the entry panel's card leaves free.
    static Engine::Color32 Corner(const std::shared_ptr<Engine::Texture>& picture) {
        return picture ? picture->GetPixel(8, 8) : Engine::Color32{};
    }
    static int Brightness(Engine::Color32 pixel) { return pixel.r + pixel.g + pixel.b; }
    std::string Text(const std::string& path) const {
        const auto part = menu->Part(path);
        const auto label = part ? part->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : std::string();
    }
    std::string NextLevelText() const { return Text("LobbyPanel/NextLevel"); }
};

TEST_F(LobbyTest, AFreshProfileOffersLevelOneOnTheFirstBackgroundWithoutEvents) {
    OpenLobby(0);
    EXPECT_EQ(NextLevelText(), "Level 1");
    EXPECT_TRUE(Shown("LobbyPanel/Backgrounds/Bg0"));
    EXPECT_FALSE(Shown("LobbyPanel/Backgrounds/Bg1"));
    EXPECT_TRUE(Shown("LobbyPanel/StartLevel"));
    EXPECT_FALSE(Shown("LobbyPanel/ComingSoon"));
    EXPECT_FALSE(Shown("LobbyPanel/AllCleared"));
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
    EXPECT_FALSE(menu->Part("LobbyPanel/ComingSoon")->GetComponent<Korvane::Button>())
        << "coming soon is a notice: a button there would do nothing";
    // No level number names a level already won as the next one.
    EXPECT_FALSE(Shown("LobbyPanel/NextLevel"));
    EXPECT_FALSE(Shown("LobbyPanel/NextHint"));
    EXPECT_TRUE(Shown("LobbyPanel/AllCleared"));
    EXPECT_EQ(Text("LobbyPanel/AllCleared"), "Every level cleared!");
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

// However the entry panel is reached, the lobby stands behind it, dimmed like under every other popup: from the
// lobby's start button, and from a won level's next button, whose level pages had hidden the lobby. Standing there
// the lobby runs none of its events; its own page brings it in as a fresh lobby, its taps held until they have run.
TEST_F(LobbyTest, TheEntryPanelStandsOnTheDimmedLobbyAlsoAfterAWonLevelsNextButton) {
    OpenLobby(0);
    ASSERT_TRUE(FramesUntil([this] { return !Shown("LobbyPanel/UIMask"); }, 120));
    Frames(30);
    const int lobby = Brightness(Corner(Picture("lobby-alone")));
    ASSERT_GT(lobby, 150) << "the lobby's sky is light";
    Korvane::Behaviour::GetAll<Lobby>().front()->OnClickStartLevel();
    ASSERT_TRUE(WaitPage("LevelSelected"));
    Frames(40);
    const int underTheStartButtonsPanel = Brightness(Corner(Picture("entry-panel-from-lobby")));
    EXPECT_LT(underTheStartButtonsPanel, lobby * 3 / 4) << "the lobby is dimmed behind the panel";
    EXPECT_GT(underTheStartButtonsPanel, 20) << "and still seen";

    KMatchThree::ReadyLevel::All().front()->OnClickPlay();
    ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000)) << "page " << CurrentPage();
    EXPECT_FALSE(Shown("LobbyPanel")) << "the level's pages hide the lobby";
    ASSERT_TRUE(PlayToTheEnd(20000));
    ASSERT_EQ(CurrentPage(), "LevelComplete");
    const auto clear = Korvane::Behaviour::GetAll<KMatchThree::ClearLevel>();
    ASSERT_FALSE(clear.empty());
    ASSERT_TRUE(FramesUntil([&] { return !clear.front()->IsAnimating(); }, 1200));
    clear.front()->OnClickNext();
    ASSERT_TRUE(WaitPage("LevelSelected"));
    Frames(40);
    EXPECT_TRUE(Shown("LobbyPanel")) << "the lobby came back behind the next level's panel";
    EXPECT_EQ(Brightness(Corner(Picture("entry-panel-after-next"))), underTheStartButtonsPanel)
        << "the same dimmed lobby, not black";
    EXPECT_EQ(KMatchThree::ReadyLevel::All().front()->selectedLevel->order, 2);
    EXPECT_FALSE(Korvane::Behaviour::GetAll<Lobby>().front()->IsRunningEvents()) << "standing behind, no events";

    KMatchThree::ReadyLevel::All().front()->OnClickClose();
    ASSERT_TRUE(WaitPage("Lobby"));
    EXPECT_TRUE(Shown("LobbyPanel/UIMask")) << "its page shown, the lobby enters as a fresh one";
    ASSERT_TRUE(FramesUntil([this] { return !Shown("LobbyPanel/UIMask"); }, 600)) << "and then takes taps";
}

// A restart from a level still in play costs the life at stake. When that was the last one the level closes onto
// the lobby under the no-life notice, as a start without lives does, instead of playing on with nothing at stake.
TEST_F(LobbyTest, ARestartThatCostsTheLastLifeEndsOnTheLobbyUnderTheNoLifeNotice) {
    OpenLobby(3);
    const auto lives = Korvane::Features::LifeSystem::Get();
    ASSERT_TRUE(lives) << "the shipped catalogue runs the lives";
    PlayerData::life()->count = 1;
    Korvane::Behaviour::GetAll<Lobby>().front()->OnClickStartLevel();
    ASSERT_TRUE(WaitPage("LevelSelected"));
    Frames(40);
    KMatchThree::ReadyLevel::All().front()->OnClickPlay();
    ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000)) << "page " << CurrentPage();
    ASSERT_TRUE(PlayerData::life()->lifeLock);

    KMatchThree::Core::PuzzleSpace::Restart();
    Frames(30);
    const auto host = Korvane::ComposedPages::ComposedPage::ByID("Popup");
    ASSERT_TRUE(host && host->IsShown()) << "the lose-life warning";
    std::shared_ptr<Korvane::ComposedPages::ComposedButton> leave;
    for (const auto& child : host->GetContainer()->Children())
        if (const auto button = child->GetComponent<Korvane::ComposedPages::ComposedButton>())
            if (child->activeSelf() &&
                button->GetLabel() == Korvane::Localizations::Localization::localized("Popups/LoseLife/close"))
                leave = button;
    ASSERT_TRUE(leave);
    leave->onClick();
    ASSERT_TRUE(WaitPage("Lobby")) << "the level plays on with nothing at stake";
    Frames(30);
    EXPECT_FALSE(KMatchThree::Core::PuzzleSpace::Current());
    EXPECT_EQ(lives->Count(), 0);
    EXPECT_FALSE(PlayerData::life()->lifeLock);
    EXPECT_TRUE(host->IsShown());
    EXPECT_TRUE(std::dynamic_pointer_cast<Korvane::Features::NoLifePopup>(host->GetCurrentPage()));
}

// The game can end with a level in play, as a player who quits mid-level does: the run goes with the screens, and
// nothing of it (its space, its context, its board) outlives them, though the level catalogue keeps the script
// that ran it.
class LevelLeftOpenTest : public LobbyTest {
protected:
    void TearDown() override {
        LobbyTest::TearDown();
        EXPECT_TRUE(space.expired()) << "the level's space outlives the game";
        EXPECT_TRUE(context.expired()) << "the level's context outlives the game";
        EXPECT_TRUE(board.expired()) << "the level's board outlives the game";
    }
    std::weak_ptr<Korvane::Spaces::Space> space;
    std::weak_ptr<Korvane::ContentManager::LiveContext> context;
    std::weak_ptr<KMatchThree::Field> board;
};

TEST_F(LevelLeftOpenTest, ALevelStillInPlayWhenTheGameEndsGoesWithIt) {
    OpenLobby(0);
    Korvane::Behaviour::GetAll<Lobby>().front()->OnClickStartLevel();
    ASSERT_TRUE(WaitPage("LevelSelected"));
    Frames(40);
    KMatchThree::ReadyLevel::All().front()->OnClickPlay();
    ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000)) << "page " << CurrentPage();
    const auto run = Run();
    space = run.space;
    context = run.space->context();
    board = run.Board();
    ASSERT_FALSE(board.expired());
}

TEST_F(LobbyTest, TheCoinCounterShowsTheCoinsAndItsTapOpensTheStoreWhoseBackButtonReturns) {
    PlayerData::inventory()->EarnItems("Coin", 1234);
    OpenLobby(2);
    const auto label = menu->Part("LobbyPanel/CoinInfo/Label")->GetComponent<Engine::UI::Label>();
    EXPECT_EQ(label->text(), CoinInfo::CoinText(Coins()));
    ASSERT_TRUE(FramesUntil([this] { return !Shown("LobbyPanel/UIMask"); }, 120));
    ASSERT_TRUE(Tap("LobbyPanel/CoinInfo"));
    ASSERT_TRUE(WaitPage("Store"));
    EXPECT_TRUE(FramesUntil([this] { return Shown("StorePage/Bundle") && !Shown("LobbyPanel"); }, 120))
        << "the store page with its coin packs in place of the lobby";
    Frames(60);
    ASSERT_TRUE(Tap("StorePage/Back"));
    ASSERT_TRUE(WaitPage("Lobby"));
    EXPECT_TRUE(FramesUntil([this] { return Shown("LobbyPanel/StartLevel") && !Shown("StorePage"); }, 120));
}

// The pass box of the lobby, locked until ten levels are cleared; then the lobby's events start a pass
// and the box opens it. The daily reward of the day was taken, so that its popup does not hold the events.
TEST_F(LobbyTest, ThePassBoxIsLockedBeforeLevelTen) {
    PlayerData::userData()->AttendTody();
    OpenLobby(9);
    Frames(120);
    EXPECT_FALSE(PlayerData::orvantaPassData()->IsPlayingPass());
    EXPECT_TRUE(Shown("LobbyPanel/PassBoxSlot/PassBox/Lock"));
    const auto box = menu->Part("LobbyPanel/PassBoxSlot/PassBox")->GetComponent<Korvane::Button>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->interactable());
}

TEST_F(LobbyTest, ANewPassStartsOnceTenLevelsAreClearedAndTheBoxShowsIt) {
    PlayerData::userData()->AttendTody();
    OpenLobby(10);
    // The new pass shows its page; left, it shows the lobby again, whose box now holds the pass.
    ASSERT_TRUE(WaitPage("ZirelPass"));
    EXPECT_TRUE(PlayerData::orvantaPassData()->IsPlayingPass());
    const auto page = OrvantaPassPage::Find();
    ASSERT_TRUE(page);
    page->EndSeason();
    ASSERT_TRUE(WaitPage("Lobby"));
    Frames(30);
    EXPECT_FALSE(Shown("LobbyPanel/PassBoxSlot/PassBox/Lock"));
    EXPECT_TRUE(Shown("LobbyPanel/PassBoxSlot/PassBox/Free")) << "the free track until the premium one is bought";
    const auto box = menu->Part("LobbyPanel/PassBoxSlot/PassBox")->GetComponent<Korvane::Button>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->interactable());
}

// The lobby's pass-over notice is the menu's popup beside the lobby, not a part of it.
TEST_F(LobbyTest, TheLobbyFindsThePassViewsOfTheMenu) {
    OpenLobby(0);
    const auto lobby = Korvane::Behaviour::GetAll<Lobby>().front();
    EXPECT_TRUE(lobby->passBox);
    EXPECT_TRUE(lobby->passOverPopup);
}

} // namespace
