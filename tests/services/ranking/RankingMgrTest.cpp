/*
 * Drives the contest from the lobby check to the reward claim against a scripted server and checks
 * both the packets sent and what the scene shows. The usual path is to script a board, build a
 * RankingScene, switch the contest on with Enable, fetch the state with Check and open the popup
 * with OpenBoard. Replies arrive while RunUntilIdle runs, and Frame gives components a turn to
 * react, so expectations come after both. Time moves when a test advances the clock, which lets
 * countdowns and delays be checked exactly. Packet numbers identify the requests: 1110 reward
 * table, 1112 state, 1108 board, 1111 claim and 1109 nickname.
 */
#include "tests/services/ranking/RankingFixture.h"

#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/Inventory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace KMatchThree::Services::Testing {
namespace {

using Tools::ServerFault;

// One day is 86,400,000 milliseconds, the unit Board() takes. The LL suffix keeps sums such as 3 *
// day + 5 * 3600 * 1000 in 64 bits.
constexpr std::int64_t day = 24LL * 3600 * 1000;

// Adds the steps most tests share, so that a test body holds just what is particular to its case.
class RankingMgrTest : public RankingServerFixture {
protected:
    /// The title's part: the contest on and a nickname known.
    void Enable(RankingScene& scene, const std::string& nickName = "Ann") {
        // Sets the fields directly, without any request. A nickname of "-1" means the player has
        // none yet.
        scene.manager->IsEnableRanking = true;
        scene.manager->myNickName = nickName;
    }
    /// The lobby set-up's check, answered.
    void Check(RankingScene& scene) {
        scene.manager->CheckRankingInfo(RankingMgr::CallPoint::Badge);
        // An ASSERT in a helper leaves the helper, not the test, so a failure here is recorded and
        // the calling test carries on.
        ASSERT_TRUE(RunUntilIdle());
    }
    /// The popup opened and its board answered.
    void OpenBoard(RankingScene& scene) {
        // The order matters: the popup sends its request, the reply is delivered, and one more
        // frame lets the popup lay itself out.
        scene.popup->ShowPopup();
        ASSERT_TRUE(RunUntilIdle());
        Frame();
    }
    // Reads the object's own flag and ignores its parents, so a view inside a hidden popup can
    // still count as shown.
    static bool Shown(const std::shared_ptr<Engine::GameObject>& object) { return object->activeSelf(); }
    // Counts over the whole test, including earlier cases of a loop.
    std::size_t Count(int packet) const {
        const auto packets = Packets();
        return static_cast<std::size_t>(std::count(packets.begin(), packets.end(), packet));
    }
};

TEST_F(RankingMgrTest, AContestThatIsOffSendsNothingAndKeepsTheBadgeHidden) {
    RankingScene scene;
    // Enable is not called, so the contest flag keeps its default. Running until idle before
    // looking at the packets catches a request that would go out late.
    scene.manager->CheckRankingInfo(RankingMgr::CallPoint::Badge);
    scene.manager->GetRankingData();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Packets().empty());
    EXPECT_FALSE(Shown(scene.badge->gameObject()));
}

TEST_F(RankingMgrTest, TheFirstCheckFetchesTheRewardTableThenTheStateAndLaterChecksOnlyTheState) {
    server->ScriptRanking(Board());
    RankingScene scene;
    Enable(scene);
    Check(scene);
    // The reward table has to arrive before the state is asked for, hence the fixed order.
    EXPECT_EQ(Packets(), (std::vector<int>{1110, 1112}));
    ASSERT_TRUE(scene.manager->rankingRewardList);
    EXPECT_EQ(scene.manager->rankingRewardList->rewardList.size(), 3u);
    EXPECT_EQ(scene.manager->rankingEndTime, server->Ranking().rankingEndTime);
    // The table is kept after the first check, so the second adds a single 1112.
    Check(scene);
    EXPECT_EQ(Packets(), (std::vector<int>{1110, 1112, 1112}));
}

