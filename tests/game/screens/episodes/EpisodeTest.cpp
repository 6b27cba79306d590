/*
 * Opens the episode list as a player does, through the lobby, and checks how it splits the level
 * catalogue into rows of twenty level buttons. Progress is set with Cleared before OpenEpisodes,
 * which loads the catalogue, waits for each page and hands back the list. The counts, icons and
 * selected row are then compared with that progress. The last two tests click rows, and the final
 * one samples the level buttons' height and opacity on each frame.
 */
#include "tests/game/screens/MenuScreensFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"
#include "game/meta/profile/UserData.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "game/screens/episodes/EpisodeButton.h"
#include "game/screens/episodes/EpisodeContainer.h"
#include "game/screens/episodes/EpisodePopup.h"
#include "game/screens/lobby/Lobby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using KMatchThree::EpisodeButton;
using KMatchThree::EpisodeContainer;
using KMatchThree::EpisodePopup;
using KMatchThree::Meta::PlayerData;

class EpisodeTest : public ScreensTest::MenuScreensFixture {
protected:
    /// The lobby of a catalogue of that many levels, then the episode list through its button.
    std::shared_ptr<EpisodePopup> OpenEpisodes(int levels) {
        // The profile and the catalogue are set before the screens open, so the lobby and the list
        // are built from them. A page that never arrives gives null, which the tests catch with
        // ASSERT_TRUE.
        PlayerData::userData()->ReceiveFirstInstall();
        Catalogue(levels);
        OpenScreens();
        if (!WaitPage("Lobby")) return nullptr;
        Korvane::Behaviour::GetAll<KMatchThree::Lobby>().front()->OnClickLevels();
        if (!WaitPage("EpisodeSelect")) return nullptr;
        Frames(30);
        const auto lists = Korvane::Behaviour::GetAllByID<EpisodePopup>(EpisodePopup::behaviourID);
        return lists.empty() ? nullptr : lists.front();
    }
    static std::string Count(const EpisodeContainer& row) { return row.labClearCount ? row.labClearCount->text() : ""; }
    // Without a gauge the result is -1, outside the 0 to 1 of a fill amount, so it cannot pass for
    // an empty one.
    static float Gauge(const EpisodeContainer& row) { return row.progressGauge ? row.progressGauge->fillAmount() : -1; }
    // How much of a row's level buttons shows: their height as a share of the unrolled height and
    // their opacity, 0 while the row is rolled up.
    struct Unrolled {
        float height = 0;
        float alpha = 0;
    };
    static Unrolled Shown(const EpisodeContainer& row) {
        const auto levels = row.gameObject()->transform()->Find("Levels");
        // An inactive Levels part counts as fully rolled up whatever its scale, so height 0 means
        // that nothing shows. Without a canvas group the buttons are opaque.
        if (!levels || !levels->gameObject()->activeSelf()) return {};
        const auto group = levels->gameObject()->GetComponent<Engine::CanvasGroup>();
        return {levels->localScale().y, group ? group->alpha() : 1.0f};
    }
};

TEST_F(EpisodeTest, FortyFiveLevelsGiveThreeRowsTheLastOfFiveLevelsAndAFreshProfileStartsInTheFirst) {
    const auto list = OpenEpisodes(45);
    ASSERT_TRUE(list);
    // 45 levels make rows of 20, 20 and 5.
    ASSERT_EQ(list->episodeList.size(), 3u);
    const auto& first = *list->episodeList[0];
    EXPECT_EQ(Count(first), "0 / 20");
    EXPECT_FLOAT_EQ(Gauge(first), 0);
    EXPECT_EQ(first.ShownIcon(), EpisodeContainer::Current);
    EXPECT_EQ(list->selectedIndex, 0) << "the current episode unrolls";
    EXPECT_TRUE(first.IsUnrolled());
    for (std::size_t index : {1u, 2u}) {
        EXPECT_EQ(list->episodeList[index]->ShownIcon(), EpisodeContainer::Locked);
        EXPECT_FALSE(list->episodeList[index]->buttonSelect->interactable());
    }
    EXPECT_EQ(Count(*list->episodeList[1]), "0 / 20");
    EXPECT_EQ(Count(*list->episodeList[2]), "0 / 5");
}

