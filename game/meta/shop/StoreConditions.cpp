/*
 * Holds replaceable answers to the shop's questions about network, adverts and booster icons.
 * Services assign a function through the reference accessors; the query methods run the installed
 * function, or give a default where it is empty.
 */
#include "game/meta/shop/StoreConditions.h"

#include "game/gameplay/boosters/Booster.h"
#include "game/meta/catalogue/StoreItem.h"

namespace Korvane::Store {

// The static inside the function is built on the first call, so an answer can be installed during
// start-up in whatever order.
std::function<bool()>& StoreConditions::reachable() {
    static std::function<bool()> answer;
    return answer;
}

std::function<bool()>& StoreConditions::adsEnabled() {
    static std::function<bool()> answer;
    return answer;
}

std::function<std::string(const std::string&)>& StoreConditions::boosterIcon() {
    static std::function<std::string(const std::string&)> answer;
    return answer;
}

bool StoreConditions::IsReachable() { return !reachable() || reachable()(); }

bool StoreConditions::AdsEnabled() { return !adsEnabled() || adsEnabled()(); }

// Unlike the two answers above, an empty hook here means no: without one, no rewarded advert is
// ready.
bool StoreConditions::RewardedReady() {
    const auto& ready = StorePackRewardedVideo::isRewardedReady();
    return ready && ready();
}

std::string StoreConditions::BoosterIcon(const std::string& itemID) {
    // An installed answer is final: even an empty name from it does not fall through to the level
    // content.
    if (boosterIcon()) return boosterIcon()(itemID);
    // The boosters of the level content name their own icons.
    for (const auto& item : KMatchThree::Core::LevelContent::storage().items())
        if (const auto booster = std::dynamic_pointer_cast<KMatchThree::Core::Booster>(item);
            booster && booster->ID() == itemID)
            return booster->iconName;
    return {};
}

// The rewarded hook belongs to StorePackRewardedVideo and keeps its value here.
void StoreConditions::Reset() {
    reachable() = {};
    adsEnabled() = {};
    boosterIcon() = {};
}

} // namespace Korvane::Store