TEST_F(RankingMgrTest, OtherCallersAskForTheStateWithTheirOwnHandler) {
    const auto board = Board();
    server->ScriptRanking(board);
    Outcomes outcomes;
    // No scene exists here: this manager is the fixture's own member, not RankingScene::manager.
    // The request goes out without a 1110 before it, and the reply comes to the caller's handler.
    manager->SendCheckRanking(outcomes.Callback());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Packets(), std::vector<int>{1112});
    // Exactly one call is expected; its first part is the reply text and its second tells whether
    // the request succeeded.
    ASSERT_EQ(outcomes.calls.size(), 1u);
    ASSERT_TRUE(outcomes.calls[0].second);
    const auto reply = Recv_1112::Read(outcomes.calls[0].first);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->rankingEndTime, board.rankingEndTime);
}

TEST_F(RankingMgrTest, ARefusedRewardTableIsAskedForAgainByTheNextCheck) {
    server->ScriptRanking(Board());
    RankingScene scene;
    Enable(scene);
    // The fault hits one request, the 1110. The check stops there without asking for the state,
    // and the next check starts again with 1110 and then gets its 1112.
    server->ScriptFault(ServerFault::RetZero);
    Check(scene);
    EXPECT_EQ(Packets(), (std::vector<int>{1110}));
    EXPECT_FALSE(scene.manager->rankingRewardList);
    Check(scene);
    EXPECT_EQ(Packets(), (std::vector<int>{1110, 1110, 1112}));
}

TEST_F(RankingMgrTest, TheBadgeShowsTheStateTheServerReports) {
    // The first three fields describe the server's board, the last three what the badge must then
    // show.
    struct Case {
        std::int32_t rankreward, oldrankview;
        std::int64_t endsIn;
        bool badge, redDot, countdown;
    };
    // Either flag alone lights the red dot and replaces the countdown, since a finished week waits
    // to be looked at. With neither flag, the end time decides: still ahead gives a countdown,
    // already past hides the badge.
    const Case cases[] = {
        {0, 0, 3 * day, true, false, true},
        {1, 0, 3 * day, true, true, false},
        {0, 1, 3 * day, true, true, false},
        {0, 0, -1000, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rankreward << c.oldrankview << " ends in " << c.endsIn);
        auto board = Board(c.endsIn);
        board.rankreward = c.rankreward;
        board.oldrankview = c.oldrankview;
        server->ScriptRanking(board);
        // A new scene per case keeps the badge of one case from carrying its state into the next.
        RankingScene scene;
        Enable(scene);
        Check(scene);
        EXPECT_EQ(Shown(scene.badge->gameObject()), c.badge);
        EXPECT_EQ(Shown(scene.badge->redDot), c.redDot);
        // Both halves are needed: a timer may be visible but stopped, or running on a hidden
        // object.
        EXPECT_EQ(Shown(scene.badge->timer->gameObject()) && scene.badge->timer->TimerOn, c.countdown);
    }
}

TEST_F(RankingMgrTest, TheBadgeCountdownEndingAsksForTheNextWeek) {
    server->ScriptRanking(Board(3000));
    RankingScene scene;
    Enable(scene);
    Check(scene);
    EXPECT_EQ(scene.badge->timer->Shown(), "00:00:03");
    auto next = Board(7 * day);
    // The next week must be in place before the clock moves, because the end of the countdown
    // sends the request that reads it.
    server->ScriptRanking(next);
    // Moves exactly to the end of the 3000 ms window; the frame after it lets the timer notice.
    clock.AdvanceSeconds(3);
    Frame();
    ASSERT_TRUE(RunUntilIdle());
    // One 1112 came from Check and one from the countdown.
    EXPECT_EQ(Count(1112), 2u);
    EXPECT_EQ(scene.manager->rankingEndTime, next.rankingEndTime);
    EXPECT_TRUE(scene.badge->timer->TimerOn);
}

