/*
 * Gates adverts by level, elapsed time, server switches and the "NoAds" access, and reports play
 * time. InitAds subscribes to focus changes and starts the routines; leaving and returning to the
 * app then leads through OnUnFocus and OnFocus to ShowResumeAd. The flag pauseResumeAds is shared
 * by the advert kinds: whichever may take the player out of the game sets it, and the next return
 * skips its resume advert. Stored callbacks hold weak pointers, so they do not prolong the
 * controller's life.
 */
#include "services/ads/AdsControl.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Debug.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/ui/App.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/parts/UINoAds.h"
#include "services/network/NetworkMgr.h"

#include <chrono>

namespace KMatchThree {
namespace {

using Korvane::Adverts;
using Korvane::Advertising::AdClock;
using Korvane::Advertising::MobileAds;
using Outcome = Korvane::Adverts::Callback;

// Weak, so whoever calls Create must keep the returned pointer or the controller is gone at once.
std::weak_ptr<AdsControl>& Live() {
    static std::weak_ptr<AdsControl> live;
    return live;
}

// The SDK may notify from its own threads; the policy reacts only on the main thread.
void OnMainThread(std::function<void()> action) {
    Korvane::Coroutines::CoroutineExtensions::RunInMainThread(std::move(action), nullptr, false);
}

// Fractions are dropped: 59.9 seconds count as 59, which does not yet satisfy an interval of 60.
std::int64_t WholeSecondsSince(AdClock::TimePoint since) {
    return std::chrono::duration_cast<std::chrono::seconds>(AdClock::Now() - since).count();
}

} // namespace

bool AdsControl::IsTestMode = false;

std::shared_ptr<AdsControl> AdsControl::Create() {
    auto control = std::make_shared<AdsControl>();
    Live() = control;
    return control;
}

std::shared_ptr<AdsControl> AdsControl::Instance() { return Live().lock(); }

void AdsControl::Destroy() {
    // Unsubscribing comes first because another owner may keep the controller alive after the slot
    // is cleared.
    if (const auto control = Instance()) control->Unsubscribe();
    Live().reset();
}

AdsControl::~AdsControl() { Unsubscribe(); }

// Resetting the tokens lets this run twice, as it does when Destroy is followed by the destructor.
// Raising playTimeRun makes the number held by a running play-time routine stale.
void AdsControl::Unsubscribe() {
    if (focusToken) Korvane::Core::App::onFocus().Remove(*focusToken);
    if (unfocusToken) Korvane::Core::App::onUnfocus().Remove(*unfocusToken);
    focusToken.reset();
    unfocusToken.reset();
    ++playTimeRun;
}

// The setup happens on the first call alone; a repeated call just restarts the play-time count.
void AdsControl::InitAds() {
    if (!isInit) {
        isInit = true;
        isPause = false;
        const std::weak_ptr<AdsControl> weak = weak_from_this();
        focusToken = Korvane::Core::App::onFocus().Add([weak] {
            if (const auto self = weak.lock()) self->OnFocus();
        });
        unfocusToken = Korvane::Core::App::onUnfocus().Add([weak] {
            if (const auto self = weak.lock()) self->OnUnFocus();
        });
        // Both intervals start now, so no level or resume advert can come before its full interval
        // has passed.
        SetAdsTime(true);
        SetAdsTime(false);
        // Works out to the opposite of IsEnableBanner: true if the player holds "NoAds" or either
        // server switch is off.
        UINoAds::SetNoAds(HoldsNoAds() || !AdsEnabled ? true : !BannerEnabled);
        Korvane::Coroutines::GlobalCoroutine::Run(LoadResumeAdsLogic());
    }
    Korvane::Coroutines::GlobalCoroutine::Run(PlayTimeLogic());
}

// Either value is enough: with an unlock level of 3, a last level order of 2 still passes while
// level 3 is being played.
bool AdsControl::LevelAllows(std::int32_t unlockLevel) const {
    return LevelManager::lastLevelOrder() >= unlockLevel || LevelManager::PlayingLevel >= unlockLevel;
}

bool AdsControl::HoldsNoAds() const {
    const auto store = Meta::PlayerData::store();
    return store && store->HasAccess("NoAds");
}

void AdsControl::ShowLevelAds(std::function<void(Outcome)> callback) {
    const bool allowed = LevelAllows(unlockLevelLevelAds) && IsEnableAdsTime(true) && isInit && AdsEnabled &&
                         !HoldsNoAds() && Adverts::IsReady(Korvane::AdType::Interstitial);
    // A refusal still answers the callback, so a caller waiting to go on is not left hanging. It
    // also clears the flag, as no advert is about to take the focus.
    if (!allowed) {
        if (callback) callback(Outcome::NoFill);
        pauseResumeAds = false;
        return;
    }
    pauseResumeAds = true;
    AdsCallback = std::move(callback);
    const std::weak_ptr<AdsControl> weak = weak_from_this();
    Adverts::ShowAds(
        {},
        [weak](Outcome outcome) {
            if (const auto self = weak.lock()) self->OnLevelAdsOutcome(outcome);
        },
        false);
}

// Start is passed on but leaves the callback in place for the outcome that ends the advert. Any
// other outcome restarts the level interval and releases the callback. The local copy keeps the
// function alive while it runs, even if AdsCallback is replaced meanwhile.
void AdsControl::OnLevelAdsOutcome(Outcome outcome) {
    const auto callback = AdsCallback;
    if (callback) callback(outcome);
    if (outcome == Outcome::Start) return;
    SetAdsTime(true);
    AdsCallback = nullptr;
}

// Both flags must be cleared before the show, or a reward or close left from the previous advert
// would count for this one. The sound stays off until OnRewardOutcome receives None or Complete.
void AdsControl::ShowRewardAds(std::function<void()> onSuccess) {
    rewarded = false;
    adClosed = false;
    onScuccess = std::move(onSuccess);
    pauseResumeAds = true;
    Engine::Audio::SetMasterVolume(0);
    const std::weak_ptr<AdsControl> weak = weak_from_this();
    Adverts::ShowAds(
        [weak] {
            if (const auto self = weak.lock()) self->GetReward();
        },
        [weak](Outcome outcome) {
            if (const auto self = weak.lock()) self->OnRewardOutcome(outcome);
        },
        false);
}

// Reward and close may come in either order; the one that arrives second runs the success
// callback. A close without a reward runs nothing.
void AdsControl::GetReward() {
    rewarded = true;
    if (adClosed) RunSuccessOnce();
}

void AdsControl::OnRewardOutcome(Outcome outcome) {
    // None is an advert that never showed: its sound must come back as well as after a close.
    if (outcome != Outcome::None && outcome != Outcome::Complete) return;
    Engine::Audio::SetMasterVolume(1);
    adClosed = true;
    if (rewarded) RunSuccessOnce();
}

// The member is emptied before the call, so a repeated notification finds nothing to run, and a
// success callback that requests another rewarded advert does not have its new callback wiped.
void AdsControl::RunSuccessOnce() {
    auto success = std::move(onScuccess);
    onScuccess = nullptr;
    if (success) success();
}

bool AdsControl::IsEnableBanner() const { return AdsEnabled && BannerEnabled && !HoldsNoAds(); }

void AdsControl::ShowBanner() {
    if (IsEnableBanner()) RequestBanner();
}

void AdsControl::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdsControl::RemoveBanner() {
    // Set even when no banner exists, so the layout changes in either case.
    UINoAds::SetNoAds(true);
    if (!bannerView) return;
    bannerView->Hide();
    bannerView->Destroy();
    bannerView = nullptr;
}

// The limit is inclusive: with interval_level at 60, the sixtieth whole second passes.
bool AdsControl::IsEnableAdsTime(bool levelAds) const {
    return WholeSecondsSince(levelAds ? level_ads_time : pause_ads_time) >=
           (levelAds ? interval_level : interval_pause);
}

void AdsControl::SetAdsTime(bool levelAds) { (levelAds ? level_ads_time : pause_ads_time) = AdClock::Now(); }

std::string AdsControl::GetBannerID() const { return IsTestMode ? testBannerUnitId : bannerUnitId; }

std::string AdsControl::GetResumeID() const { return IsTestMode ? testResumeUnitId : resumeUnitId; }

void AdsControl::OnUnFocus() { isPause = true; }

void AdsControl::OnFocus() {
    // Gaining focus without having lost it first is no return to the game.
    if (!isPause) return;
    // The flag covers a single return: it is read here and cleared below, so the return after a
    // skipped one can show an advert again.
    const bool skip = pauseResumeAds;
    isPause = false;
    if (!skip) ShowResumeAd();
    pauseResumeAds = false;
}

void AdsControl::ShowResumeAd() {
    const bool allowed =
        LevelAllows(unlockLevelPauseAds) && IsEnableAdsTime(false) && isInit && AdsEnabled && !HoldsNoAds();
    if (!allowed) return;
    // With nothing to show, this return passes without an advert and the load serves a later one.
    // The interval is not restarted, since no advert was seen.
    if (!resumeAd || !resumeAd->CanShow()) {
        Korvane::Coroutines::GlobalCoroutine::Run(LoadResumeAdsLogic());
        return;
    }
    pauseResumeAds = true;
    resumeAd->Show({});
    SetAdsTime(false);
}

Korvane::Enumerator AdsControl::LoadResumeAdsLogic() {
    // Yielding first puts the load in a later step of the routine instead of inside the call that
    // started it.
    co_yield nullptr;
    LoadResumeAd();
}

void AdsControl::LoadResumeAd() {
    if (resumeAd) {
        // The handlers are detached before Destroy so that discarding the old advert cannot start
        // another load through them.
        resumeAd->onClosed = nullptr;
        resumeAd->onFailedToShow = nullptr;
        resumeAd->Destroy();
        resumeAd = nullptr;
    }
    const std::weak_ptr<AdsControl> weak = weak_from_this();
    MobileAds::Current()->Load(
        Korvane::AdType::Interstitial, GetResumeID(), "orvanta_resume",
        [weak](std::shared_ptr<Korvane::Advertising::MobileAd> loaded) {
            OnMainThread([weak, loaded] {
                const auto self = weak.lock();
                // An advert that arrives after the controller is gone is not stored.
                if (!self || !loaded) return;
                self->resumeAd = loaded;
                // Closing an advert loads its successor, so one is ready for a later return.
                loaded->onClosed = [weak] {
                    OnMainThread([weak] {
                        if (const auto control = weak.lock())
                            Korvane::Coroutines::GlobalCoroutine::Run(control->LoadResumeAdsLogic());
                    });
                };
                loaded->onFailedToShow = [weak](std::string) {
                    OnMainThread([weak] {
                        const auto control = weak.lock();
                        if (!control) return;
                        // An advert that failed to show must not cost the next return its resume
                        // advert.
                        control->pauseResumeAds = false;
                        Korvane::Coroutines::GlobalCoroutine::Run(control->LoadResumeAdsLogic());
                    });
                };
            });
        },
        [](std::string message) {
            // A failed load is logged without a retry; the next attempt comes when ShowResumeAd
            // finds nothing to show.
            OnMainThread([message = std::move(message)] { Engine::Debug::Log("Resume advert: " + message); });
        });
}

void AdsControl::RequestBanner() {
    // The old banner is destroyed before its pointer is replaced, so requests do not pile up
    // banners.
    if (bannerView) bannerView->Destroy();
    bannerView = MobileAds::Current()->CreateBanner(GetBannerID());
    const std::weak_ptr<AdsControl> weak = weak_from_this();
    // A tap on the banner can lead out of the game; setting the flag spares the player a resume
    // advert on coming back.
    const auto holdAds = [weak] {
        OnMainThread([weak] {
            if (const auto self = weak.lock()) self->pauseResumeAds = true;
        });
    };
    bannerView->onLoaded = [] { OnMainThread([] { Engine::Debug::Log("Banner loaded"); }); };
    bannerView->onLoadFailed = [](std::string) {};
    bannerView->onClicked = holdAds;
    bannerView->onOpened = holdAds;
    bannerView->Load();
}

// Wakes about every five seconds and reports once at least 60 whole seconds have gathered, sending
// the measured number, for example 62, not a fixed 60.
Korvane::Enumerator AdsControl::PlayTimeLogic() {
    const std::uint64_t run = ++playTimeRun;
    sendPlayTime = AdClock::Now();
    while (run == playTimeRun) {
        const Korvane::Enumerator wait(std::make_shared<Korvane::Coroutines::Wait>(5.0f));
        co_yield wait;
        // A newer InitAds may have raised the counter during the wait; the older routine then
        // leaves without reporting the same time twice.
        if (run != playTimeRun) co_return;
        const std::int64_t seconds = WholeSecondsSince(sendPlayTime);
        if (seconds >= 60) {
            if (const auto network = Services::NetworkMgr::Instance()) {
                const std::weak_ptr<Services::NetworkMgr> client = network;
                network->SendData(1101, static_cast<std::int32_t>(seconds), 0, false,
                                  [client](const std::string& text, bool succeeded) {
                                      if (const auto live = client.lock()) live->OnReturnUserID(text, succeeded);
                                  });
            }
            // The count restarts even when there was no network manager, so that stretch is not
            // added to the next report.
            sendPlayTime = AdClock::Now();
        }
        co_yield nullptr;
    }
}

} // namespace KMatchThree
