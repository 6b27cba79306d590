#include "tests/game/screens/ScreenFixture.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/contexts/LiveContext.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/gameplay/score/Score.h"
#include "game/levelscripts/limitations/LevelMovements.h"
#include "game/levelscripts/views/GoalCounter.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "game/screens/levelend/ClearChestGauge.h"
#include "game/screens/levelend/ClearLevel.h"
#include "game/screens/levelend/ContinueLevel.h"

namespace ScreensTest {
namespace {

using KMatchThree::ClearLevel;
using KMatchThree::ContinueLevel;
using KMatchThree::ReadyLevel;
using KMatchThree::Meta::PlayerData;

std::string ShownLevel() {
    const auto run = ScreenFixture::Run();
    const auto script = run.space ? run.space->context()->GetArgument<KMatchThree::Core::LevelScriptBase>() : nullptr;
    return script && script->ID ? *script->ID : std::string();
}

std::int32_t Coins() { return PlayerData::inventory()->GetItemCount("Coin"); }

// The level screen with its real end panels, pressed through the pointer: the continue offer, the
// fail popup, the clear panel and the next level's entry panel.
class LevelEndPanelsTest : public ScreenFixture {
protected:
    // A picture of the screen in the build folder, to be looked at.
    void Picture(const std::string& name) {
        Frames(40);
        Engine::Display::SaveScreenshot(std::string(KMT_BINARY_DIR) + "/" + name + ".png");
    }
    std::string Text(const std::string& path) const {
        const auto part = screen->Part(path);
        const auto label = part ? part->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : std::string("<none>");
    }
    bool Shown(const std::string& path) const {
        const auto part = screen->Part(path);
        return part && part->activeInHierarchy();
    }
    // Frames until the panel's animation has ended, the player claiming the chest it opens on the way.
    bool UntilSettled(const ClearLevel& panel) {
        for (int frame = 0; frame < 1800 && panel.IsAnimating(); ++frame) {
            if (Shown("ChestRewardPopup/Claim")) {
                finger.Tap(ScreenOf("ChestRewardPopup/Claim"));
                FramesUntil([this] { return !Shown("ChestRewardPopup/Claim"); }, 120);
                ++claims;
            }
            Frames(1);
        }
        return !panel.IsAnimating();
    }
    int claims = 0;
    // The part's rectangle in the level interface's world.
    struct Box {
        float left, bottom, right, top;
    };
    Box BoxOf(const std::string& path) const {
        const auto part = screen->Part(path);
        const auto rect = part ? std::dynamic_pointer_cast<Engine::RectTransform>(part->transform()) : nullptr;
        if (!rect) return {0, 0, 0, 0};
        const auto corners = rect->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    void Tap(const std::string& path) {
        Frames(60);
        ASSERT_TRUE(Shown(path)) << path << " on page " << CurrentPage();
        finger.Tap(ScreenOf(path));
        Frames(3);
    }
    // The weakest move as the last move of the limitation, so the goals stay open: the wait after it
    // shows the continue offer.
    void LastMove() {
        ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000)) << "page " << CurrentPage();
        for (const auto& limitation : Run().space->context()->GetAll<KMatchThree::Core::LevelMovements>())
            limitation->movesLeft = 1;
        const auto gameplay = Run().Gameplay();
        const auto moves = KMatchThree::Autoplay::MoveSearch::Find(*gameplay);
        ASSERT_FALSE(moves.empty());
        std::size_t weakest = 0;
        for (std::size_t index = 0; index < moves.size(); ++index)
            if (moves[index].rating < moves[weakest].rating) weakest = index;
        std::vector<Engine::Vector2> stops;
        for (const auto& coordinate : moves[weakest].move.slots)
            stops.push_back(ScreenOf(*gameplay->slots->FindSlot(coordinate)));
        finger.Follow(stops, KMatchThree::Autoplay::Finger::chainFrames);
        ASSERT_TRUE(FramesUntil([] { return CurrentPage() == "LevelContinue"; }, 3000))
            << "the last move leads to page " << CurrentPage();
    }
    std::int32_t MovesLeft() const {
        for (const auto& limitation : Run().space->context()->GetAll<KMatchThree::Core::LevelMovements>())
            return limitation->movesLeft;
        return -1;
    }
};

// A fresh player's first continue is free; then the coin price rises 100 a paid continue up to
// 1300, every paid one spends its coins and marks the player data for the cloud; too few coins opens
// the store and the offer stays; refusing opens the fail popup, whose retry plays the level again.
TEST_F(LevelEndPanelsTest, ContinuesCostRisingCoinsUntilRefusedThenTheFailPopupRetries) {
    Open("12");
    LastMove();
    Picture("continue-offer-free");
    EXPECT_TRUE(Shown("ContinuePanel/Card/Coin/Free")) << "the first continue is free";
    EXPECT_FALSE(Shown("ContinuePanel/Card/Coin/Price"));
    EXPECT_FALSE(Shown("ContinuePanel/Card/Coin/Icon")) << "no coin under the free marking";
    Tap("ContinuePanel/Card/Coin");
    ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000)) << "page " << CurrentPage();
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(PlayerData::userData()->CanFreeContinue());

    PlayerData::inventory()->EarnItems("Coin", 900 + 1000 + 1100 + 1200 + 1300 + 1300);
    EXPECT_FALSE(PlayerData::isDirty()) << "nothing paid yet";
    std::int32_t coins = Coins();
    for (const std::int32_t price : {900, 1000, 1100, 1200, 1300, 1300}) {
        LastMove();
        if (price == 1300) Picture("continue-offer-coins");
        EXPECT_EQ(Text("ContinuePanel/Card/Coin/Price"), std::to_string(price));
        EXPECT_FALSE(Shown("ContinuePanel/Card/Coin/Free"));
        EXPECT_TRUE(Shown("ContinuePanel/Card/Coin/Icon"));
        Tap("ContinuePanel/Card/Coin");
        ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000)) << "page " << CurrentPage();
        coins -= price;
        EXPECT_EQ(Coins(), coins) << "price " << price;
        EXPECT_TRUE(PlayerData::isDirty()) << "price " << price;
        EXPECT_EQ(MovesLeft(), 5);
    }
    EXPECT_EQ(Coins(), 0);

    LastMove();
    Tap("ContinuePanel/Card/Coin");
    EXPECT_TRUE(FramesUntil([] { return CurrentPage() == "Store"; }, 120)) << "too few coins opens the store";
    Frames(60);
    Korvane::UI::Page::Back();
    EXPECT_TRUE(FramesUntil([] { return CurrentPage() == "LevelContinue"; }, 120))
        << "the player comes back to the same offer";
    EXPECT_EQ(Text("ContinuePanel/Card/Coin/Price"), "1300");

    Tap("ContinuePanel/Card/Refuse");
    ASSERT_TRUE(FramesUntil([] { return CurrentPage() == "LevelFailed"; }, 3000)) << "page " << CurrentPage();
    Picture("fail-popup");
    EXPECT_TRUE(Shown("ReadyLevelPanel/FailGroup"));
    EXPECT_FALSE(Shown("ReadyLevelPanel/ReadyGroup"));
    EXPECT_EQ(Text("ReadyLevelPanel/Title"), "Level 12");
    Tap("ReadyLevelPanel/Play");
    ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000)) << "the retry waits on page " << CurrentPage();
    EXPECT_EQ(ShownLevel(), "12");
    EXPECT_GT(MovesLeft(), 5);
}

