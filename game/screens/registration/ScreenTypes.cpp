#include "game/screens/registration/ScreenTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/animation/animator/AnimationEventUtilities.h"
#include "game/screens/daily/BadgeDailyFree.h"
#include "game/screens/daily/DailyFreePopup.h"
#include "game/screens/daily/DailyRewardBox.h"
#include "game/screens/daily/DailyRewardInfo.h"
#include "game/screens/daily/DailyRewardPopup.h"
#include "game/screens/rewards/BoxRewardItem.h"
#include "game/screens/rewards/ChestAnimatorCallback.h"
#include "game/screens/rewards/ChestRewardPopup.h"
#include "game/screens/rewards/RewardItem.h"
#include "game/screens/rewards/RewardPopup.h"

namespace KMatchThree {

void RegisterScreenTypes() {
    using Korvane::Behaviour;
    using Korvane::PopupPages::PopupPage;
    Korvane::TypeRegistry& types = Korvane::TypeRegistry::Instance();
    types.Register<ChestRewardPopup, PopupPage>("ChestRewardPopup");
    types.Register<RewardPopup, ChestRewardPopup>("RewardPopup");
    types.Register<RewardItem, Behaviour>("RewardItem");
    types.Register<BoxRewardItem, Behaviour>("BoxRewardItem");
    types.Register<Screens::ChestAnimatorCallback, Behaviour>("KMatchThree.Screens.ChestAnimatorCallback");
    types.Register<DailyRewardPopup, PopupPage>("DailyRewardPopup");
    types.Register<DailyRewardBox, Behaviour>("DailyRewardBox");
    types.Register<DailyRewardContainer, Behaviour>("DailyRewardContainer");
    types.Register<DailyRewardInfo, PopupPage>("DailyRewardInfo");
    types.Register<DailyFreePopup, PopupPage>("DailyFreePopup");
    types.Register<BadgeDailyFree, Behaviour>("BadgeDailyFree");
    Korvane::AnimationEventUtilities::Register<Screens::ChestAnimatorCallback>(
        "AnimationCallback", &Screens::ChestAnimatorCallback::AnimationCallback);
}

} // namespace KMatchThree
