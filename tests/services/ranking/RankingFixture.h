/*
 * Builds a small contest scene and a scripted server for the ranking tests. The free functions
 * assemble game objects from the bottom up: views and labels go into rows and timers, and
 * RankingScene joins those into a badge, two popups and the manager under one root.
 * RankingServerFixture adds the server side, handing out a board whose dates follow the test clock
 * and reading back which packets arrived. Texts, toasts, the popup registry and the chest
 * presenter are reached through static calls, so they outlast a scene and are reset around every
 * test. A test scripts a board first, then creates its scene, then lets requests run.
 */
#pragma once

#include "tests/game/meta/MetaFixture.h"
#include "tests/services/network/ServerFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/popups/PopupPage.h"
#include "services/ranking/BadgeLeaderboard.h"
#include "services/ranking/ContentTimer.h"
#include "services/ranking/LeaderboardItem.h"
#include "services/ranking/LeaderboardPopup.h"
#include "services/ranking/NicknamePopup.h"
#include "services/ranking/RankingMgr.h"
#include "services/toast/Toast.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Services::Testing {

/// The game's texts for the contest, as the language file has them.
inline void UseRankingTexts() {
    // The table replaces the current texts for the whole process, so TearDown puts a null table
    // back.
    auto table = std::make_shared<Korvane::Localizations::LanguageContent>();
    // The {0} takes the number of days: with 3 days and 5 hours to go, the popup's timer reads "3
    // days left".
    table->Set("txt_days_left", "{0} days left");
    table->Set("txt_no_internet", "No connection");
    table->Set("txt_nickname_exist", "That name was taken");
    table->Set("txt_nickname_bad_word", "Please choose another name");
    Korvane::Localizations::Localization::content(table);
}

/// A countdown on an object of its own, showing its value through a label format.
inline std::shared_ptr<ContentTimer> MakeTimer(const std::shared_ptr<Engine::GameObject>& parent = nullptr) {
    // Label, format and timer sit on the same object, added in that order. The timer gets its
    // labelTimer before it is added, so it is complete by the time it becomes a component.
    auto object = Engine::GameObject::CreateWithRectTransform("Timer");
    // Without a parent the object stays at the top level. RankingScene's destructor would not
    // reach such a timer, so both calls there pass a parent.
    if (parent) object->transform()->SetParent(parent->transform());
    object->AddComponent<Engine::UI::Label>();
    auto label = std::make_shared<Korvane::UI::LabelFormat>();
    // Nothing surrounds the value, so tests can compare Shown() with the bare text, such as
    // "00:00:03".
    label->format = "{value}";
    object->AddComponent(label);
    auto timer = std::make_shared<ContentTimer>();
    timer->labelTimer = label;
    object->AddComponent(timer);
    return timer;
}

/// A child object that is simply shown or hidden.
inline std::shared_ptr<Engine::GameObject> MakeView(const std::string& name,
                                                    const std::shared_ptr<Engine::GameObject>& parent) {
    auto object = Engine::GameObject::CreateWithRectTransform(name);
    object->transform()->SetParent(parent->transform());
    return object;
}

// Returns the label rather than its object; tests that check visibility go back through
// gameObject().
inline std::shared_ptr<Engine::UI::Label> MakeLabel(const std::string& name,
                                                    const std::shared_ptr<Engine::GameObject>& parent) {
    return MakeView(name, parent)->AddComponent<Engine::UI::Label>();
}

/// A row with three crowns, two box pictures and three reward slots.
inline std::shared_ptr<LeaderboardItem> MakeRow(const std::string& name,
                                                const std::shared_ptr<Engine::GameObject>& parent) {
    auto object = MakeView(name, parent);
    auto row = std::make_shared<LeaderboardItem>();
    row->rankLabel = MakeLabel("Rank", object);
    // Index 0 is the crown for rank 1, so "Crown1" belongs to goTopRanker[0].
    for (int i = 0; i < 3; ++i) row->goTopRanker.push_back(MakeView("Crown" + std::to_string(i + 1), object));
    row->nickNameLabel = MakeLabel("Nick", object);
    row->starLabel = MakeLabel("Star", object);
    row->scoreLabel = MakeLabel("Score", object);
    row->oneRewardView = MakeView("OneReward", object);
    // The slot hangs under oneRewardView, and the boxes and slots below hang under
    // multiRewardView, so switching one of the two parents shows or hides a whole reward layout.
    row->oneRewardItem.view = MakeView("Slot", row->oneRewardView);
    row->multiRewardView = MakeView("MultiReward", object);
    // With two pictures the valid box indexes are 0 and 1. The reward preview test relies on 1
    // being the last one.
    for (int i = 0; i < 2; ++i) row->goBoxes.push_back(MakeView("Box" + std::to_string(i), row->multiRewardView));
    // Three slots are fewer than the six kinds of item a reward can hold, so a full reward has
    // more items than slots. Each slot starts with a view and no item.
    for (int i = 0; i < 3; ++i)
        row->boxRewaardItems.push_back({MakeView("Slot" + std::to_string(i), row->multiRewardView), nullptr, {}, ""});
    row->rewardBubble = MakeView("Bubble", object);
    // The row joins its object last, after its views have been filled in.
    object->AddComponent(row);
    return row;
}

