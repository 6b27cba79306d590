#pragma once

namespace Engine {

/// How the device reaches the internet, as the platform reports it.
enum class NetworkReachability {
    NotReachable,            ///< no connection
    ReachableViaCarrierData, ///< mobile data only
    ReachableViaLocalArea    ///< Wi-Fi or another local network
};

/// The platform's network state. A desktop is always on its local network; tests and the debug tools set another state.
class Reachability {
public:
    /// The current state.
    static NetworkReachability Current();
    /// Replaces the state the platform reports (tests, the debug tools).
    static void Set(NetworkReachability state);
};

} // namespace Engine
