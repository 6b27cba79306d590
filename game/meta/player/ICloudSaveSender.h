#pragma once

namespace KMatchThree::Meta {

/// What the player data's save loop needs of the game-server client: whether the device is on a local-area network
/// and the send of the whole save.
class ICloudSaveSender {
public:
    virtual ~ICloudSaveSender() = default;
    /// Whether the device reaches the network over Wi-Fi or another local-area network.
    virtual bool IsWifiReachability() const = 0;
    /// Sends the whole player save to the game server; the Wi-Fi-only flag goes with the request.
    virtual void SendSave(bool wifiOnly) = 0;
};

/// The sender of a game without a game server: never on a local-area network, so nothing is ever sent.
class OfflineCloudSaveSender final : public ICloudSaveSender {
public:
    /// Always false: there is no connection.
    bool IsWifiReachability() const override { return false; }
    /// Nothing goes out.
    void SendSave(bool) override {}
};

} // namespace KMatchThree::Meta
