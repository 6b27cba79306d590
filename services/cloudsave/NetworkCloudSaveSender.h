#pragma once

#include "game/meta/player/ICloudSaveSender.h"

namespace KMatchThree::Services {

/// The save loop's side of the game-server client: the live manager's network state and its upload.
class NetworkCloudSaveSender final : public Meta::ICloudSaveSender {
public:
    /// Whether the device is on a local network.
    bool IsWifiReachability() const override;
    /// Uploads the whole save through the live manager; nothing without one.
    void SendSave(bool wifiOnly) override;
};

} // namespace KMatchThree::Services
