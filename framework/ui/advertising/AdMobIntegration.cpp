/*
 * Runs one advert unit per kind through load, show and release on top of the mobile advertising
 * SDK. StartAds builds the units from the content's keys or the test keys and requests the first
 * loads; the later calls find a unit by kind and pass the work on to it. Each unit keeps its
 * progress in a set of bit flags, which decide whether it may load or be shown. SDK events are
 * moved to the main thread before they touch a unit, and they hold it weakly, so an event for a
 * unit that is gone does nothing.
 */
#include "framework/ui/advertising/AdMobIntegration.h"

#include "engine/platform/Debug.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/serialization/stores/ProjectSettings.h"
#include "framework/serialization/stores/PropertyStorage.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/advertising/Adverts.h"
#include "framework/ui/advertising/StandInMobileAds.h"

#include <chrono>

namespace Korvane::Advertising {
namespace {

// Notifications may come from the SDK's own threads; nothing may react before they are on the main thread.
void OnMainThread(std::function<void()> action) {
    Coroutines::CoroutineExtensions::RunInMainThread(std::move(action), nullptr, false);
}

// Without stored project settings the answer is false, leaving the choice to the advert manager's
// own test switch.
bool ProjectTestMode() {
    const auto settings = Serialization::PropertyStorage::Load<Core::ProjectSettings>();
    return settings && settings->IsTestMode;
}

} // namespace

AdMobIntegration::Ad::Ad(AdType type, std::string zoneID) : zoneID(std::move(zoneID)), adType(type) {
    if (type == AdType::Interstitial || type == AdType::Rewarded)
        state = static_cast<std::int32_t>(AdState::Initialized);
}

bool AdMobIntegration::Ad::Has(AdState flag) const {
    const auto bits = static_cast<std::int32_t>(flag);
    // All bits of the flag must be set. Requested is 12, Loading (4) plus Ready (8), so a unit
    // that is only Ready gives 8, not 12, and fails. ReadyToRequest therefore tests that mask
    // directly, to catch either bit.
    return (state & bits) == bits;
}

bool AdMobIntegration::Ad::ReadyToRequest() {
    if (Has(AdState::Failed)) {
        // Failed outlives the pause until someone asks: the first query after suspendUntil clears
        // it, so this check changes the state.
        if (suspendUntil > AdClock::Now()) return false;
        Unset(AdState::Failed);
    }
    // Loading or loaded is enough to refuse: a second load of a unit in flight would only replace its advert.
    return Has(AdState::Initialized) && (state & static_cast<std::int32_t>(AdState::Requested)) == 0;
}

void AdMobIntegration::Ad::Request() {
    if (!ReadyToRequest()) return;
    Unset(AdState::Loading);
    Unset(AdState::Ready);
    Unset(AdState::Complete);
    Set(AdState::Loading);
    const std::weak_ptr<Ad> weak = weak_from_this();
    MobileAds::Current()->Load(
        adType, zoneID, {},
        [weak](std::shared_ptr<MobileAd> loaded) {
            OnMainThread([weak, loaded] {
                const auto self = weak.lock();
                if (!self || !loaded) return;
                // The unit owns the advert and the advert owns this handler, so a strong pointer
                // here would form a cycle and keep both alive.
                loaded->onClosed = [weak] {
                    OnMainThread([weak] {
                        if (const auto ad = weak.lock()) ad->OnAdClosed();
                    });
                };
                loaded->onFailedToShow = [weak](std::string) {
                    OnMainThread([weak] {
                        if (const auto ad = weak.lock()) ad->OnAdClosed();
                    });
                };
                self->core = loaded;
                self->Unset(AdState::Loading);
                self->Set(AdState::Ready);
            });
        },
        [weak](std::string message) {
            OnMainThread([weak, message = std::move(message)] {
                if (const auto self = weak.lock()) self->OnAdFailed(message);
            });
        });
}

void AdMobIntegration::Ad::Show(std::function<void()> reward, AdvertCallback outcome) {
    callback = std::move(outcome);
    if (!core) return;
    // Dropped before the advert appears, so IsReady no longer offers an advert that is already
    // being shown.
    Unset(AdState::Ready);
    if (adType == AdType::Rewarded) {
        getReward = std::move(reward);
        const std::weak_ptr<Ad> weak = weak_from_this();
        core->Show([weak] {
            if (const auto self = weak.lock()) self->OnAdRewarded();
        });
        return;
    }
    core->Show({});
}

void AdMobIntegration::Ad::OnAdRewarded() {
    const std::weak_ptr<Ad> weak = weak_from_this();
    OnMainThread([weak] {
        const auto self = weak.lock();
        if (!self || !self->getReward) return;
        // Moved out and cleared before the call, so a second reward event finds nothing to pay.
        // Destroy leaves getReward alone, so a reward that reaches the main thread after the close
        // is still paid.
        auto reward = std::move(self->getReward);
        self->getReward = nullptr;
        reward();
    });
}

void AdMobIntegration::Ad::ReportComplete() {
    // Once per show: a later load failure of this unit has nobody left to tell.
    auto outcome = std::move(callback);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    callback = nullptr;
    if (outcome) outcome(Adverts::Callback::Complete);
}

void AdMobIntegration::Ad::OnAdClosed() {
    // Visible only while the callback runs; Destroy then resets the flags to Initialized.
    Set(AdState::Complete);
    ReportComplete();
    suspendDelay = 1;
    Destroy();
}

void AdMobIntegration::Ad::OnAdFailed(const std::string& message) {
    Engine::Debug::LogError(message);
    // A ratio of 60 makes the delay minutes, and the cast turns the fractional value into clock
    // ticks. Failures in a row pause for 1, 2, then 3 minutes; a successful load does not reset
    // this, only a closed advert does.
    suspendUntil = AdClock::Now() + std::chrono::duration_cast<AdClock::TimePoint::duration>(
                                        std::chrono::duration<double, std::ratio<60>>(suspendDelay));
    suspendDelay += 1;
    ReportComplete();
    Destroy();
    // Must follow Destroy, which overwrites all the flags. The state ends as Initialized plus
    // Failed, 2 + 32 = 34.
    Set(AdState::Failed);
}

void AdMobIntegration::Ad::Destroy() {
    if (core) {
        // Detached before the advert is let go, so an event it raises later cannot close the
        // advert loaded after it.
        core->onClosed = nullptr;
        core->onFailedToShow = nullptr;
        if (adType == AdType::Interstitial) core->Destroy();
        core = nullptr;
    }
    state = static_cast<std::int32_t>(AdState::Initialized);
}

void AdMobIntegration::Initialize() {
    AdIntegration::Initialize();
    // The cast gives null for any other SDK, which then ignores these settings. They are handed
    // over before the SDK is initialized.
    if (auto standInSdk = std::dynamic_pointer_cast<StandInMobileAds>(MobileAds::Current()))
        standInSdk->settings = standIn;
    MobileAds::Current()->Initialize([](MobileAds::AdapterStatus adapters) {
        OnMainThread([adapters = std::move(adapters)] {
            for (const auto& [name, ready] : adapters)
                Engine::Debug::Log("Adapter: " + name + (ready ? " is initialized." : " not ready."));
        });
    });
}

void AdMobIntegration::StartAds() {
    // A second run would replace the units and lose adverts already loaded or on their way.
    if (IsStarted) return;
    IsStarted = true;
    const bool test = ProjectTestMode() || Adverts::IsTestMode();
    const std::vector<AdKey>& keys = test ? TestKeys() : adKeys;
    for (const auto& key : keys) {
        // Applies to the test keys too: their two iOS entries drop out, leaving at most an
        // interstitial and a rewarded unit.
        if (key.platform != AdPlatform::Android || !Overlaps(key.type, typeMask)) continue;
        ads[key.type] = std::make_shared<Ad>(key.type, key.key);
        Preload(key.type);
    }
}

// Null before StartAds and for kinds without a key; the queries then answer false, and Preload and
// Show do nothing.
std::shared_ptr<AdMobIntegration::Ad> AdMobIntegration::Find(AdType type) const {
    const auto found = ads.find(type);
    return found == ads.end() ? nullptr : found->second;
}

bool AdMobIntegration::IsReady(AdType type) const {
    const auto ad = Find(type);
    return ad && ad->Has(AdState::Ready);
}

bool AdMobIntegration::IsLoading(AdType type) const {
    const auto ad = Find(type);
    return ad && ad->Has(AdState::Loading);
}

bool AdMobIntegration::IsReadyToPreload(AdType type) const {
    const auto ad = Find(type);
    return ad && ad->ReadyToRequest();
}

void AdMobIntegration::Preload(AdType type) {
    if (const auto ad = Find(type)) ad->Request();
}

void AdMobIntegration::Show(AdType type, std::function<void()> onComplete, AdvertCallback callback) {
    if (const auto ad = Find(type)) ad->Show(std::move(onComplete), std::move(callback));
}

std::string AdMobIntegration::LogState(AdType type) const {
    const auto ad = Find(type);
    if (!ad) return "N/A";
    // Requested is left out because it only combines two listed flags. A loaded unit has state 2 +
    // 8 = 10 and reads "Initialized, Ready".
    static constexpr std::pair<AdState, const char*> names[] = {{AdState::NotInitialized, "NotInitialized"},
                                                                {AdState::Initialized, "Initialized"},
                                                                {AdState::Loading, "Loading"},
                                                                {AdState::Ready, "Ready"},
                                                                {AdState::Complete, "Complete"},
                                                                {AdState::Failed, "Failed"}};
    std::string text;
    for (const auto& [flag, name] : names)
        if (ad->Has(flag)) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

void AdMobIntegration::Serialize(Serialization::Writer& writer) const {
    AdIntegration::Serialize(writer);
    writer.Write("standIn", standIn);
}

void AdMobIntegration::Deserialize(const Serialization::Reader& reader) {
    AdIntegration::Deserialize(reader);
    reader.Read("standIn", standIn);
}

const std::vector<AdKey>& AdMobIntegration::TestKeys() {
    // Built once and kept for the whole run, so StartAds can hold a reference to it instead of a
    // copy.
    static const std::vector<AdKey> keys = {
        {"test-android-interstitial", {}, AdPlatform::Android, AdType::Interstitial},
        {"test-ios-rewarded", {}, AdPlatform::iOS, AdType::Rewarded},
        {"test-android-rewarded", {}, AdPlatform::Android, AdType::Rewarded},
        {"test-ios-interstitial", {}, AdPlatform::iOS, AdType::Interstitial},
    };
    return keys;
}

} // namespace Korvane::Advertising
