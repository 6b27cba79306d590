/*
 * Connects the services to the rest of the program in a single call. It first registers the
 * service types by name in the type registry, then fills the hooks that the boosters, lives, shop,
 * settings and screens expose, so those parts can reach the network, adverts and toasts without
 * depending on them directly. The hooks look up the manager they need each time they are called,
 * not when they are installed. They can therefore be set before the managers exist, and each one
 * has to cope with a manager that is absent.
 */
#include "services/registration/ServicesTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/integrations/Integration.h"
#include "framework/serialization/stores/Storage.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/shop/StoreConditions.h"
#include "game/screens/parts/ScreenAdverts.h"
#include "game/screens/popups/SettingPopup.h"
#include "game/screens/views/WarningToast.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/DebugAnalyticsIntegration.h"
#include "services/analytics/FirebaseIntegration.h"
#include "services/analytics/FlurryIntegration.h"
#include "services/analytics/PageViews.h"
#include "services/network/NetworkMgr.h"
#include "services/network/logs/PlayLogData.h"
#include "services/notify/AndroidPlugin.h"
#include "services/notify/NotificationManager.h"
#include "services/notify/NotifySettings.h"
#include "services/ranking/BadgeLeaderboard.h"
#include "services/ranking/ContentTimer.h"
#include "services/ranking/LeaderboardItem.h"
#include "services/ranking/LeaderboardPopup.h"
#include "services/ranking/NicknamePopup.h"
#include "services/ranking/RankingMgr.h"
#include "services/signin/AuthData.h"
#include "services/signin/SignInIntegrations.h"
#include "services/time/TrueTime.h"
#include "services/time/TrueTimeSource.h"
#include "services/toast/Toast.h"

#include <optional>

