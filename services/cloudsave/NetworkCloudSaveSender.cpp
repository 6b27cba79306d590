/*
 * Forwards the save loop's calls to the network manager: reachability is a static query, while an
 * upload needs a live instance.
 */
#include "services/cloudsave/NetworkCloudSaveSender.h"

#include "services/network/NetworkMgr.h"

namespace KMatchThree::Services {

bool NetworkCloudSaveSender::IsWifiReachability() const { return NetworkMgr::IsWifiReachability(); }

void NetworkCloudSaveSender::SendSave(bool wifiOnly) {
    if (auto manager = NetworkMgr::Instance()) manager->SendSave(wifiOnly);
}

} // namespace KMatchThree::Services