TEST_F(RankingMgrTest, ThisWeeksBoardFillsTheRowsTheOwnRowAndTheCountdown) {
    // The extra five hours show that part of a day is dropped: the text says 3 days, not 4.
    auto board = Board(3 * day + 5 * 3600 * 1000);
    // The default board has eight entries. Cutting it to three leaves two of the five rows without
    // an entry, and those must be hidden.
    board.thisWeek.resize(3);
    board.thisWeek[1].nickName = "<color=red>Boss</color>";
    server->ScriptRanking(board);
    RankingScene scene(5);
    Enable(scene, "Ann");
    Check(scene);
    scene.popup->ShowPopup();
    EXPECT_TRUE(Shown(scene.popup->loadingView));
    // Opening the popup stops the badge's countdown, before any reply has come.
    EXPECT_FALSE(scene.badge->timer->TimerOn);
    ASSERT_TRUE(RunUntilIdle());
    Frame();
    EXPECT_EQ(server->Received().back().packet, 1108);
    // Type 1 asks for this week's board; type 2, used further down, asks for last week's.
    EXPECT_NE(server->Received().back().json.find("\"type\":1"), std::string::npos);
    EXPECT_FALSE(Shown(scene.popup->loadingView));
    EXPECT_TRUE(Shown(scene.popup->listView));
    EXPECT_FALSE(Shown(scene.popup->okButton));
    EXPECT_FALSE(scene.popup->IsLastWeek);
    EXPECT_EQ(scene.popup->timer->Shown(), "3 days left");
    EXPECT_TRUE(scene.popup->timer->TimerOn);
    const auto& rows = scene.popup->leaderboardItems;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Shown(rows[i]->gameObject()), i < 3) << i;
    // Rank 1 wears the first crown instead of a number.
    EXPECT_TRUE(Shown(rows[0]->goTopRanker[0]));
    EXPECT_FALSE(Shown(rows[0]->rankLabel->gameObject()));
    EXPECT_EQ(rows[0]->nickNameLabel->text(), "Marigold");
    EXPECT_EQ(rows[0]->scoreLabel->text(), "181500");
    // Another player's name is shown as typed, never read as markup.
    EXPECT_EQ(rows[1]->nickNameLabel->text(), "<color=red>Boss</color>");
    EXPECT_FALSE(rows[1]->nickNameLabel->supportRichText());
    const auto& mine = scene.popup->myRank;
    // The own row is not part of the list, so it carries -1 where list rows have their position.
    EXPECT_EQ(mine->mIndex, -1);
    EXPECT_EQ(mine->rankLabel->text(), "12");
    EXPECT_EQ(mine->nickNameLabel->text(), "Ann");
    EXPECT_EQ(mine->starLabel->text(), "9");
}