/// The contest's part of the main scene: the manager, the lobby badge, the leaderboard popup with a number of
/// rows and the nickname popup.
struct RankingScene {
    // Parent of everything the scene creates; destroying it takes the badge, popups and manager
    // objects along.
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<RankingMgr> manager;
    std::shared_ptr<BadgeLeaderboard> badge;
    std::shared_ptr<LeaderboardPopup> popup;
    std::shared_ptr<NicknamePopup> nickname;

    // Builds the badge and popups before the manager, which needs pointers to both the badge and
    // the leaderboard. Pass a smaller row count to test a board with more entries than views.
    explicit RankingScene(int rows = 5) {
        root = Engine::GameObject::CreateWithRectTransform("Main");
        auto badgeObject = MakeView("Badge", root);
        badge = std::make_shared<BadgeLeaderboard>();
        badge->timer = MakeTimer(badgeObject);
        badge->redDot = MakeView("RedDot", badgeObject);
        badgeObject->AddComponent(badge);

        auto popupObject = MakeView("Leaderboard", root);
        popup = std::make_shared<LeaderboardPopup>();
        // Set before AddComponent, because the popup registers when it wakes and the ID has to be
        // in place by then.
        popup->popupPageID = "LeaderboardPopup";
        popup->timer = MakeTimer(popupObject);
        popup->noConnectionView = MakeView("NoConnection", popupObject);
        popup->listView = MakeView("List", popupObject);
        popup->okButton = MakeView("OK", popupObject);
        for (int i = 0; i < rows; ++i)
            popup->leaderboardItems.push_back(MakeRow("Row" + std::to_string(i), popup->listView));
        // The player's own row hangs under the popup and not under the list, so it is not one of
        // leaderboardItems and does not count towards the rows argument.
        popup->myRank = MakeRow("Mine", popupObject);
        popup->loadingView = MakeView("Loading", popupObject);
        popup->endedView = MakeView("Ended", popupObject);
        popup->touchBlocker = MakeView("Blocker", popupObject);
        popupObject->AddComponent(popup);
        // Popups start closed, once they have woken and registered.
        popupObject->SetActive(false);

        auto nicknameObject = MakeView("Nickname", root);
        nickname = std::make_shared<NicknamePopup>();
        nickname->input = MakeView("Input", nicknameObject)->AddComponent<Engine::UI::InputField>();
        nickname->doneMask = MakeView("DoneMask", nicknameObject);
        nicknameObject->AddComponent(nickname);
        // Closed after AddComponent for the same reason as the leaderboard: it has to wake once
        // before it is hidden.
        nicknameObject->SetActive(false);

        auto managerObject = MakeView("RankingMgr", root);
        manager = std::make_shared<RankingMgr>();
        // The manager is given the badge and the leaderboard here but no pointer to the nickname
        // popup.
        manager->badgeLeaderboard = badge;
        manager->leaderboardPopup = popup;
        managerObject->AddComponent(manager);
    }
    // Destroys at once. Several tests build a new scene for each case of a loop, and the old
    // objects must be gone before the next scene starts.
    ~RankingScene() { Engine::GameObject::DestroyImmediate(root); }
    // A copy would share root, and the two destructors would both destroy it.
    RankingScene(const RankingScene&) = delete;
    RankingScene& operator=(const RankingScene&) = delete;
};

/// A real game server and client over a fresh player save, with the contest's texts.
class RankingServerFixture : public BasicServerFixture<MetaFixture> {
protected:
    // The base set-up runs first; the static state is then cleared, so popups or toasts left by an
    // earlier test cannot be seen by this one.
    void SetUp() override {
        BasicServerFixture<MetaFixture>::SetUp();
        Korvane::PopupPages::PopupPage::ResetRegistry();
        Toast::Reset();
        UseRankingTexts();
    }
    void TearDown() override {
        // A test's presenter may capture its local variables by reference, so it must not stay
        // installed once the test body has returned.
        LeaderboardPopup::SetChestPresenter(nullptr);
        Korvane::Localizations::Localization::content(nullptr);
        Korvane::PopupPages::PopupPage::ResetRegistry();
        Toast::Reset();
        BasicServerFixture<MetaFixture>::TearDown();
    }
    /// The packet numbers the server received, in order.
    std::vector<int> Packets() const {
        // Builds a new list from everything received since the server was set up. Tests that loop
        // over cases must therefore compare against an earlier count.
        std::vector<int> packets;
        for (const auto& packet : server->Received()) packets.push_back(packet.packet);
        return packets;
    }
    /// Milliseconds since 1970 UTC by the test's wall clock, plus an offset.
    std::int64_t NowPlus(std::int64_t milliseconds) const { return NetworkMgr::UtcNowMilliseconds() + milliseconds; }
    /// The default board, with its window around the test clock's now.
    Tools::RankingBoard Board(std::int64_t endsIn = 3LL * 24 * 3600 * 1000) const {
        // This is a copy: changes to it reach the server only through ScriptRanking.
        Tools::RankingBoard board = server->Ranking();
        // The start lies four days back, which with the default end three days ahead makes a
        // window of seven days. A negative endsIn, such as -1000, gives a contest that ended a
        // second ago.
        board.rankingStartTime = NowPlus(-4LL * 24 * 3600 * 1000);
        board.rankingEndTime = NowPlus(endsIn);
        return board;
    }
};

} // namespace KMatchThree::Services::Testing
