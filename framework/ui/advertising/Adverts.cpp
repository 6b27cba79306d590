#include "framework/ui/advertising/Adverts.h"

#include "engine/loop/Time.h"

namespace Korvane {
namespace {

std::vector<Adverts::Request>& Recorded() {
    static std::vector<Adverts::Request> requests;
    return requests;
}

} // namespace

void Adverts::ShowAds(std::function<void()> reward, std::function<void(Callback)> callback, bool force) {
    Request request;
    request.type = reward ? AdType::Rewarded : AdType::Interstitial;
    request.hasReward = static_cast<bool>(reward);
    request.hasCallback = static_cast<bool>(callback);
    request.force = force;
    request.frame = Engine::Time::FrameCount();
    Recorded().push_back(request);
    if (callback) callback(Callback::NoFill);
}

bool Adverts::IsReady(AdType) { return false; }

const std::vector<Adverts::Request>& Adverts::Requests() { return Recorded(); }

void Adverts::Clear() { Recorded().clear(); }

} // namespace Korvane
