#include "framework/flow/userpath/AdShowNode.h"

#include "framework/core/guards/DelayedAccess.h"
#include "framework/ui/advertising/Adverts.h"

#include <memory>
#include <optional>

namespace Korvane::Core {

Extensions::ExtensionsIEnumerator::AnySequence AdShowNode::GetPorts() const {
    return {UserPathFilter::GetPorts(), &successPort, &failedPort};
}

Enumerator AdShowNode::Logic() {
    if (!Adverts::IsReady(AdType::Interstitial)) {
        Push(failedPort, {});
        co_return;
    }
    // Shared with the callback: an advert network may answer after this run is gone.
    auto outcome = std::make_shared<std::optional<Adverts::Callback>>();
    Adverts::ShowAds(
        {}, [outcome](Adverts::Callback callback) { *outcome = callback; }, false);
    while (!*outcome || **outcome == Adverts::Callback::Start) co_yield nullptr;
    Push(successPort, {});
}

Enumerator AdPreloadNode::Logic() {
    Utilities::DelayedAccess gate(1.0f);
    for (;;) {
        if (gate.GetAccess()) {
            if (Adverts::IsReady(AdType::Interstitial)) co_return;
            Adverts::Preload(AdType::Interstitial);
        }
        co_yield nullptr;
    }
}

} // namespace Korvane::Core