// A won level's clear panel shows its number, stars and score, records the stars, and its next
// button opens the next level's entry panel, with one goal counter per collection goal; play starts it.
TEST_F(LevelEndPanelsTest, AWinShowsTheClearPanelAndNextOpensTheNextLevelsEntryPanel) {
    Open("1", true);
    ASSERT_TRUE(PlayToTheEnd(20000));
    ASSERT_EQ(CurrentPage(), "LevelComplete");
    const auto score = Run().space->context()->Get<KMatchThree::Core::Score>();
    ASSERT_TRUE(score);
    EXPECT_TRUE(FramesUntil([this] { return !Shown("LevelCompletePanel/Mask"); }, 600)) << "the stars end";
    Picture("clear-panel");
    EXPECT_EQ(Text("LevelCompletePanel/Card/Title"), "Level 1 cleared!");
    EXPECT_EQ(Text("LevelCompletePanel/Card/Score"), "Score " + std::to_string(score->value));
    for (int star = 1; star <= 3; ++star)
        EXPECT_EQ(Shown("LevelCompletePanel/Card/Star" + std::to_string(star) + "/On"), score->StarIsReached(star));
    EXPECT_EQ(PlayerData::levelProgress()->GetBestStar(1), score->StarCount());
    EXPECT_EQ(Text("LevelCompletePanel/Card/Chest/Count"), "1 / 8");

    Tap("LevelCompletePanel/Card/Next");
    ASSERT_TRUE(FramesUntil([] { return CurrentPage() == "LevelSelected"; }, 600)) << "page " << CurrentPage();
    Frames(30);
    EXPECT_FALSE(KMatchThree::Core::PuzzleSpace::Current()) << "the won level's space is gone";
    EXPECT_EQ(Text("ReadyLevelPanel/Title"), "Level 2");
    Picture("entry-panel-next");
    EXPECT_TRUE(Shown("ReadyLevelPanel/ReadyGroup"));
    std::size_t counters = 0;
    for (const auto& counter :
         screen->Part("ReadyLevelPanel/Goals")->GetComponentsInChildren<KMatchThree::Core::GoalCounter>(false)) {
        ++counters;
        EXPECT_TRUE(counter->icon && counter->icon->sprite()) << "every goal counter has its picture";
    }
    EXPECT_GE(counters, 1u);
    Tap("ReadyLevelPanel/Play");
    ASSERT_TRUE(FramesUntil([] { return WaitsForMove(); }, 3000)) << "level 2 waits on page " << CurrentPage();
    EXPECT_EQ(ShownLevel(), "2");
}

