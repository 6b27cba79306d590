/*
 * Keeps the joined advert networks in one shared state and picks among them to load and show
 * adverts. StartAds launches the networks and the background routines: UpdateLogic refills through
 * Preload, UILogic watches rewarded readiness and DebuggerLogic feeds the debug panel. ShowAds
 * picks the heaviest ready network and hands it to ShowLogic, which waits for page animation
 * before the network shows. The reward travels apart from the callback: ShowAds stores it and
 * GiveReward pays it. Networks have to Join before StartAds to be started by it.
 */
#include "framework/ui/advertising/Adverts.h"

#include "engine/platform/Debug.h"
#include "engine/platform/WallClock.h"
#include "framework/core/extensions/ExtensionString.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/values/KRandomExtensions.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/advertising/AdIntegration.h"
#include "framework/ui/advertising/AdvertsSettings.h"
#include "framework/ui/pages/Page.h"

#include <algorithm>
#include <chrono>

namespace Korvane {
namespace {

using Advertising::AdIntegration;
using Advertising::AdvertsSettings;
using Advertising::IAdIntegrationPreloadable;
using Networks = std::vector<std::shared_ptr<AdIntegration>>;

struct State {
    Networks integrations;
    // Holds the reward between ShowAds and GiveReward; empty for an interstitial.
    std::function<void()> reward;
    bool isTestMode = false;
    bool isStarted = false;
    bool waitFirstAds = false;
    // The network last asked to load each kind, so that Preload does not ask a second one while
    // the first is still loading.
    std::map<AdType, std::shared_ptr<AdIntegration>> preloading;
    std::shared_ptr<Utilities::KRandom> random;
    // Routines of an earlier run end when a test starts a fresh one.
    std::uint64_t run = 0;
};

// Built on first use, so a Join during static initialisation would already find it.
State& Shared() {
    static State state;
    return state;
}

constexpr AdType kinds[] = {AdType::Interstitial, AdType::Rewarded};

// Also true for an empty list, which is how "nothing ready" and "only useless networks ready" lead
// to the same refill.
bool AllUseless(const Networks& networks) {
    return std::all_of(networks.begin(), networks.end(), [](const auto& network) { return network->IsUseless(); });
}

bool SwitchAllows(AdType type) {
    const auto settings = AdvertsSettings::Current();
    switch (type) {
    case AdType::Interstitial:
        return settings->adsEnabled;
    case AdType::Rewarded:
        return settings->adsEnabled || settings->rewardedAdsEnabled;
    }
    // Reached by values that are not a single kind, such as allAdTypes.
    return false;
}

// Compares against a fixed end time instead of adding up frame times, so slow frames do not
// stretch the wait by accumulated error.
Enumerator WaitWallClock(std::chrono::seconds span) {
    const auto end = Engine::WallClock::Now() + span;
    while (Engine::WallClock::Now() < end) co_yield nullptr;
}

} // namespace

void Adverts::StartAds(bool testMode) {
    auto& state = Shared();
    if (state.isStarted) return;
    state.isStarted = true;
    state.isTestMode = testMode;
    // This gate covers only the panel entries and the routines; the networks below are started
    // even when access is refused.
    if (Utilities::OnceAccess::GetAccess("Adverts")) {
        DebugTools::DebugPanel::Log("Show Regular", "Ads", [] { ShowAds({}, {}, true); });
        DebugTools::DebugPanel::Log("Show Rewarded", "Ads",
                                    [] { ShowAds([] { Engine::Debug::Log("REWARD!"); }, {}, true); });
        Coroutines::GlobalCoroutine::Run(UpdateLogic());
        Coroutines::GlobalCoroutine::Run(UILogic());
        if (Serialization::Storage<>::IsDevelopmentBuild()) Coroutines::GlobalCoroutine::Run(DebuggerLogic());
    }
    // A copy: a network that starts may not change the list under this walk.
    const Networks networks = state.integrations;
    for (const auto& network : networks) {
        // Caught per network, so one that throws a standard exception is logged and the rest still
        // start.
        try {
            network->StartAds();
        } catch (const std::exception&) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

void Adverts::ShowAds(std::function<void()> reward, std::function<void(Callback)> callback, bool force) {
    // Decided before reward is moved away below; an empty function means an interstitial.
    const AdType type = reward ? AdType::Rewarded : AdType::Interstitial;
    const Networks ready = ReadyIntegrations(type);
    if (ready.empty()) {
        if (callback) callback(Callback::None);
        return;
    }
    // Only the top weight takes part in the draw: with weights 5, 5 and 2, heaviest is 5 and the
    // random pick is between the first two.
    std::int32_t heaviest = ready.front()->weight;
    for (const auto& network : ready) heaviest = std::max(heaviest, network->weight);
    Networks best;
    for (const auto& network : ready)
        if (network->weight == heaviest) best.push_back(network);
    const auto chosen = Utilities::KRandomExtensions::GetRandom(best, Shared().random);

    if (!reward && !force && !AdvertsSettings::Current()->adsEnabled) {
        if (callback) callback(Callback::None);
        return;
    }
    // The network is given GiveReward, not this function, so it has to be in place before
    // ShowLogic runs. An interstitial stores an empty one, which drops any earlier reward.
    Shared().reward = std::move(reward);
    DebugTools::DebugPanel::Log(
        "Ad Request", "Ads",
        Extensions::ExtensionString::FormatText("{0}: {1}", chosen->GetName(), std::string(AdTypeName(type))));
    Coroutines::GlobalCoroutine::Run(ShowLogic(chosen, type, std::move(callback)));
}

// Takes the network by shared pointer because the routine can outlive the call that began it.
Enumerator Adverts::ShowLogic(std::shared_ptr<AdIntegration> network, AdType type,
                              std::function<void(Callback)> callback) {
    while (UI::Page::IsAnimating()) co_yield nullptr;
    // Checked again because the advert may have been lost while the page animated.
    if (!network->IsReady(type)) {
        if (callback) callback(Callback::None);
        co_return;
    }
    // The loaded advert is about to be used up, so the next Preload may ask for a new one.
    Shared().preloading.erase(type);
    // Start must be reported before the callback is moved into Show; the later outcomes are the
    // network's to report.
    if (callback) callback(Callback::Start);
    network->Show(type, GiveReward, std::move(callback));
}

// With the switch off the networks are not asked at all.
bool Adverts::IsReady(AdType type) { return SwitchAllows(type) && CountOfReadyAds(type) > 0; }

bool Adverts::IsLoading(AdType type) { return SwitchAllows(type) && CountOfLoadingAds(type) > 0; }

// Does nothing while a ready network that is not useless exists. Otherwise it consults the network
// asked last, then the player's switches, and finally asks one network at most.
void Adverts::Preload(AdType type) {
    auto& state = Shared();
    const Networks ready = ReadyIntegrations(type);
    if (!AllUseless(ready)) return;
    // Ready ends the entry, so a later call can ask afresh; loading means keep waiting; neither
    // means the load came to nothing, and the search below runs again.
    if (const auto asked = state.preloading.find(type); asked != state.preloading.end()) {
        if (asked->second->IsReady(type)) {
            state.preloading.erase(asked);
            return;
        }
        if (asked->second->IsLoading(type)) return;
    }
    const auto settings = AdvertsSettings::Current();
    if (!settings->adsEnabled) {
        if (type == AdType::Interstitial) return;
        if (type == AdType::Rewarded && !settings->rewardedAdsEnabled) return;
    }
    // Sorts a copy, so the join order of the shared list stays. The sort is stable: weights 1, 3,
    // 3 become 3, 3, 1 with the two equal networks still in join order.
    Networks ordered = state.integrations;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& left, const auto& right) { return left->weight > right->weight; });
    for (const auto& network : ordered) {
        auto* preloadable = dynamic_cast<IAdIntegrationPreloadable*>(network.get());
        // Networks without the preload interface are passed over, and so are those that cannot
        // take a load now.
        if (!preloadable || !preloadable->IsReadyToPreload(type)) continue;
        preloadable->Preload(type);
        state.preloading[type] = network;
        return;
    }
}

std::int32_t Adverts::CountOfReadyAds(AdType type) { return static_cast<std::int32_t>(ReadyIntegrations(type).size()); }

std::int32_t Adverts::CountOfLoadingAds(AdType type) {
    return static_cast<std::int32_t>(LoadingIntegrations(type).size());
}

// The mask must hold every bit asked for: mask 6 serves both 2 and 4, while mask 4 gives 0 for
// kind 2 and is left out.
std::vector<std::shared_ptr<AdIntegration>> Adverts::Integrations(AdType type) {
    Networks found;
    for (const auto& network : Shared().integrations)
        if (network->active && Contains(network->typeMask, type)) found.push_back(network);
    return found;
}

// Readiness is asked anew on each call, and the result keeps the join order.
std::vector<std::shared_ptr<AdIntegration>> Adverts::ReadyIntegrations(AdType type) {
    Networks found;
    for (const auto& network : Integrations(type))
        if (network->IsReady(type)) found.push_back(network);
    return found;
}

std::vector<std::shared_ptr<AdIntegration>> Adverts::LoadingIntegrations(AdType type) {
    Networks found;
    for (const auto& network : Integrations(type))
        if (network->IsLoading(type)) found.push_back(network);
    return found;
}

// The reward is taken out and cleared before it runs, so a repeated call pays nothing and a reward
// that itself calls ShowAds does not have its new reward wiped. The explicit null matters because
// a moved-from function has no guaranteed state.
void Adverts::GiveReward() {
    auto reward = std::move(Shared().reward);
    Shared().reward = nullptr;
    if (reward) reward();
}

bool Adverts::IsWaitFirstAds() { return Shared().waitFirstAds; }

void Adverts::SetWaitFirstAds(bool value) { Shared().waitFirstAds = value; }

void Adverts::Join(std::shared_ptr<AdIntegration> integration) {
    // Null is dropped here because every walk over the list dereferences its entries unchecked.
    if (integration) Shared().integrations.push_back(std::move(integration));
}

// A reference to the live list: a Join during a walk over it can invalidate the iterators.
const std::vector<std::shared_ptr<AdIntegration>>& Adverts::integrations() { return Shared().integrations; }

bool Adverts::IsTestMode() { return Shared().isTestMode; }

bool Adverts::IsStarted() { return Shared().isStarted; }

void Adverts::SetRandom(std::shared_ptr<Utilities::KRandom> random) { Shared().random = std::move(random); }

// The run number is read before the reset and put back raised by one. A routine that saved run 0
// then sees 1 at its next check and ends.
void Adverts::Clear() {
    const std::uint64_t run = Shared().run + 1;
    Shared() = State{};
    Shared().run = run;
}

Enumerator Adverts::UpdateLogic() {
    const std::uint64_t run = Shared().run;
    while (Shared().run == run) {
        // A copy, so that a network joining during OnUpdate cannot disturb this walk.
        const Networks networks = Shared().integrations;
        for (const auto& network : networks) network->OnUpdate();
        for (const AdType type : kinds)
            if (AllUseless(ReadyIntegrations(type))) Preload(type);
        // Sets the pace for both OnUpdate and the refill: one pass, then ten seconds of wall
        // clock.
        auto wait = WaitWallClock(std::chrono::seconds(10));
        co_yield wait;
    }
}

Enumerator Adverts::UILogic() {
    const std::uint64_t run = Shared().run;
    // Remembers the last answer so the interface is refreshed only on a change. Starting at false
    // means the first ready advert triggers a refresh, while having none at the start does not.
    bool rewardedReady = false;
    while (Shared().run == run) {
        const bool ready = IsReady(AdType::Rewarded);
        if (ready != rewardedReady) {
            rewardedReady = ready;
            UI::UIRefresh::Invoke();
        }
        auto wait = WaitWallClock(std::chrono::seconds(1));
        co_yield wait;
    }
}

// Started only in development builds. It keeps looping while the panel is closed, but asks the
// networks for their state only when the panel is active.
Enumerator Adverts::DebuggerLogic() {
    const std::uint64_t run = Shared().run;
    while (Shared().run == run) {
        if (DebugTools::DebugPanel::IsActive()) {
            for (const auto& network : Shared().integrations)
                for (const AdType type : kinds) {
                    if (!Contains(network->typeMask, type)) continue;
                    const std::string state = network->LogState(type);
                    // An empty state means the network has nothing to report for this kind, so no
                    // entry is written.
                    if (!state.empty())
                        DebugTools::DebugPanel::Log(Extensions::ExtensionString::FormatText(
                                                        "{0} {1}", network->GetName(), std::string(AdTypeName(type))),
                                                    "Ads", state);
                }
        }
        auto wait = WaitWallClock(std::chrono::seconds(1));
        co_yield wait;
    }
}

} // namespace Korvane
