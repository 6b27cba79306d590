#include "game/screens/registration/ScreenTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/screens/boosters/BoosterUsePopup.h"
#include "game/screens/boosters/InGameBoosterContainer.h"
#include "game/screens/boosters/InGameBoosterIcon.h"
#include "game/screens/boosters/PreBoosterIcon.h"
#include "game/screens/boosters/ReadyLevel.h"

namespace KMatchThree {

void RegisterScreenTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<InGameBoosterContainer, Korvane::Behaviour>("KMatchThree.InGameBoosterContainer");
    registry.Register<InGameBoosterIcon, Korvane::Behaviour>("KMatchThree.InGameBoosterIcon");
    registry.Register<BoosterUsePopup, Korvane::PopupPages::PopupPage>("KMatchThree.BoosterUsePopup");
    registry.Register<PreBoosterIcon, Korvane::Behaviour>("KMatchThree.PreBoosterIcon");
    registry.Register<ReadyLevel, Korvane::UIPanel>("KMatchThree.ReadyLevel");
    registry.Register<InGameBoosterUnlockPopup, Korvane::PopupPages::PopupPage>("KMatchThree.InGameBoosterUnlockPopup");
}

} // namespace KMatchThree