TEST_F(RankingMgrTest, RewardPreviewsFollowTheRewardTable) {
    auto board = Board();
    // Each entry is a first rank, a last rank and six counts, in the order hammer, plus, suffle,
    // rocket, bomb, rainbow. Ranks 4 to 10 with {1, 1, 0, 0, 0, 1} therefore get one hammer, one
    // plus and one rainbow; zero counts leave no item. Rank 12 falls in 11 to 50 and gets two
    // bombs, while 60 and 0 fall in no range.
    board.rewardList = {{1, 3, {3, 3, 3, 2, 2, 2}}, {4, 10, {1, 1, 0, 0, 0, 1}}, {11, 50, {0, 0, 0, 0, 2, 0}}};
    server->ScriptRanking(board);
    RankingScene scene;
    Enable(scene);
    Check(scene);
    // At most one of the two flags is true: a single item uses one view, several use the other,
    // and no item shows neither. A box of -1 means no picture is expected.
    struct Case {
        std::int32_t rank;
        std::vector<std::pair<std::string, std::int32_t>> items;
        bool one, several;
        std::int32_t box;
    };
    const Case cases[] = {
        {12, {{"Pre_BombBooster", 2}}, true, false, -1},
        {60, {}, false, false, -1},
        {0, {}, false, false, -1},
        {4, {{"Ingame_HammerBooster", 1}, {"Ingame_PlusBooster", 1}, {"Pre_RainbowBooster", 1}}, false, true, 1},
        {1,
         {{"Ingame_HammerBooster", 3},
          {"Ingame_PlusBooster", 3},
          {"Ingame_SuffleBooster", 3},
          {"Pre_RocketBooster", 2},
          {"Pre_BombBooster", 2},
          {"Pre_RainbowBooster", 2}},
         false,
         true,
         1},
    };
    // The same row serves all cases, so SetInfo must also undo what the previous rank showed. Rank
    // 60 after rank 12, for example, has to hide the single reward again.
    auto row = scene.popup->leaderboardItems[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank);
        std::vector<std::pair<std::string, std::int32_t>> items;
        for (const auto& item : scene.manager->GetRewardPack(c.rank)) items.emplace_back(item->itemID, item->count);
        EXPECT_EQ(items, c.items);
        row->SetInfo(0, c.rank, "Someone", 1, 2);
        EXPECT_EQ(Shown(row->oneRewardView), c.one);
        EXPECT_EQ(Shown(row->multiRewardView), c.several);
        // Both cases that get here have at least three items, so indexing c.items by slot stays in
        // range.
        if (c.several) {
            EXPECT_EQ(row->ShownBox(), c.box);
            // Slots beyond the items are hidden; the first three slots hold the first three items.
            for (std::size_t i = 0; i < row->boxRewaardItems.size(); ++i)
                EXPECT_EQ(row->boxRewaardItems[i].itemID, c.items[i].first);
        }
    }
    // A box picture list shorter than the item count shows the last picture; none at all shows none.
    row->goBoxes.resize(1);
    // Rank 1 has six items but just one picture is left, so the index is held at 0.
    row->SetInfo(0, 1, "Someone", 1, 2);
    EXPECT_EQ(row->ShownBox(), 0);
    row->goBoxes.clear();
    row->SetInfo(0, 1, "Someone", 1, 2);
    EXPECT_EQ(row->ShownBox(), -1);
}

TEST_F(RankingMgrTest, MoreEntriesThanRowViewsFillEveryViewAndNoMore) {
    server->ScriptRanking(Board());
    RankingScene scene(2);
    Enable(scene);
    Check(scene);
    OpenBoard(scene);
    // The data keeps all eight entries even though two views exist; the limit applies to the views
    // alone.
    ASSERT_EQ(scene.manager->rankingData->rankData.size(), 8u);
    EXPECT_EQ(scene.popup->leaderboardItems[1]->nickNameLabel->text(), "Tamsin");
    // A tap on a row index the popup has no view for opens nothing.
    scene.popup->ShowBoxRewardInfo(false, 5);
    // Index 5 has no view among the two, and the stored index stays at 0, which stands for no open
    // bubble.
    EXPECT_EQ(scene.popup->showBoxRewarInfoIndex, 0);
}

TEST_F(RankingMgrTest, RewardBubblesOpenOneAtATimeAndCloseOnScroll) {
    server->ScriptRanking(Board());
    RankingScene scene(3);
    Enable(scene);
    Check(scene);
    OpenBoard(scene);
    const auto& rows = scene.popup->leaderboardItems;
    rows[1]->OnClickBox();
    EXPECT_TRUE(Shown(rows[1]->rewardBubble));
    // Tapping rows[1] stores 2, so the number is one above the row's index and 0 stays free to
    // mean that none is open.
    EXPECT_EQ(scene.popup->showBoxRewarInfoIndex, 2);
    // A second tap on the same row closes its bubble.
    rows[1]->OnClickBox();
    EXPECT_FALSE(Shown(rows[1]->rewardBubble));
    rows[0]->OnClickBox();
    // The own row has a flag of its own instead of an index, yet opening it must still close the
    // bubble of a list row.
    scene.popup->myRank->OnClickBox();
    EXPECT_FALSE(Shown(rows[0]->rewardBubble));
    EXPECT_TRUE(Shown(scene.popup->myRank->rewardBubble));
    EXPECT_TRUE(scene.popup->showMyBoxRewardInfo);
    // This is the handler for scrolling; it closes whichever bubble is open, here the own row's.
    scene.popup->OnChangeValue();
    EXPECT_FALSE(Shown(scene.popup->myRank->rewardBubble));
    EXPECT_FALSE(scene.popup->showMyBoxRewardInfo);
}