// The clear panel's chest gauge and banner after a win, by level and by what the player had cleared
// before: the stage's steps, the gauge growing by one step on a first clear only, the chest of the
// stage's last level, the open chest outside the current episode, and the banner from level 16.
TEST_F(LevelEndPanelsTest, TheChestGaugeCountsTheStageAndOpensItsChestOnAFirstClear) {
    Open("1", true);
    const auto panel =
        std::dynamic_pointer_cast<ClearLevel>(screen->Part("LevelCompletePanel")->GetComponent<ClearLevel>());
    ASSERT_TRUE(panel);
    struct Case {
        std::int32_t level, lastCleared;
        bool replay;
        const char* count;
        float start, target;
        const char* reward;
        bool banner;
    };
    constexpr float full = 524.0f;
    const Case cases[] = {
        {8, 7, false, "8 / 8", full * 7 / 8, full, "first_reward", false},
        {9, 8, false, "1 / 12", 0, full / 12, "", false},
        {16, 15, false, "8 / 12", full * 7 / 12, full * 8 / 12, "", true},
        {20, 19, false, "12 / 12", full * 11 / 12, full, "first_episode_clear", true},
        {21, 20, false, "1 / 20", 0, full / 20, "", true},
        {40, 39, false, "20 / 20", full * 19 / 20, full, "episdoe_clear_1", true},
        {9, 12, true, "1 / 12", full / 12, full / 12, "", false},
        {9, 30, true, "20 / 20", full, full, "", true},
    };
    for (const auto& c : cases) {
        const auto progress = PlayerData::levelProgress();
        progress->levels.clear();
        for (std::int32_t level = 1; level <= c.lastCleared; ++level) progress->SetBestStar(level, 1);
        auto score = std::make_shared<KMatchThree::Core::Score>();
        score->value = 150;
        panel->SetInfo(Shipped(std::to_string(c.level)), score);
        EXPECT_FLOAT_EQ(panel->GaugeWidth(), c.start) << "level " << c.level;
        Korvane::UI::Page::Get("LevelComplete")->Show();
        const int claimsBefore = claims;
        const std::int32_t coinsBefore = PlayerData::inventory()->GetItemCount("Coin");
        EXPECT_TRUE(UntilSettled(*panel)) << "level " << c.level;
        // The chest opens its reward popup over the panel, and the player's claim grants the pack.
        const bool chest = std::string(c.reward) != "";
        EXPECT_EQ(claims - claimsBefore, chest ? 1 : 0) << "level " << c.level;
        EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin") > coinsBefore, chest) << "level " << c.level;
        if (c.level == 20 && !c.replay) Picture("clear-panel-level-20");
        EXPECT_EQ(Text("LevelCompletePanel/Card/Chest/Count"), c.count) << "level " << c.level;
        EXPECT_FLOAT_EQ(panel->GaugeWidth(), c.target) << "level " << c.level;
        EXPECT_EQ(panel->rewardID, c.reward) << "level " << c.level;
        EXPECT_EQ(panel->firstClear, !c.replay) << "level " << c.level;
        EXPECT_EQ(Shown("LevelCompletePanel/Card/Banner"), c.banner) << "level " << c.level;
        EXPECT_EQ(progress->GetBestStar(c.level), 2) << "level " << c.level;
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(Shown("LevelCompletePanel/Card/Star" + std::to_string(star) + "/On"), star <= 2);
    }
    // A win with no star records nothing: the level stays open and its next clear is a first clear.
    PlayerData::levelProgress()->levels.clear();
    panel->SetInfo(Shipped("3"), std::make_shared<KMatchThree::Core::Score>());
    EXPECT_FALSE(PlayerData::levelProgress()->IsCompletedLevel(3));
    EXPECT_TRUE(panel->firstClear);
}

