/*
 * Enters the screens' classes in the type registry under the text names that templates use, ties
 * clip event names to member functions, and gives the map's level button its way to fill the entry
 * panels. The button's hook is set on each call, while the classes and clip events go in together,
 * once, behind a check for the first name. During play, control then runs from a map button into
 * the ready panels, and from the chest's clip through ChestAnimatorCallback to whichever popup set
 * its callback. Templates that name these classes depend on this having run first.
 */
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
#include "game/screens/episodes/EpisodeButton.h"
#include "game/screens/episodes/EpisodeContainer.h"
#include "game/screens/episodes/EpisodePopup.h"
#include "game/screens/levelend/ClearLevel.h"
#include "game/screens/levelend/ClearPopupBanner.h"
#include "game/screens/levelend/ContinueLevel.h"
#include "game/screens/lobby/Lobby.h"
#include "game/screens/parts/UINoAds.h"
#include "game/screens/pass/OrvantaPassPage.h"
#include "game/screens/pass/PassBox.h"
#include "game/screens/pass/PassGauge.h"
#include "game/screens/pass/PassIcon.h"
#include "game/screens/pass/PassItem.h"
#include "game/screens/pass/PassOverPopup.h"
#include "game/screens/pass/ZirelMapPopup.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/rewards/BoxRewardItem.h"
#include "game/screens/rewards/ChestAnimatorCallback.h"
#include "game/screens/rewards/ChestRewardPopup.h"
#include "game/screens/rewards/RewardItem.h"
#include "game/screens/rewards/RewardPopup.h"
#include "game/screens/title/Title.h"
#include "game/screens/views/AspectUtility.h"
#include "game/screens/views/DifficultyActive.h"
#include "game/screens/views/DropShadow.h"
#include "game/screens/views/GoalAnimationEvent.h"
#include "game/screens/views/GoalContainerSize.h"
#include "game/screens/views/PuzzleBG.h"
#include "game/screens/views/Rotate.h"
#include "game/screens/views/TestRotation.h"
#include "game/screens/views/WarningToast.h"