TEST_F(EpisodeTest, TheLastRowHidesTheButtonsPastTheCatalogue) {
    // Levels 1 to 44 are cleared, so level 45 is the current one. It lies in the third row, where
    // 44 - 40 = 4 of 5 are done.
    Cleared(44, 2);
    const auto list = OpenEpisodes(45);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->selectedIndex, 2);
    const auto& last = *list->episodeList[2];
    EXPECT_EQ(Count(last), "4 / 5");
    // A row keeps all twenty buttons even when it has fewer levels; those past the catalogue are
    // only switched off.
    ASSERT_EQ(last.buttons.size(), 20u);
    for (std::size_t index = 0; index < last.buttons.size(); ++index)
        EXPECT_EQ(last.buttons[index]->gameObject()->activeSelf(), index < 5) << "button " << index + 1;
}

TEST_F(EpisodeTest, ACompletedEpisodeShowsItsThreeStarTally) {
    Cleared(20, 2);
    // The second call raises the first sixteen levels to three stars and leaves the other four at
    // two, so the count stays 20 / 20 while the icon reflects the stars.
    Cleared(16, 3);
    const auto list = OpenEpisodes(45);
    ASSERT_TRUE(list);
    const auto& first = *list->episodeList[0];
    EXPECT_EQ(Count(first), "20 / 20");
    EXPECT_FLOAT_EQ(Gauge(first), 1);
    EXPECT_EQ(first.ShownIcon(), EpisodeContainer::ManyThreeStars);
    EXPECT_EQ(list->episodeList[1]->ShownIcon(), EpisodeContainer::Current);
    EXPECT_EQ(list->selectedIndex, 1);
}

TEST_F(EpisodeTest, WithEveryEpisodeClearedTheListOpensOnTheLastOne) {
    Cleared(45, 3);
    const auto list = OpenEpisodes(45);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->selectedIndex, 2) << "no episode is current: the last one unrolls, not the first";
    // The content is moved up by two row heights, which brings the third row to the top of the
    // view.
    EXPECT_FLOAT_EQ(list->scrollViewContent->localPosition().y, 2 * EpisodePopup::openRowHeight);
    EXPECT_EQ(Count(*list->episodeList[2]), "5 / 5");
}

TEST_F(EpisodeTest, ALockedLevelButtonIgnoresClicksAnOpenOneOpensTheEntryPanel) {
    Cleared(2, 3);
    const auto list = OpenEpisodes(45);
    ASSERT_TRUE(list);
    const auto& first = *list->episodeList[0];
    // Indices start at 0: buttons[5] is level 6, well past the two cleared levels, and buttons[1]
    // is level 2.
    const auto& locked = first.buttons[5];
    EXPECT_TRUE(locked->IsLocked());
    locked->OnClickStart();
    // A second of frames gives a page change time to happen, so staying on the list means the
    // click was ignored.
    Frames(60);
    EXPECT_EQ(CurrentPage(), "EpisodeSelect");
    const auto& open = first.buttons[1];
    ASSERT_FALSE(open->IsLocked());
    EXPECT_TRUE(open->goStarOn[2]->activeSelf()) << "its three stars show";
    open->OnClickStart();
    ASSERT_TRUE(WaitPage("LevelSelected"));
    const auto panel = KMatchThree::ReadyLevel::All().front();
    EXPECT_EQ(panel->selectedLevel->order, 2);
    EXPECT_TRUE(panel->IsEpisodePopup);
}

TEST_F(EpisodeTest, TappingTheOpenRowRollsItUpAndAnotherRowUnrollsInItsPlace) {
    // With 25 levels cleared the current one is 26, in the second row (21 to 40), so the list
    // opens with index 1 unrolled.
    Cleared(25, 1);
    const auto list = OpenEpisodes(45);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->selectedIndex, 1);
    list->OnClickEpisode(0);
    Frames(30);
    EXPECT_EQ(list->selectedIndex, 0);
    EXPECT_TRUE(list->episodeList[0]->IsUnrolled());
    EXPECT_FALSE(list->episodeList[1]->IsUnrolled());
    list->OnClickEpisode(0);
    Frames(30);
    // -1 means that no row is open.
    EXPECT_EQ(list->selectedIndex, -1);
    EXPECT_FALSE(list->episodeList[0]->IsUnrolled());
}

