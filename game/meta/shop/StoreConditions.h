#pragma once

#include <functional>
#include <string>

namespace Korvane::Store {

/// What the shop screens ask of the services above them: whether the network is reachable, whether
/// adverts are on, whether a rewarded advert is ready, and a booster's icon. The services install
/// the answers; the defaults are a reachable network with adverts on, the catalogue's rewarded
/// hook, and the icon the level content's booster names.
class StoreConditions {
public:
    /// The network is reachable.
    static std::function<bool()>& reachable();
    /// Adverts are enabled.
    static std::function<bool()>& adsEnabled();
    /// The sprite name of a booster's icon; empty when the item is no known booster.
    static std::function<std::string(const std::string& itemID)>& boosterIcon();

    /// The answers, with the defaults where nothing is installed.
    static bool IsReachable();
    static bool AdsEnabled();
    static bool RewardedReady();
    static std::string BoosterIcon(const std::string& itemID);
    /// Back to the defaults (for tests).
    static void Reset();
};

} // namespace Korvane::Store