namespace KMatchThree {

// A class that templates are to name needs its own line in the list below. The text is the key
// that templates hold, so renaming a C++ class leaves the text alone, and changing the text means
// changing the templates with it.
void RegisterScreenTypes() {
    // A map's level button fills the entry panels before it opens their page; closed, the panel goes back
    // to the map it came from, as it goes back to the episode list.
    Seasons::LevelButton::fillEntryPanels() = [](const std::shared_ptr<Core::LevelScriptOrdered>& level) {
        // The list of panels is read when the button calls the hook, not when the hook is set, so
        // panels that come into being after registration are filled too. The lambda captures
        // nothing and can therefore stay installed without keeping an object alive.
        for (const auto& panel : ReadyLevel::All()) panel->SetLevel(level, false, true);
    };
    auto& registry = Korvane::TypeRegistry::Instance();
    // The first name stands for the whole list: once it is found, neither the classes nor the clip
    // events at the end are entered a second time. This holds only while "SettingPopup" is
    // registered here and nowhere earlier; if another place entered it first, everything below
    // would be skipped. A new entry belongs after this check.
    if (registry.Find("SettingPopup")) return;
    registry.Register<SettingPopup, Korvane::PopupPages::PopupPage>("SettingPopup");
    registry.Register<PausePopup, Korvane::PopupPages::PopupPage>("PausePopup");
    registry.Register<RateUsPopup, Korvane::PopupPages::PopupPage>("RateUsPopup");
    // The second type argument states the base a class is entered under, and it has to agree with
    // the class's declaration: plain engine behaviours, the framework's own behaviours, panels and
    // popup pages are told apart here.
    registry.Register<WarningToast, Engine::Behaviour>("WarningToast");
    registry.Register<AnimatorCallback, Engine::Behaviour>("AnimatorCallback");
    registry.Register<GoalContainerSize, Engine::Behaviour>("GoalContainerSize");
    registry.Register<AspectUtility, Engine::Behaviour>("AspectUtility");
    registry.Register<GoalAnimationEvent, Engine::Behaviour>("GoalAnimationEvent");
    registry.Register<Rotate, Engine::Behaviour>("Rotate");
    registry.Register<TestRotation, Engine::Behaviour>("TestRotation");
    registry.Register<DropShadow, Engine::Behaviour>("DropShadow");
    registry.Register<PuzzleBG, Korvane::UIPanel>("PuzzleBG");
    // Some keys carry the namespace with a dot and others are the bare class name. The key does
    // not follow from the C++ scope, so it has to be copied exactly as the templates spell it.
    registry.Register<UINoAds, Engine::Behaviour>("KMatchThree.UINoAds");
    registry.Register<InGameBoosterContainer, Korvane::Behaviour>("KMatchThree.InGameBoosterContainer");
    registry.Register<InGameBoosterIcon, Korvane::Behaviour>("KMatchThree.InGameBoosterIcon");
    registry.Register<BoosterUsePopup, Korvane::PopupPages::PopupPage>("KMatchThree.BoosterUsePopup");
    registry.Register<PreBoosterIcon, Korvane::Behaviour>("KMatchThree.PreBoosterIcon");
    registry.Register<ReadyLevel, Korvane::UIPanel>("KMatchThree.ReadyLevel");
    registry.Register<InGameBoosterUnlockPopup, Korvane::PopupPages::PopupPage>("KMatchThree.InGameBoosterUnlockPopup");
    registry.Register<ChestRewardPopup, Korvane::PopupPages::PopupPage>("ChestRewardPopup");
    // The one entry whose base is another class of this list: RewardPopup is entered as a
    // ChestRewardPopup, which is registered just before it.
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
    registry.Register<Title, Korvane::UIPanel>("Title");
    registry.Register<Loading, Korvane::UIPanel>("Loading");
    registry.Register<InitPage, Korvane::UIPanel>("InitPage");
    registry.Register<Lobby, Korvane::UIPanel>("Lobby");
    registry.Register<LobbyLevel, Korvane::Behaviour>("LobbyLevel");
    registry.Register<EpisodePopup, Korvane::UIPanel>("EpisodePopup");
    registry.Register<EpisodeContainer, Korvane::Behaviour>("EpisodeContainer");
    registry.Register<EpisodeButton, Korvane::Behaviour>("EpisodeButton");
    registry.Register<DifficultyActive, Korvane::Behaviour>("DifficultyActive");
    registry.Register<ContinueLevel, Korvane::UIPanel>("KMatchThree.ContinueLevel");
    registry.Register<ClearLevel, Korvane::UIPanel>("KMatchThree.ClearLevel");
    registry.Register<ClearPopupBanner, Engine::Behaviour>("KMatchThree.ClearPopupBanner");
    registry.Register<OrvantaPassPage, Korvane::UIPanel>("OrvantaPassPage");
    registry.Register<OrvantaPass, Korvane::Behaviour>("OrvantaPass");
    registry.Register<PassBonusTreasure, Korvane::Behaviour>("PassBonusTreasure");
    registry.Register<PassItem, Korvane::Behaviour>("PassItem");
    registry.Register<PassIcon, Korvane::Behaviour>("PassIcon");
    registry.Register<PassGauge, Korvane::Behaviour>("PassGauge");
    registry.Register<PassBox, Korvane::Behaviour>("PassBox");
    registry.Register<PassOverPopup, Korvane::PopupPages::PopupPage>("PassOverPopup");
    registry.Register<ZirelMapPopup, Korvane::PopupPages::PopupPage>("ZirelMapPopup");
    // The text is the function name written in the clip's event, and it may differ from the
    // method's: "Callback" ends in OnClipEvent.
    Korvane::AnimationEventUtilities::Register<AnimatorCallback>("Callback", &AnimatorCallback::OnClipEvent);
    Korvane::AnimationEventUtilities::Register<GoalAnimationEvent>("OnFinishAni", &GoalAnimationEvent::OnFinishAni);
    // This entry drives the chest popup. The clip's event carries a text, AnimationCallback hands
    // it to the stored handler, and ChestRewardPopup shows its items when that text is "Open".
    Korvane::AnimationEventUtilities::Register<Screens::ChestAnimatorCallback>(
        "AnimationCallback", &Screens::ChestAnimatorCallback::AnimationCallback);
}

} // namespace KMatchThree
