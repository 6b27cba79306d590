/*
 * Fills one row of the board from values the popup passes in, then looks up the reward for that
 * rank through RankingMgr. SetInfo drives everything: it hands the rank to SetRank and SetReward
 * and leaves the bubble closed. Taps go the other way, out to the popup, which decides whether
 * this row's bubble opens.
 */
#include "services/ranking/LeaderboardItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Label.h"
#include "game/meta/catalogue/StoreItem.h"
#include "services/ranking/LeaderboardPopup.h"
#include "services/ranking/RankingMgr.h"

#include <algorithm>

namespace KMatchThree::Services {
namespace {

void Activate(const std::shared_ptr<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Write(const std::shared_ptr<Engine::UI::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

} // namespace

void RankRewardSlot::Fill(const Korvane::Store::StorePackItemCount& item) {
    itemID = item.itemID;
    Activate(view, true);
    if (count) count->SetText("x" + std::to_string(item.count));
    bool matched = false;
    // Looking for a match before touching the icons lets the loop below fall back to the first
    // picture, so an unknown item id does not leave the slot blank.
    for (const auto& [id, icon] : icons) matched = matched || id == item.itemID;
    for (std::size_t i = 0; i < icons.size(); ++i)
        Activate(icons[i].second, matched ? icons[i].first == item.itemID : i == 0);
}

void LeaderboardItem::SetInfo(std::int32_t index, std::int32_t ranking, const std::string& nickName, std::int32_t star,
                              std::int32_t score) {
    mIndex = index;
    SetRank(ranking);
    if (nickNameLabel) {
        nickNameLabel->SetSupportRichText(false);
        nickNameLabel->SetText(nickName);
    }
    Write(starLabel, std::to_string(star));
    Write(scoreLabel, std::to_string(score));
    SetReward(ranking);
    ShowBoxRewardInfo(false);
}

void LeaderboardItem::SetRank(std::int32_t ranking) {
    const auto leaders = static_cast<std::int32_t>(goTopRanker.size());
    // Ranks start at 1 and the objects at 0. With three objects, rank 2 lights object 1 and hides
    // the number, while rank 4 lights none and shows "4". A rank of 0 or less shows neither.
    for (std::int32_t i = 0; i < leaders; ++i) Activate(goTopRanker[i], ranking == i + 1);
    const bool number = ranking > leaders;
    if (rankLabel) {
        if (auto object = rankLabel->gameObject()) object->SetActive(number);
        rankLabel->SetText(number ? std::to_string(ranking) : std::string());
    }
}

void LeaderboardItem::SetReward(std::int32_t ranking) {
    const auto manager = RankingMgr::Instance();
    const auto items =
        manager ? manager->GetRewardPack(ranking) : std::vector<std::shared_ptr<Korvane::Store::StorePackItemCount>>{};
    Activate(oneRewardView, items.size() == 1);
    Activate(multiRewardView, items.size() >= 2);
    if (items.size() == 1) oneRewardItem.Fill(*items[0]);
    // multiRewardView is already hidden for none or one item, so its pictures and slots are left
    // untouched.
    if (items.size() < 2) return;
    // A scene with fewer box pictures than sizes of reward shows its biggest box.
    const auto boxes = static_cast<std::int32_t>(goBoxes.size());
    // Two items map to picture 0, three to picture 1. With five items and two pictures, min(3, 1)
    // picks picture 1.
    const std::int32_t box = boxes == 0 ? -1 : std::min(static_cast<std::int32_t>(items.size()) - 2, boxes - 1);
    for (std::int32_t i = 0; i < boxes; ++i) Activate(goBoxes[i], i == box);
    for (std::size_t i = 0; i < boxRewaardItems.size(); ++i) {
        if (i < items.size())
            boxRewaardItems[i].Fill(*items[i]);
        else
            Activate(boxRewaardItems[i].view, false);
    }
}

void LeaderboardItem::OnClickBox() {
    const auto manager = RankingMgr::Instance();
    // Going through the popup lets it close the bubble of another row first.
    if (manager && manager->leaderboardPopup) manager->leaderboardPopup->ShowBoxRewardInfo(mIndex == -1, mIndex);
}

void LeaderboardItem::ShowBoxRewardInfo(bool show) { Activate(rewardBubble, show); }

std::int32_t LeaderboardItem::ShownBox() const {
    for (std::size_t i = 0; i < goBoxes.size(); ++i)
        if (goBoxes[i] && goBoxes[i]->activeSelf()) return static_cast<std::int32_t>(i);
    return -1;
}

} // namespace KMatchThree::Services
