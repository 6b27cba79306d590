/*
 * Switches one day's box between its opened, plain, today and missed looks and puts the pack's
 * pictures on it. The constructor ties each field name to a member, SetFields reads the paths for
 * those names, and FindParts then looks the objects up. Both public setters call FindParts
 * themselves, so they can be used before the box is initialized.
 */
#include "game/screens/daily/DailyRewardBox.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/sprites/Image.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/rewards/RewardIcons.h"

using namespace KMatchThree::Screens;

DailyRewardBox::DailyRewardBox() {
    parts.Add("imgIconClose", imgIconClose);
    parts.Add("imgIconOpen", imgIconOpen);
    parts.Add("labelDay", labelDay);
    parts.Add("goBoxClose", goBoxClose);
    parts.Add("goBoxOpen", goBoxOpen);
    parts.Add("goFocus", goFocus);
    parts.Add("goToadyLabel", goToadyLabel);
    parts.Add("goMissed", goMissed);
}

void DailyRewardBox::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    parts.Read(fields);
}

void DailyRewardBox::OnInitialize() {
    Behaviour::OnInitialize();
    FindParts();
}

void DailyRewardBox::FindParts() {
    if (const auto owner = gameObject()) parts.Find(*owner);
}

// A got day ignores todayOrMissed. Both branches set the same six objects, so a box can go from
// any look to any other with nothing left over from the last call.
void DailyRewardBox::SetInfo(std::int32_t dayCount, bool bGet, std::int32_t todayOrMissed) {
    FindParts();
    // Days count from 0 in the code and from 1 on screen, so day 0 shows "1".
    if (labelDay) labelDay->Set("value", std::to_string(dayCount + 1));
    const auto dayLabel = labelDay ? labelDay->gameObject() : nullptr;
    if (bGet) {
        SetShown(goBoxOpen, true);
        SetShown(goBoxClose, false);
        SetShown(goFocus, false);
        SetShown(goToadyLabel, false);
        SetShown(goMissed, false);
        SetShown(dayLabel, true);
        return;
    }
    const bool today = todayOrMissed == Today;
    SetShown(goBoxOpen, false);
    SetShown(goBoxClose, true);
    SetShown(goFocus, today);
    SetShown(goToadyLabel, today);
    // The today label takes the place of the day number; a plain or missed box keeps its number.
    SetShown(dayLabel, !today);
    SetShown(goMissed, todayOrMissed == Missed);
}

void DailyRewardBox::SetBoxIcon(const std::string& iconName) {
    FindParts();
    if (imgIconClose) SetShown(imgIconClose->gameObject(), !iconName.empty());
    if (imgIconOpen) SetShown(imgIconOpen->gameObject(), !iconName.empty());
    // A name without a sprite leaves the present picture in place. For the opened box the name
    // "gift" is looked up as "giftopened".
    if (const auto closed = RewardIcons::Find(iconName); closed && imgIconClose) imgIconClose->SetSprite(closed);
    if (const auto opened = RewardIcons::Find(iconName + "opened"); opened && imgIconOpen)
        imgIconOpen->SetSprite(opened);
}
