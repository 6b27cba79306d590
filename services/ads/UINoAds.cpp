/*
 * Keeps one process-wide flag and its event in a function-local static. Setting stores the flag
 * before raising the event, so handlers read the new value; Reset raises nothing.
 */
#include "services/ads/UINoAds.h"

namespace KMatchThree {
namespace {

struct State {
    bool isNoAds = false;
    Korvane::Event<> removed;
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

bool UINoAds::IsNoAds() { return Shared().isNoAds; }

void UINoAds::SetNoAds(bool value) {
    Shared().isNoAds = value;
    Shared().removed.Invoke();
}

Korvane::Event<>& UINoAds::onUIRemoveAds() { return Shared().removed; }

void UINoAds::Reset() { Shared().isNoAds = false; }

} // namespace KMatchThree