TEST_F(RankingMgrTest, ABoardThatDoesNotArriveShowsTheNoConnectionView) {
    server->ScriptRanking(Board());
    RankingScene scene;
    Enable(scene);
    Check(scene);
    // Faults are used up in order, one per request. None lets the first request of the opening
    // through, so Status500 falls on the 1108, which the test confirms was the last packet sent.
    server->ScriptFault(ServerFault::None);
    server->ScriptFault(ServerFault::Status500);
    OpenBoard(scene);
    EXPECT_EQ(Packets().back(), 1108);
    EXPECT_TRUE(Shown(scene.popup->noConnectionView));
    EXPECT_FALSE(Shown(scene.popup->listView));
    EXPECT_FALSE(Shown(scene.popup->loadingView));
}

TEST_F(RankingMgrTest, AnEndedContestShowsTheEndedViewInsteadOfLoadingForEver) {
    // The window closed one second ago. Since no board is asked for, no reply will come to remove
    // the loading view, and the popup has to switch to the ended view by itself.
    server->ScriptRanking(Board(-1000));
    RankingScene scene;
    Enable(scene);
    Check(scene);
    OpenBoard(scene);
    EXPECT_EQ(Count(1108), 0u);
    EXPECT_TRUE(Shown(scene.popup->endedView));
    EXPECT_FALSE(Shown(scene.popup->loadingView));
}

TEST_F(RankingMgrTest, LastWeeksRewardIsClaimedThroughTheChestAndTheNextWeekFollows) {
    auto board = Board();
    // rankreward says a reward is waiting, and oldrankview that last week's board has not been
    // looked at. They are cleared at different moments below.
    board.rankreward = 1;
    board.oldrankview = 1;
    // Position 4 is the bomb and position 5 the rainbow, which gives the two chest items checked
    // later.
    board.myReward = {0, 0, 0, 0, 2, 1};
    server->ScriptRanking(board);
    RankingScene scene;
    Enable(scene);
    Check(scene);
    EXPECT_TRUE(Shown(scene.badge->redDot));
    // Keeps the callback instead of calling it, so the test can look at the scene while the chest
    // is still unopened.
    std::function<void()> openChest;
    std::vector<std::pair<std::string, std::int32_t>> chestItems;
    LeaderboardPopup::SetChestPresenter([&](const LeaderboardPopup::RewardItems& items, std::int32_t index,
                                            const std::string& id, std::function<void()> onOpened) {
        EXPECT_EQ(index, 6);
        EXPECT_EQ(id, "ranking_reward");
        for (const auto& item : items) chestItems.emplace_back(item->itemID, item->count);
        openChest = std::move(onOpened);
        return true;
    });
    OpenBoard(scene);
    EXPECT_NE(server->Received().back().json.find("\"type\":2"), std::string::npos);
    EXPECT_TRUE(scene.popup->IsLastWeek);
    EXPECT_TRUE(Shown(scene.popup->okButton));
    // Showing last week's board is enough to clear this flag; the reward itself stays until the
    // claim is finished.
    EXPECT_FALSE(scene.manager->IsExistOldView());
    scene.popup->OnClickOK();
    ASSERT_TRUE(RunUntilIdle());
    Frame();
    EXPECT_EQ(Packets().back(), 1111);
    ASSERT_TRUE(openChest);
    EXPECT_EQ(chestItems,
              (std::vector<std::pair<std::string, std::int32_t>>{{"Pre_BombBooster", 2}, {"Pre_RainbowBooster", 1}}));
    // Between the server's answer and the opened chest, touches are blocked and the reward still
    // counts as present.
    EXPECT_TRUE(Shown(scene.popup->touchBlocker));
    EXPECT_TRUE(scene.manager->IsExistReward());
    // Taken before the chest opens, as the baseline for the delayed check.
    const std::size_t checks = Count(1112);
    // Opening the chest finishes the claim: the reward is cleared, the blocker goes and the badge
    // hides until the new week is known.
    openChest();
    Frame();
    EXPECT_FALSE(scene.manager->IsExistReward());
    EXPECT_FALSE(Shown(scene.popup->touchBlocker));
    EXPECT_FALSE(Shown(scene.badge->gameObject()));
    // The popup is expected to be closed after one frame more than the other changes.
    Frame();
    EXPECT_FALSE(scene.popup->IsShown());
    // The new week is asked for after two seconds of wall-clock time, not before.
    clock.AdvanceSeconds(1.9);
    Frame();
    EXPECT_EQ(Count(1112), checks);
    // 1.9 and 0.2 seconds make 2.1, just past the two-second delay.
    clock.AdvanceSeconds(0.2);
    Frame();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Count(1112), checks + 1);
    EXPECT_TRUE(Shown(scene.badge->gameObject()));
    // No new board was scripted in between, so after the claim the server itself reports nothing
    // left to collect.
    EXPECT_FALSE(Shown(scene.badge->redDot));
}