namespace Korvane::Services {

void RegisterServicesTypes() {
    using Analytics::AnalyticIntegration;
    using Integrations::Integration;
    using Serialization::ISerializable;
    // In each call the first template argument is the type and the second its base. The name is
    // written out as text, so renaming a C++ class leaves its registered name as it was.
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<AnalyticIntegration, Integration>("Korvane.Analytics.AnalyticIntegration");
    types.Register<Analytics::AnalyticsLog, AnalyticIntegration>("Korvane.Analytics.AnalyticsLog");
    types.Register<Analytics::FirebaseIntegration, AnalyticIntegration>("Korvane.Analytics.FirebaseIntegration");
    types.Register<Analytics::FlurryIntegration, AnalyticIntegration>("Korvane.Analytics.FlurryIntegration");
    types.Register<Analytics::DebugAnalyticsIntegration, AnalyticIntegration>(
        "Korvane.Analytics.DebugAnalyticsIntegration");
    // The registered name differs from the C++ one: RecordedEvent is known as Event. The plus sign
    // marks a nested type, as in .NET type names.
    types.Register<Analytics::DebugAnalyticsIntegration::RecordedEvent, ISerializable>(
        "Korvane.Analytics.DebugAnalyticsIntegration+Event");
    types.Register<Analytics::DebugAnalyticsIntegration::EventList, ISerializable>(
        "Korvane.Analytics.DebugAnalyticsIntegration+EventList");
    types.Register<TrueTime, Integration>("Korvane.Services.TrueTime");
    types.Register<TrueTime::NTPServer, ISerializable>("Korvane.Services.TrueTime+NTPServer");
    types.Register<FacebookIntegration, Integration>("Korvane.Services.FacebookIntegration");
    types.Register<PlayfabIntegration, Integration>("Korvane.Services.PlayfabIntegration");
    types.Register<SignInWithAppleIntegration, Integration>("Korvane.Services.SignInWithAppleIntegration");
    // The sign-in records register as modules of the game data, while NotifySettings below
    // registers as a module of the settings.
    types.Register<AuthData, Serialization::GameData::Module>("Korvane.Services.AuthData");
    types.Register<AuthApple, Serialization::GameData::Module>("Korvane.Services.AuthApple");
    types.Register<Notify::NotifySettings, Serialization::SettingsModule>("Korvane.Notify.NotifySettings");
    types.Register<KMatchThree::Services::NotificationManager, Behaviour>("KMatchThree.Services.NotificationManager");
    types.Register<KMatchThree::Services::AndroidPlugin, Behaviour>("KMatchThree.Services.AndroidPlugin");
    types.Register<KMatchThree::Services::RankingMgr, Behaviour>("KMatchThree.Services.RankingMgr");
    types.Register<KMatchThree::Services::ContentTimer, Behaviour>("KMatchThree.Services.ContentTimer");
    types.Register<KMatchThree::Services::BadgeLeaderboard, Behaviour>("KMatchThree.Services.BadgeLeaderboard");
    types.Register<KMatchThree::Services::LeaderboardItem, Behaviour>("KMatchThree.Services.LeaderboardItem");
    // The two popups register under PopupPage, unlike the ranking components above, which register
    // under Behaviour.
    types.Register<KMatchThree::Services::LeaderboardPopup, PopupPages::PopupPage>(
        "KMatchThree.Services.LeaderboardPopup");
    types.Register<KMatchThree::Services::NicknamePopup, PopupPages::PopupPage>("KMatchThree.Services.NicknamePopup");
    PlayfabIntegration::RegisterValues();
    Analytics::Analytic::AddStartHook(Analytics::StartPageViews);
    // A booster's use is logged when there is both a network manager and a play log; otherwise the
    // number is dropped and play goes on.
    KMatchThree::Core::BoosterServicesLink::InstallPlayLog([](std::int32_t number) {
        const auto network = KMatchThree::Services::NetworkMgr::Instance();
        if (network && network->PlayLog) network->PlayLog->UseIngameBooster(number);
    });
    // The function itself is stored, not its result, so the time is fetched whenever the life
    // system asks for it.
    Features::LifeSystem::networkTime() = TrueTimeSource::FromRegistry;
    // A coins pack the player cannot pay for says so wherever it was pressed, not only in the buy popup.
    Store::StorePackCurrency::showNotEnough() = [] { KMatchThree::Services::Toast::ShowKey("Store/notEnough"); };
    KMatchThree::Services::Toast::SetPresenter([](const std::string& text) {
        if (const auto toast = WarningToast::Instance()) toast->ShowToast(text);
    });
    ::SettingPopup::notifications() = {
        [] {
            // The first function reads the switch and the second sets it. Without settings the
            // switch reads as off.
            const auto settings = Notify::NotifySettings::Current();
            return settings && settings->EnabledNotification();
        },
        [](bool enabled) {
            // The choice is stored first, and turning notifications off then also cancels those
            // already scheduled, even if there are no settings to store it in. Turning them on
            // schedules nothing here.
            if (const auto settings = Notify::NotifySettings::Current()) settings->EnabledNotification(enabled);
            if (enabled) return;
            if (const auto manager = KMatchThree::Services::NotificationManager::Instance())
                manager->CancelAllNotification();
        },
    };
    // The shop's daily-free ticket asks the same two things as the lobby's badge.
    Store::StoreConditions::reachable() = [] { return KMatchThree::Services::NetworkMgr::IsReachability(); };
    // A missing adverts control counts as adverts being off.
    Store::StoreConditions::adsEnabled() = [] {
        const auto control = KMatchThree::AdsControl::Instance();
        return control && control->AdsEnabled;
    };
    Store::StorePackRewardedVideo::isRewardedReady() = [] { return Adverts::IsReady(AdType::Rewarded); };
    // onSuccess is passed on to the control. Without a control no advert is shown and onSuccess is
    // not called, so nothing is granted.
    Store::StorePackRewardedVideo::showRewardAds() = [](std::function<void()> onSuccess) {
        if (const auto control = KMatchThree::AdsControl::Instance()) control->ShowRewardAds(std::move(onSuccess));
    };
    // The end panels' interstitials and the advert continue follow the advert policy; without it an
    // interstitial reports "not started" at once, so next, retry and close never wait.
    auto& screenAdverts = KMatchThree::ScreenAdverts::installed();
    screenAdverts.adsEnabled = [] {
        const auto control = KMatchThree::AdsControl::Instance();
        return control && control->AdsEnabled;
    };
    screenAdverts.showLevelAds = [](std::function<void(bool)> done) {
        const auto control = KMatchThree::AdsControl::Instance();
        // The caller may be waiting for an answer before it moves on, so done gets false here and
        // the request is not silently dropped.
        if (!control) {
            if (done) done(false);
            return;
        }
        // done is copied into the callback so that it outlives this call if the outcome arrives
        // later. Start is reported as true and every other outcome as false. done may be empty,
        // and calling an empty std::function would throw, hence the test.
        control->ShowLevelAds([done](Adverts::Callback outcome) {
            if (done) done(outcome == Adverts::Callback::Start);
        });
    };
}

} // namespace Korvane::Services