// The clips play frame by frame: the open row folds its buttons away, then the tapped one unfolds
// them from under its head, past full height and back, fading them in.
TEST_F(EpisodeTest, RowsRollUpAndUnrollFrameByFrame) {
    Cleared(25, 1);
    const auto list = OpenEpisodes(45);
    ASSERT_TRUE(list);
    const auto& first = *list->episodeList[0];
    const auto& second = *list->episodeList[1];
    EXPECT_FLOAT_EQ(Shown(second).height, 1) << "the current row has unrolled";
    EXPECT_FLOAT_EQ(Shown(second).alpha, 1);
    list->OnClickEpisode(0);
    std::vector<Unrolled> folding, unfolding;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // Only frames where a row shows are kept, so each list holds just that row's own motion,
        // without the wait before or after it.
        if (Shown(second).height > 0) folding.push_back(Shown(second));
        if (Shown(first).height > 0) unfolding.push_back(Shown(first));
        EXPECT_FALSE(Shown(first).height > 0 && Shown(second).height > 0)
            << "one row is open at a time, frame " << frame;
    }
    // The unrolled row rests at full height: its motion ends at the first frame there.
    const auto resting = [](const Unrolled& shown) { return shown.height == 1 && shown.alpha == 1; };
    // The loop stops with one resting frame left, the one that ends the motion. Otherwise the idle
    // rest of the 60 frames would count towards its length.
    while (unfolding.size() > 1 && resting(unfolding.back()) && resting(unfolding[unfolding.size() - 2]))
        unfolding.pop_back();
    // A quarter of a second each way at 60 frames a second.
    ASSERT_GE(folding.size(), 12u);
    // 0.25 s at 60 frames a second is 15 frames, and 12 to 16 are accepted. The lower bounds are
    // ASSERTs because front() and back() below need filled lists.
    ASSERT_GE(unfolding.size(), 12u);
    EXPECT_LE(folding.size(), 16u);
    EXPECT_LE(unfolding.size(), 16u);
    EXPECT_GT(folding.front().height, 1) << "the fold starts from the overshoot the unroll passes";
    // Opacity may stay level between frames but never rise. Height is left out of this check
    // because the fold begins above 1.
    for (std::size_t frame = 1; frame < folding.size(); ++frame)
        EXPECT_LE(folding[frame].alpha, folding[frame - 1].alpha) << "fading out, frame " << frame;
    EXPECT_LT(folding.back().height, 0.2f);
    EXPECT_LT(unfolding.front().height, 0.2f);
    EXPECT_LT(unfolding.front().alpha, 0.3f);
    // max_element gives the first highest frame, the top of the overshoot. It must pass full
    // height by less than 5 percent.
    const auto peak = std::max_element(unfolding.begin(), unfolding.end(),
                                       [](const Unrolled& a, const Unrolled& b) { return a.height < b.height; });
    EXPECT_GT(peak->height, 1.0f);
    EXPECT_LT(peak->height, 1.05f);
    // Strict growth is required only up to the peak, as the height falls back to 1 after it.
    for (auto frame = unfolding.begin() + 1; frame <= peak; ++frame)
        EXPECT_GT(frame->height, (frame - 1)->height) << "growing, frame " << frame - unfolding.begin();
    EXPECT_FLOAT_EQ(unfolding.back().height, 1) << "at rest the buttons stand at full height";
    EXPECT_FLOAT_EQ(unfolding.back().alpha, 1);
    EXPECT_FALSE(second.IsUnrolled());
    // An exact 0, not merely a small height, shows that the folded row's buttons are switched off.
    EXPECT_EQ(Shown(second).height, 0);
}

} // namespace
