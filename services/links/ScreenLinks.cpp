/*
 * Fills the table of functions through which the screens reach the network, adverts, ranking and
 * notification services. Each link fetches its manager when it is called, so Install may run
 * before the managers exist, and most links do nothing without one. Server replies pass through
 * ApplyStartReply, which spreads the settings over the managers, or CloudSaveOf, which extracts
 * the save text. Neither lets a standard exception from a bad reply reach the screens.
 */
#include "services/links/ScreenLinks.h"

#include "engine/net/Json.h"
#include "engine/platform/Debug.h"
#include "framework/ui/advertising/Adverts.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/screens/links/ServerLinks.h"
#include "game/screens/parts/UINoAds.h"
#include "services/ads/AdsControl.h"
#include "services/cloudsave/MyConverter.h"
#include "services/network/NetworkMgr.h"
#include "services/notify/NotificationManager.h"
#include "services/ranking/RankingMgr.h"
#include "services/ranking/RankingViews.h"

#include <charconv>
#include <map>

namespace KMatchThree::Services {
namespace {

using Engine::JsonField;

// Reads the member's text whatever its kind, so a quoted "3" counts as well as a bare 3.
std::optional<std::int32_t> Integer(const std::map<std::string, JsonField>& members, const char* name) {
    const auto found = members.find(name);
    if (found == members.end()) return std::nullopt;
    std::int32_t value = 0;
    const std::string& text = found->second.text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x", "1.5", an empty text and a value beyond 32 bits all
    // give no value.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> Text(const std::map<std::string, JsonField>& members, const char* name) {
    const auto found = members.find(name);
    // Unlike Integer, this checks the kind, so a number or null is not taken for text.
    if (found == members.end() || found->second.kind != JsonField::Kind::String) return std::nullopt;
    return found->second.text;
}

void StoreSwitches(bool adverts, bool banner) {
    if (const auto policy = AdsControl::Instance()) {
        policy->AdsEnabled = adverts;
        policy->BannerEnabled = banner;
    }
}

} // namespace

bool ScreenLinks::ApplyStartReply(const std::string& reply, bool success) {
    const auto network = NetworkMgr::Instance();
    const auto user = Meta::PlayerData::userData();
    const auto ranking = RankingMgr::Instance();
    // The locally known ID and nickname go in first, so the user has them even when the request
    // failed; a good reply overwrites them below.
    if (network && user) user->SetUserID(network->userID);
    if (ranking && user) user->SetNickName(ranking->myNickName);
    // These defaults hold when there is no readable reply: adverts and banner on, test mode off.
    bool adverts = true;
    bool banner = true;
    bool testMode = false;
    std::optional<std::map<std::string, JsonField>> members;
    if (success) {
        try {
            members = Engine::Json::ReadObject(reply);
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("game server: the start reply could not be read: ") + error.what());
        }
    }
    if (members) {
        const auto userID = Text(*members, "userID");
        const auto test = Integer(*members, "bTest").value_or(0);
        // A reply without an ID leaves the earlier one in place.
        if (network && userID) network->userID = *userID;
        // With "bTest" 1, test mode is on and ranking stays enabled; with 2, test mode is off and
        // ranking is disabled. A missing or unreadable value counts as 0: no test mode, ranking
        // enabled.
        testMode = test == 1;
        AdsControl::IsTestMode = testMode;
        if (ranking) ranking->IsEnableRanking = test != 2;
        if (user && userID) user->SetUserID(*userID);
        if (ranking)
            if (const auto nick = Text(*members, "nickName")) ranking->SetNickname(*nick);
        if (const auto policy = AdsControl::Instance())
            if (const auto interval = Integer(*members, "viewTime")) policy->interval_level = *interval;
        const auto view = Integer(*members, "adView").value_or(0);
        // With "adView" 2, adverts go off and the banner switch stays on; with 3 it is the
        // reverse. Any other value leaves both on.
        banner = view != 3;
        adverts = view != 2;
    }
    // Runs for failed requests too, so the policy then gets the defaults and not switches left
    // from an earlier reply.
    StoreSwitches(adverts, banner);
    return testMode;
}

