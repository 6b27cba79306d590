#include "framework/ui/advertising/Adverts.h"

#include "engine/loop/Time.h"

namespace Korvane {
namespace {

std::vector<Adverts::Request>& Recorded() {
    static std::vector<Adverts::Request> requests;
    return requests;
}

bool& Fill() {
    static bool fill = false;
    return fill;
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
    if (!Fill()) {
        if (callback) callback(Callback::NoFill);
        return;
    }
    if (callback) callback(Callback::Start);
    // A watched rewarded advert hands out its reward before it reports its end, as the networks do.
    if (reward) reward();
    if (callback) callback(Callback::Complete);
}

bool Adverts::IsReady(AdType) { return Fill(); }

void Adverts::Preload(AdType type) {
    Request request;
    request.type = type;
    request.preload = true;
    request.frame = Engine::Time::FrameCount();
    Recorded().push_back(request);
}

void Adverts::SetFill(bool fill) { Fill() = fill; }

const std::vector<Adverts::Request>& Adverts::Requests() { return Recorded(); }

void Adverts::Clear() {
    Recorded().clear();
    Fill() = false;
}

} // namespace Korvane
