#include "game/screens/registration/ScreenTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/animation/animator/AnimationEventUtilities.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/meta/map/LevelButton.h"
#include "game/screens/boosters/BoosterUsePopup.h"
#include "game/screens/boosters/InGameBoosterContainer.h"
#include "game/screens/boosters/InGameBoosterIcon.h"
#include "game/screens/boosters/PreBoosterIcon.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "game/screens/daily/BadgeDailyFree.h"
#include "game/screens/daily/DailyFreePopup.h"
#include "game/screens/daily/DailyRewardBox.h"
#include "game/screens/daily/DailyRewardInfo.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/rewards/BoxRewardItem.h"
#include "game/screens/rewards/ChestAnimatorCallback.h"
#include "game/screens/rewards/ChestRewardPopup.h"
#include "game/screens/rewards/RewardItem.h"
#include "game/screens/rewards/RewardPopup.h"
#include "game/screens/views/AspectUtility.h"
#include "game/screens/views/GoalContainerSize.h"
#include "game/screens/views/WarningToast.h"

namespace KMatchThree {

void RegisterScreenTypes() {
    // A map's level button fills the entry panels before it opens their page.
    Seasons::LevelButton::fillEntryPanels() = [](const std::shared_ptr<Core::LevelScriptOrdered>& level) {
        for (const auto& panel : ReadyLevel::All()) panel->SetLevel(level, false, false);
    };
    auto& registry = Korvane::TypeRegistry::Instance();
    if (registry.Find("SettingPopup")) return;
    registry.Register<SettingPopup, Korvane::PopupPages::PopupPage>("SettingPopup");
    registry.Register<PausePopup, Korvane::PopupPages::PopupPage>("PausePopup");
    registry.Register<RateUsPopup, Korvane::PopupPages::PopupPage>("RateUsPopup");
    registry.Register<WarningToast, Engine::Behaviour>("WarningToast");
    registry.Register<AnimatorCallback, Engine::Behaviour>("AnimatorCallback");
    registry.Register<GoalContainerSize, Engine::Behaviour>("GoalContainerSize");
    registry.Register<AspectUtility, Engine::Behaviour>("AspectUtility");
    registry.Register<InGameBoosterContainer, Korvane::Behaviour>("KMatchThree.InGameBoosterContainer");
    registry.Register<InGameBoosterIcon, Korvane::Behaviour>("KMatchThree.InGameBoosterIcon");
    registry.Register<BoosterUsePopup, Korvane::PopupPages::PopupPage>("KMatchThree.BoosterUsePopup");
    registry.Register<PreBoosterIcon, Korvane::Behaviour>("KMatchThree.PreBoosterIcon");
    registry.Register<ReadyLevel, Korvane::UIPanel>("KMatchThree.ReadyLevel");
    registry.Register<InGameBoosterUnlockPopup, Korvane::PopupPages::PopupPage>("KMatchThree.InGameBoosterUnlockPopup");
    registry.Register<ChestRewardPopup, Korvane::PopupPages::PopupPage>("ChestRewardPopup");
    registry.Register<RewardPopup, ChestRewardPopup>("RewardPopup");
    registry.Register<RewardItem, Korvane::Behaviour>("RewardItem");
    registry.Register<BoxRewardItem, Korvane::Behaviour>("BoxRewardItem");
    registry.Register<Screens::ChestAnimatorCallback, Korvane::Behaviour>("KMatchThree.Screens.ChestAnimatorCallback");
    registry.Register<DailyRewardPopup, Korvane::PopupPages::PopupPage>("DailyRewardPopup");
    registry.Register<DailyRewardBox, Korvane::Behaviour>("DailyRewardBox");
    registry.Register<DailyRewardContainer, Korvane::Behaviour>("DailyRewardContainer");
    registry.Register<DailyRewardInfo, Korvane::PopupPages::PopupPage>("DailyRewardInfo");
    registry.Register<DailyFreePopup, Korvane::PopupPages::PopupPage>("DailyFreePopup");
    registry.Register<BadgeDailyFree, Korvane::Behaviour>("BadgeDailyFree");
    Korvane::AnimationEventUtilities::Register<Screens::ChestAnimatorCallback>(
        "AnimationCallback", &Screens::ChestAnimatorCallback::AnimationCallback);
}

} // namespace KMatchThree
