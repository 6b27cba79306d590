/*
 * Fills a small widget with one reward's icon and count; the child paths come from the fields, the
 * parts are looked up from them, and the icon decides whether the widget is shown.
 */
#include "game/screens/rewards/BoxRewardItem.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/rewards/RewardIcons.h"

using namespace KMatchThree::Screens;

void BoxRewardItem::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    imagePath = fields.Text("imgReward", imagePath);
    countPath = fields.Text("labelRewardCount", countPath);
}

void BoxRewardItem::OnInitialize() {
    Behaviour::OnInitialize();
    FindParts();
}

void BoxRewardItem::FindParts() {
    const auto owner = gameObject();
    if (!owner) return;
    FindPart(*owner, imagePath, imgReward);
    FindPart(*owner, countPath, labelRewardCount);
}

void BoxRewardItem::SetInfo(const Korvane::Store::StorePackItemCount& item) {
    SetShown(gameObject(), SetInfo(item.itemID, item.count));
}

bool BoxRewardItem::SetInfo(const std::string& itemID, std::int32_t itemCount) {
    // Looked up here as well, so a widget filled before OnInitialize still finds its parts.
    FindParts();
    const auto sprite = RewardIcons::Find(RewardIcons::ItemIcon(itemID));
    // Without an icon the old picture and count stay untouched; otherwise a count of 5 reads "x5".
    if (!sprite) return false;
    if (imgReward) imgReward->SetSprite(sprite);
    if (labelRewardCount) labelRewardCount->SetText("x" + std::to_string(itemCount));
    return true;
}
