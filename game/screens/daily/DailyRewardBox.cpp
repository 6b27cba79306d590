#include "game/screens/daily/DailyRewardBox.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/sprites/Image.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/screens/parts/ScreenParts.h"
#include "game/screens/rewards/RewardIcons.h"

using namespace KMatchThree::Screens;

void DailyRewardBox::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    closePath = fields.Text("imgIconClose", closePath);
    openPath = fields.Text("imgIconOpen", openPath);
    dayPath = fields.Text("labelDay", dayPath);
    boxClosePath = fields.Text("goBoxClose", boxClosePath);
    boxOpenPath = fields.Text("goBoxOpen", boxOpenPath);
    focusPath = fields.Text("goFocus", focusPath);
    todayPath = fields.Text("goToadyLabel", todayPath);
    missedPath = fields.Text("goMissed", missedPath);
}

void DailyRewardBox::OnInitialize() {
    Behaviour::OnInitialize();
    FindParts();
}

void DailyRewardBox::FindParts() {
    const auto owner = gameObject();
    if (!owner) return;
    FindPart(*owner, closePath, imgIconClose);
    FindPart(*owner, openPath, imgIconOpen);
    FindPart(*owner, dayPath, labelDay);
    FindObject(*owner, boxClosePath, goBoxClose);
    FindObject(*owner, boxOpenPath, goBoxOpen);
    FindObject(*owner, focusPath, goFocus);
    FindObject(*owner, todayPath, goToadyLabel);
    FindObject(*owner, missedPath, goMissed);
}

void DailyRewardBox::SetInfo(std::int32_t dayCount, bool bGet, std::int32_t todayOrMissed) {
    FindParts();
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
    SetShown(dayLabel, !today);
    SetShown(goMissed, todayOrMissed == Missed);
}

void DailyRewardBox::SetBoxIcon(const std::string& iconName) {
    FindParts();
    if (imgIconClose) SetShown(imgIconClose->gameObject(), !iconName.empty());
    if (imgIconOpen) SetShown(imgIconOpen->gameObject(), !iconName.empty());
    if (const auto closed = RewardIcons::Find(iconName); closed && imgIconClose) imgIconClose->SetSprite(closed);
    if (const auto opened = RewardIcons::Find(iconName + "opened"); opened && imgIconOpen)
        imgIconOpen->SetSprite(opened);
}