std::optional<std::string> ScreenLinks::CloudSaveOf(const std::string& reply, bool success) {
    if (!success) return std::nullopt;
    try {
        const auto members = Engine::Json::ReadObject(reply);
        // Only "ret" equal to 1 marks a reply that carries a save; a missing or unreadable value
        // counts as 0 and gives none.
        if (!members || Integer(*members, "ret").value_or(0) != 1) return std::nullopt;
        const auto data = Text(*members, "data");
        if (!data) return std::nullopt;
        // Unpack throws on a damaged payload; the handler below logs it and the caller sees the
        // same empty result as for no save.
        return MyConverter::Unpack(*data);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("game server: the cloud save could not be unpacked: ") + error.what());
        return std::nullopt;
    }
}

void ScreenLinks::Install() {
    // A reference to the installed table, so the assignments below take effect at once, one link
    // at a time.
    auto& links = Screens::ServerLinks::Installed();
    links.sendStart = [](std::function<void(bool)> answer) {
        const auto network = NetworkMgr::Instance();
        if (!network) {
            // Without a manager the answer comes before sendStart returns, so callers must be
            // ready for an immediate callback. The default switches are still stored.
            answer(ApplyStartReply({}, false));
            return;
        }
        // The reply handler holds its own copy of the callback, which may be needed after
        // sendStart has returned.
        network->SendData(
            1100, false, [answer](const std::string& reply, bool success) { answer(ApplyStartReply(reply, success)); });
    };
    links.loadCloudSave = [](std::function<void(std::optional<std::string>)> answer) {
        const auto network = NetworkMgr::Instance();
        if (!network) {
            answer(std::nullopt);
            return;
        }
        // The server knows a fresh install only by its device.
        network->userID = "-1";
        network->SendLoad([answer](const std::string& reply, bool success) { answer(CloudSaveOf(reply, success)); });
    };
    links.clearAdvertFlags = [] {
        AdsControl::IsTestMode = false;
        UINoAds::SetNoAds(false);
    };
    links.applyTestSwitches = [](bool testMode) { Korvane::Adverts::StartAds(testMode); };
    links.isTestMode = [] { return AdsControl::IsTestMode; };
    links.isDailyFreeOffered = [] {
        const auto policy = AdsControl::Instance();
        // Needs a connection, a live advert policy and its advert switch, which a start reply with
        // "adView" 2 turns off.
        return NetworkMgr::IsReachability() && policy && policy->AdsEnabled;
    };
    links.startNotifications = [] {
        if (const auto notifications = NotificationManager::Instance()) notifications->StartNotification();
    };
    links.initAds = [] {
        if (const auto policy = AdsControl::Instance()) policy->InitAds();
    };
    links.showBanner = [] {
        if (const auto policy = AdsControl::Instance()) policy->ShowBanner();
    };
    links.removeBanner = [] {
        if (const auto policy = AdsControl::Instance()) policy->RemoveBanner();
    };
    links.checkRanking = [] {
        if (const auto ranking = RankingMgr::Instance()) ranking->CheckRankingInfo(RankingMgr::CallPoint::Badge);
    };
    links.addRankingViews = [](const std::shared_ptr<Engine::GameObject>& badgeSlot,
                               const std::shared_ptr<Engine::GameObject>& interfaceRoot) {
        // Both objects are required; if either is null, no ranking views are built.
        if (badgeSlot && interfaceRoot) RankingViews::Build(badgeSlot, interfaceRoot);
    };
    links.sendSave = [] {
        // Passes false for the Wi-Fi restriction, so this upload does not ask for Wi-Fi.
        if (const auto network = NetworkMgr::Instance()) network->SendSave(false);
    };
}

// Assigns a fresh default table, which drops all the links set by Install in one step.
void ScreenLinks::Uninstall() { Screens::ServerLinks::Installed() = {}; }

} // namespace KMatchThree::Services
