#pragma once

#include <optional>
#include <string>

namespace KMatchThree::Services {

/// Installs the screens' server links: the start packet and its reply's switches, the cloud save, the
/// advert policy, the ranking with its views and the reminders, over the live network manager and advert policy.
class ScreenLinks {
public:
    /// Installs every link.
    static void Install();
    /// Removes them again.
    static void Uninstall();
    /// Applies a start reply (1100): the user id, the advert test mode, the ranking switch, the nickname, the
    /// interstitial interval and the advert and banner switches. Returns whether the game is in test mode; a failed
    /// or unreadable reply leaves adverts and banner on and the test mode off.
    static bool ApplyStartReply(const std::string& reply, bool success);
    /// The save text of a cloud-save reply (1107) with ret 1, or none.
    static std::optional<std::string> CloudSaveOf(const std::string& reply, bool success);
};

} // namespace KMatchThree::Services
