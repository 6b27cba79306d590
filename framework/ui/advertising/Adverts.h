#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/KRandom.h"
#include "framework/ui/advertising/AdType.h"
#include "framework/ui/advertising/AdvertCallback.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Korvane::Advertising {
class AdIntegration;
class IAdIntegrationPreloadable;
} // namespace Korvane::Advertising

namespace Korvane {

/// The advert manager: keeps the started networks, keeps one interstitial and one rewarded advert loaded, and shows
/// one from the best ready network. Outcomes go to the show's callback; a rewarded advert's reward is paid through a
/// separate action.
class Adverts {
public:
    /// The outcome reported to a show request's callback.
    using Callback = Advertising::AdvertOutcome;
    /// The launch order of Initialize.
    static constexpr std::int32_t INITIALIZE_ORDER = 0;

    /// Launch step; the networks join when the integration registry starts them.
    static void Initialize() {}
    /// Once per run: starts every joined network, in the test units when testMode is set.
    static void StartAds(bool testMode);
    /// Shows a rewarded advert when reward is given, else an interstitial; force skips the player's switch.
    static void ShowAds(std::function<void()> reward, std::function<void(Callback)> callback, bool force);
    /// Whether an advert of the kind can be shown now, by the player's switches and the networks.
    static bool IsReady(AdType type);
    /// Whether an advert of the kind is being loaded, by the player's switches and the networks.
    static bool IsLoading(AdType type);
    /// Asks the heaviest network that may load now to load an advert of the kind, unless one is available.
    static void Preload(AdType type);
    /// The number of ready networks for the kind.
    static std::int32_t CountOfReadyAds(AdType type);
    /// The number of loading networks for the kind.
    static std::int32_t CountOfLoadingAds(AdType type);
    /// The active joined networks that serve every bit of the kind.
    static std::vector<std::shared_ptr<Advertising::AdIntegration>> Integrations(AdType type);
    /// Those of Integrations that are ready for the kind.
    static std::vector<std::shared_ptr<Advertising::AdIntegration>> ReadyIntegrations(AdType type);
    /// Those of Integrations that are loading the kind.
    static std::vector<std::shared_ptr<Advertising::AdIntegration>> LoadingIntegrations(AdType type);
    /// Pays the reward of the rewarded advert on screen, once.
    static void GiveReward();
    /// Reads the first-advert wait flag.
    static bool IsWaitFirstAds();
    /// Writes the first-advert wait flag.
    static void SetWaitFirstAds(bool value);

    /// Adds a started network (its registry start does this).
    static void Join(std::shared_ptr<Advertising::AdIntegration> integration);
    /// The joined networks, in the order they joined.
    static const std::vector<std::shared_ptr<Advertising::AdIntegration>>& integrations();
    /// The test flag StartAds was given.
    static bool IsTestMode();
    /// Whether StartAds ran.
    static bool IsStarted();
    /// The generator that picks among equally heavy networks; the main generator unless one is set.
    static void SetRandom(std::shared_ptr<Utilities::KRandom> random);
    /// Forgets the networks and every flag (a fresh process, for tests).
    static void Clear();

private:
    static Enumerator ShowLogic(std::shared_ptr<Advertising::AdIntegration> network, AdType type,
                                std::function<void(Callback)> callback);
    static Enumerator UpdateLogic();
    static Enumerator UILogic();
    static Enumerator DebuggerLogic();
};

} // namespace Korvane