// The card holds the banner between the chest and the buttons when it shows; without it the buttons come up
// under the chest, as far from it as the banner would be, and the card ends under them: no empty band.
TEST_F(LevelEndPanelsTest, TheClearCardClosesUpUnderTheChestWhileItsBannerIsHidden) {
    Open("1", true);
    const auto panel = screen->Part("LevelCompletePanel")->GetComponent<ClearLevel>();
    ASSERT_TRUE(panel);
    float gapWithBanner = 0, heightWithBanner = 0;
    for (const std::int32_t lastCleared : {15, 9, 15}) {
        SCOPED_TRACE("last cleared " + std::to_string(lastCleared));
        const auto progress = PlayerData::levelProgress();
        progress->levels.clear();
        for (std::int32_t level = 1; level <= lastCleared; ++level) progress->SetBestStar(level, 1);
        auto score = std::make_shared<KMatchThree::Core::Score>();
        score->value = 150;
        panel->SetInfo(Shipped(std::to_string(lastCleared + 1)), score);
        Korvane::UI::Page::Get("LevelComplete")->Show();
        ASSERT_TRUE(UntilSettled(*panel));
        Frames(5);
        const bool banner = lastCleared + 1 >= ClearLevel::bannerFromLevel;
        ASSERT_EQ(Shown("LevelCompletePanel/Card/Banner"), banner);
        const Box card = BoxOf("LevelCompletePanel/Card"), chest = BoxOf("LevelCompletePanel/Card/Chest");
        const Box next = BoxOf("LevelCompletePanel/Card/Next"), close = BoxOf("LevelCompletePanel/Card/Close");
        const float unit = (card.right - card.left) / 900;
        EXPECT_NEAR(next.top, close.top, 0.01f * unit);
        EXPECT_LT(next.top, chest.bottom) << "the buttons stand under the chest";
        EXPECT_GT(next.bottom, card.bottom) << "the buttons stand on the card";
        EXPECT_LT(card.bottom + 60 * unit, next.bottom + 1) << "and not far above its edge";
        EXPECT_GT(card.bottom + 60 * unit, next.bottom);
        if (banner) {
            const Box strip = BoxOf("LevelCompletePanel/Card/Banner");
            EXPECT_LT(strip.top, chest.bottom);
            EXPECT_LT(next.top, strip.bottom) << "the banner does not lie over the buttons";
            gapWithBanner = chest.bottom - strip.top;
            heightWithBanner = card.top - card.bottom;
        } else {
            ASSERT_GT(gapWithBanner, 0);
            EXPECT_NEAR(chest.bottom - next.top, gapWithBanner, 0.5f * unit) << "no empty band under the chest";
            EXPECT_LT(card.top - card.bottom, heightWithBanner - 150 * unit);
        }
        Picture("clear-panel-after-" + std::to_string(lastCleared));
    }
}

// The later episodes' chests take turns, six of them.
TEST(ClearChestGaugeTest, TheEpisodeChestsTakeTurnsFromLevelForty) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {40, "episdoe_clear_1"}, {60, "episdoe_clear_2"}, {140, "episdoe_clear_6"}, {160, "episdoe_clear_1"}, {59, ""},
        {8, "first_reward"}};
    for (const auto& [level, reward] : cases)
        EXPECT_EQ(KMatchThree::ClearChestGauge::Of(level, false).rewardID, reward) << level;
    EXPECT_EQ(KMatchThree::ClearChestGauge::Of(8, true).rewardID, "") << "the first reward is given once";
}

} // namespace
} // namespace ScreensTest