TEST_F(RankingMgrTest, ClosingLastWeeksBoardActsAsOK) {
    // claims is the number of 1111 requests the closing must cause: none when no reward waits, one
    // otherwise, even if the reward turns out empty.
    struct Case {
        std::int32_t rankreward;
        std::array<std::int32_t, 6> reward;
        std::size_t claims;
    };
    // Without a reward; with one; with a reward the server hands out empty, which must still finish.
    const Case cases[] = {{0, {}, 0}, {1, {0, 0, 0, 0, 2, 0}, 1}, {1, {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reward " << c.rankreward << " claims " << c.claims);
        auto board = Board();
        board.rankreward = c.rankreward;
        board.oldrankview = 1;
        board.myReward = c.reward;
        server->ScriptRanking(board);
        RankingScene scene;
        Enable(scene);
        Check(scene);
        OpenBoard(scene);
        // The server and the inventory carry over from case to case, so the checks below compare
        // with these starting values.
        const std::size_t claims = Count(1111), checks = Count(1112);
        const std::int32_t bombs = Meta::PlayerData::inventory()->GetItemCount("Pre_BombBooster");
        // Closes with the X instead of OK. The steps that follow must be the same, or last week's
        // board would be left unfinished.
        scene.popup->OnClickClose();
        ASSERT_TRUE(RunUntilIdle());
        Frame();
        Frame();
        EXPECT_EQ(Count(1111), claims + c.claims);
        EXPECT_FALSE(scene.manager->IsExistReward());
        EXPECT_FALSE(Shown(scene.popup->touchBlocker));
        EXPECT_FALSE(Shown(scene.badge->gameObject()));
        // Without a chest popup the reward goes straight to the inventory.
        EXPECT_EQ(Meta::PlayerData::inventory()->GetItemCount("Pre_BombBooster"), bombs + c.reward[4]);
        // Passes the two-second delay in one step; all three cases end by asking for the new week,
        // whether or not there was a claim.
        clock.AdvanceSeconds(2.1);
        Frame();
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(Count(1112), checks + 1);
    }
}

TEST_F(RankingMgrTest, AFailedClaimKeepsTheRewardAndSaysThereIsNoConnection) {
    auto board = Board();
    board.rankreward = 1;
    board.oldrankview = 1;
    server->ScriptRanking(board);
    RankingScene scene;
    Enable(scene);
    Check(scene);
    OpenBoard(scene);
    // Set after the board has opened, so the fault hits the claim and not the board request.
    server->ScriptFault(ServerFault::RetZero);
    scene.popup->OnClickOK();
    ASSERT_TRUE(RunUntilIdle());
    // The reward and the open popup both survive the failure, so the player can press OK again.
    EXPECT_TRUE(scene.manager->IsExistReward());
    EXPECT_EQ(Toast::Shown(), std::vector<std::string>{"No connection"});
    EXPECT_TRUE(scene.popup->IsShown());
}

TEST_F(RankingMgrTest, TheBadgeTapAsksForANicknameFirstAndNeedsTheInternet) {
    server->ScriptRanking(Board());
    RankingScene scene;
    Enable(scene, "-1");
    Check(scene);
    // Reachability is set through a static call, so it is put back below before the second tap.
    // Offline, the tap gives a toast and no popup.
    Engine::Reachability::Set(Engine::NetworkReachability::NotReachable);
    scene.badge->OnClickBadge();
    EXPECT_EQ(Toast::Shown(), std::vector<std::string>{"No connection"});
    Engine::Reachability::Set(Engine::NetworkReachability::ReachableViaLocalArea);
    scene.badge->OnClickBadge();
    Frame();
    EXPECT_TRUE(scene.nickname->IsShown());
    EXPECT_FALSE(scene.popup->IsShown());
    // The mask covers the done button as long as the input holds fewer than three characters, as
    // it does on opening.
    EXPECT_TRUE(Shown(scene.nickname->doneMask));
}

TEST_F(RankingMgrTest, NicknamesNeedThreeCharactersAndTheServersAnswerDecides) {
    // sent tells whether a 1109 goes out, and adopted is the nickname known afterwards, with "-1"
    // for none. For "Taken" the server picks "Taken2": the player gets a toast but also the new
    // name, so the board opens. A bad word or a failed request leaves the name unset and the popup
    // open.
    struct Case {
        std::string typed;
        ServerFault fault;
        bool sent;
        std::string adopted;
        std::vector<std::string> toasts;
        bool boardOpens;
    };
    const Case cases[] = {
        {"Jo", ServerFault::None, false, "-1", {}, false},
        // Two characters in three bytes are still two characters.
        {"Zö", ServerFault::None, false, "-1", {}, false},
        {"Zoë", ServerFault::None, true, "Zoë", {}, true},
        {"Taken", ServerFault::None, true, "Taken2", {"That name was taken"}, true},
        {"xxbadxx", ServerFault::None, true, "-1", {"Please choose another name"}, false},
        {"Nobody", ServerFault::Status500, true, "-1", {"No connection"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto board = Board();
        board.takenNames = {"Taken"};
        board.badWords = {"bad"};
        server->ScriptRanking(board);
        // Toasts add up, so each case starts from an empty list.
        Toast::Reset();
        RankingScene scene;
        Enable(scene, "-1");
        Check(scene);
        scene.nickname->Show();
        Frame();
        scene.nickname->input->SetText(c.typed);
        // The limit counts code points, not bytes: "Zö" is 2 and stays masked, "Zoë" is 3 and is
        // allowed.
        EXPECT_EQ(Shown(scene.nickname->doneMask), NicknamePopup::CodePoints(c.typed) < 3);
        const std::size_t before = Count(1109);
        // Scripted after Check, so that it is the nickname request that fails.
        if (c.fault != ServerFault::None) server->ScriptFault(c.fault);
        // Calls the handler directly, past the mask, so the short names show that the handler
        // checks the length too.
        scene.nickname->OnClickDone();
        ASSERT_TRUE(RunUntilIdle());
        Frame();
        Frame();
        EXPECT_EQ(Count(1109), before + (c.sent ? 1 : 0));
        EXPECT_EQ(scene.manager->myNickName, c.adopted);
        if (c.adopted != "-1") {
            // The name must reach the player's save as well as the manager. This is checked for
            // adopted names only, because the save may still hold the name from an earlier case.
            EXPECT_EQ(Meta::PlayerData::userData()->GetNickName(), c.adopted);
        }
        EXPECT_EQ(Toast::Shown(), c.toasts);
        EXPECT_EQ(scene.nickname->IsShown(), !c.boardOpens);
        EXPECT_EQ(scene.popup->IsShown(), c.boardOpens);
    }
}

} // namespace
} // namespace KMatchThree::Services::Testing
