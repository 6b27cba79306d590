/*
 * Fills the list of the attendance cycle's rewards, one row per day. The popup collects its row
 * components and passes each day's pack to the row at that index; the row then writes the day
 * number, the chest picture and one slot per item it can draw. Rows and popup look up their parts
 * on demand, so they can be filled before the popup is first shown.
 */
#include "game/screens/daily/DailyRewardInfo.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/screens/parts/PopupClose.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/rewards/RewardIcons.h"

using namespace KMatchThree::Screens;

void DailyRewardContainer::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    dayPath = fields.Text("labelDayCount", dayPath);
    chestPath = fields.Text("imgChest", chestPath);
    slotsPath = fields.Text("goReward", slotsPath);
}

void DailyRewardContainer::OnInitialize() {
    Behaviour::OnInitialize();
    FindParts();
}

void DailyRewardContainer::FindParts() {
    const auto owner = gameObject();
    if (!owner) return;
    FindPart(*owner, dayPath, labelDayCount);
    FindPart(*owner, chestPath, imgChest);
    if (goReward.empty()) goReward = ChildrenOf(*owner, slotsPath);
    // The icon and count lists run parallel to goReward. Starting at the current size means a
    // repeated call adds only what is lacking, and a missing part is stored as null so that the
    // indices still match.
    for (std::size_t index = imgRewardIcon.size(); index < goReward.size(); ++index) {
        std::shared_ptr<Engine::UI::Image> image;
        FindPart(*goReward[index], "Icon", image);
        imgRewardIcon.push_back(image);
    }
    for (std::size_t index = labelCount.size(); index < goReward.size(); ++index) {
        std::shared_ptr<Engine::UI::Label> label;
        FindPart(*goReward[index], "Count", label);
        labelCount.push_back(label);
    }
}

void DailyRewardContainer::SetInfo(std::int32_t dayCount, const std::shared_ptr<Korvane::Store::StorePack>& pack) {
    FindParts();
    if (labelDayCount) labelDayCount->SetText(std::to_string(dayCount + 1));
    // Counts the slots used so far, which is also the index of the next free one.
    std::size_t filled = 0;
    if (imgChest) SetShown(imgChest->gameObject(), pack != nullptr);
    if (pack) {
        if (const auto chest = RewardIcons::Find(pack->iconName); chest && imgChest) imgChest->SetSprite(chest);
        for (const auto& item : pack->items) {
            const auto count = std::dynamic_pointer_cast<Korvane::Store::StorePackItemCount>(item);
            // Items of other kinds, and those past the last slot, are left out of the row.
            if (!count || filled >= goReward.size()) continue;
            const auto sprite = RewardIcons::Find(RewardIcons::ItemIcon(count->itemID));
            // An item without a sprite takes no slot, so no gap appears: if the second of three
            // items has none, the third goes into slot 1.
            if (!sprite) continue;
            if (imgRewardIcon[filled]) imgRewardIcon[filled]->SetSprite(sprite);
            if (labelCount[filled]) labelCount[filled]->SetText("x" + std::to_string(count->count));
            ++filled;
        }
    }
    // Hides the slots that an earlier, longer pack may have filled.
    for (std::size_t slot = 0; slot < goReward.size(); ++slot) SetShown(goReward[slot], slot < filled);
}

void DailyRewardInfo::SetFields(const Engine::FieldValues& fields) {
    PopupPage::SetFields(fields);
    if (popupPageID.empty()) popupPageID = popupID;
    rowsPath = fields.Text("containers", rowsPath);
    closePath = fields.Text("btnClose", closePath);
}

void DailyRewardInfo::OnInitialize() {
    PopupPage::OnInitialize();
    FindParts();
}

void DailyRewardInfo::FindParts() {
    const auto owner = gameObject();
    // A filled list marks the search as done; while it is empty, the next call tries again.
    if (!owner || !containers.empty()) return;
    BindClose(*this, closePath);
    for (const auto& row : ChildrenOf(*owner, rowsPath))
        if (const auto container = row->GetComponent<DailyRewardContainer>()) containers.push_back(container);
}

void DailyRewardInfo::SetInfo(std::int32_t dayCount, const std::shared_ptr<Korvane::Store::StorePack>& pack) {
    FindParts();
    // A day without a row is ignored, so the list may have fewer rows than the cycle has days.
    if (dayCount >= 0 && static_cast<std::size_t>(dayCount) < containers.size())
        containers[static_cast<std::size_t>(dayCount)]->SetInfo(dayCount, pack);
}
