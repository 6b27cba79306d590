#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
}

namespace KMatchThree::Screens {

/// What the game's screens ask of the game server, the advert policy and the ranking. Those live in
/// the online services, which come after the screens and install the answers at start-up; a hook left
/// empty answers as an absent service would: no connection, no test mode, no adverts.
struct ServerLinks {
    /// Sends the start packet; the answer hears whether the server put the game in test mode (false
    /// when the packet failed). The services apply the reply's switches before answering.
    std::function<void(std::function<void(bool testMode)>)> sendStart;
    /// Asks for this device's cloud save; the answer hears its text, or none when there is none or the
    /// request failed.
    std::function<void(std::function<void(std::optional<std::string> save)>)> loadCloudSave;
    /// Clears the advert test mode and the ad-free layout before the title asks the server again.
    std::function<void()> clearAdvertFlags;
    /// Applies the test switches the start reply decided (engine log, frame-rate monitor, advert networks).
    std::function<void(bool testMode)> applyTestSwitches;
    /// Whether the advert policy runs in test mode.
    std::function<bool()> isTestMode;
    /// Whether the network is reachable and adverts are on (the daily-free badge shows then).
    std::function<bool()> isDailyFreeOffered;
    /// Lets local reminders be scheduled from now on.
    std::function<void()> startNotifications;
    /// Starts the advert policy once the game may show adverts.
    std::function<void()> initAds;
    /// Shows or frees the bottom banner.
    std::function<void()> showBanner;
    std::function<void()> removeBanner;
    /// Asks the weekly ranking for its state, for the lobby's badge.
    std::function<void()> checkRanking;
    /// Builds the weekly ranking's views: its badge in the lobby's slot, its popups over the whole interface.
    std::function<void(const std::shared_ptr<Engine::GameObject>& badgeSlot,
                       const std::shared_ptr<Engine::GameObject>& interfaceRoot)>
        addRankingViews;
    /// Sends the whole save to the server now.
    std::function<void()> sendSave;

    /// The installed links (all empty until the services install them).
    static ServerLinks& Installed();
    /// Runs a hook when it is installed.
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    /// A yes-or-no hook's answer, no when it is not installed.
    static bool Ask(const std::function<bool()>& hook) { return hook && hook(); }
};

} // namespace KMatchThree::Screens
