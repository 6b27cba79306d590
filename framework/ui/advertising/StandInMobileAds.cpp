/*
 * Simulates an advert SDK with timers and template pages. Load waits in AnswerLoad, then
 * NextLoadFills decides between an Ad and a failure. Showing an Ad makes it the network's current
 * one, opens the page and runs CountDown; Finish, reached from CountDown or Close, clears that
 * state and sends the notifications. Only one advert can be current at a time. Adverts, banners
 * and waiting answers hold the network weakly, so it must itself be owned by a shared pointer for
 * them to reach it.
 */
#include "framework/ui/advertising/StandInMobileAds.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/buttons/Button.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Advertising {

// The keys must stay the same as in Deserialize, since saved content is matched by them.
void StandInAdsSettings::Serialize(Serialization::Writer& writer) const {
    writer.Write("fillRate", fillRate);
    writer.Write("latency", latency);
    writer.Write("failures", failures);
    writer.Write("duration", duration);
    writer.Write("rewardFirst", rewardFirst);
    writer.Write("bannerFill", bannerFill);
    writer.Write("autoClose", autoClose);
}

void StandInAdsSettings::Deserialize(const Serialization::Reader& reader) {
    reader.Read("fillRate", fillRate);
    reader.Read("latency", latency);
    reader.Read("failures", failures);
    reader.Read("duration", duration);
    reader.Read("rewardFirst", rewardFirst);
    reader.Read("bannerFill", bannerFill);
    reader.Read("autoClose", autoClose);
}

// An advert for a single showing: once shown or destroyed, CanShow stays false.
class StandInMobileAds::Ad final : public MobileAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(std::weak_ptr<StandInMobileAds> network, AdType type, std::string unitId)
        : network(std::move(network)), type(type), unitId(std::move(unitId)) {}
    bool CanShow() const override { return !shown && !destroyed; }
    void Show(std::function<void()> onRewarded) override {
        const auto owner = network.lock();
        if (!owner) return;
        owner->requests.push_back(std::string("show ") + AdTypeName(type) + " " + unitId);
        // Refused as well while another advert is current, since the network has just one page and
        // one pending reward.
        if (!CanShow() || owner->current) {
            if (onFailedToShow) onFailedToShow("The stand-in advert cannot be shown");
            return;
        }
        shown = true;
        auto showing = std::make_shared<Showing>();
        showing->type = type;
        showing->unitId = unitId;
        // A negative duration becomes 0, which makes the advert closable at once.
        showing->countdown = std::max(0.0f, owner->settings.duration);
        // Must be set before CountDown starts, because that routine stops as soon as current is
        // not its own showing.
        owner->current = showing;
        owner->currentAd = shared_from_this();
        // An interstitial drops the reward handler, so Finish has nothing to pay.
        owner->currentReward = type == AdType::Rewarded ? std::move(onRewarded) : nullptr;
        owner->OpenPage(*showing);
        Coroutines::GlobalCoroutine::Run(owner->CountDown(showing, shared_from_this(), owner->currentReward));
    }
    void Destroy() override { destroyed = true; }

    std::weak_ptr<StandInMobileAds> network;
    AdType type;
    std::string unitId;
    bool shown = false;
    bool destroyed = false;
};

// A handle on the network's single banner object: showing or hiding through one handle affects
// what the others see.
class StandInMobileAds::Banner final : public MobileBanner, public std::enable_shared_from_this<Banner> {
public:
    Banner(std::weak_ptr<StandInMobileAds> network, std::string unitId)
        : network(std::move(network)), unitId(std::move(unitId)) {}
    void Load() override {
        const auto owner = network.lock();
        if (!owner) return;
        owner->requests.push_back("banner " + unitId);
        // Held weakly so that a waiting answer does not keep a released banner alive.
        const std::weak_ptr<Banner> weak = weak_from_this();
        Coroutines::GlobalCoroutine::Run(owner->AnswerLoad(owner->settings.latency, [weak] {
            const auto self = weak.lock();
            const auto owner = self ? self->network.lock() : nullptr;
            // A banner destroyed during the delay must not appear afterwards.
            if (!owner || self->destroyed) return;
            if (!owner->settings.bannerFill) {
                if (self->onLoadFailed) self->onLoadFailed("The stand-in network has no banner");
                return;
            }
            owner->ShowBanner(true);
            if (self->onLoaded) self->onLoaded();
        }));
    }
    void Hide() override {
        if (const auto owner = network.lock()) owner->ShowBanner(false);
    }
    void Destroy() override {
        destroyed = true;
        Hide();
    }

    std::weak_ptr<StandInMobileAds> network;
    std::string unitId;
    bool destroyed = false;
};

void StandInMobileAds::Initialize(std::function<void(AdapterStatus)> done) {
    requests.push_back("initialize");
    // Answers within the call, without the delay that loads have.
    if (done) done({{"StandIn", true}});
}

void StandInMobileAds::Load(AdType type, const std::string& unitId, const std::string& keyword,
                            std::function<void(std::shared_ptr<MobileAd>)> loaded,
                            std::function<void(std::string)> failed) {
    requests.push_back(std::string("load ") + AdTypeName(type) + " " + unitId + (keyword.empty() ? "" : " " + keyword));
    const std::weak_ptr<StandInMobileAds> weak = weak_from_this();
    // Everything is captured by copy because the answer comes after this call has returned. The
    // fill is decided only then, so loads count in the order they are answered.
    Coroutines::GlobalCoroutine::Run(AnswerLoad(settings.latency, [weak, type, unitId, loaded, failed] {
        const auto self = weak.lock();
        if (!self) return;
        if (!self->NextLoadFills()) {
            if (failed) failed("The stand-in network has no fill for " + unitId);
            return;
        }
        if (loaded) loaded(std::make_shared<Ad>(weak, type, unitId));
    }));
}

std::shared_ptr<MobileBanner> StandInMobileAds::CreateBanner(const std::string& unitId) {
    return std::make_shared<Banner>(weak_from_this(), unitId);
}

// Spreads the fills evenly by comparing how many are due with how many were given. With failures 1
// and fillRate 0.5, load 1 fails outright; load 2 has 1 answered and floor(0.5) = 0 due, so no
// fill; load 3 has 2 answered and 1 due, so it fills; load 4 has floor(1.5) = 1 due, already
// given, so no fill.
bool StandInMobileAds::NextLoadFills() {
    ++loads;
    if (loads <= settings.failures) return false;
    // Forced failures are left out of the share; a negative setting counts as 0.
    const std::int32_t answered = loads - std::max(0, settings.failures);
    const float rate = std::clamp(settings.fillRate, 0.0f, 1.0f);
    const auto due = static_cast<std::int32_t>(std::floor(static_cast<double>(answered) * rate + 1e-9));
    if (due <= fills) return false;
    // Set to due rather than raised by one, so raising the rate midway does not bring a burst of
    // overdue fills.
    fills = due;
    return true;
}

// A delay of 0 or less answers without yielding. Otherwise frame times are subtracted: 1 second at
// 0.25 per frame takes four yields.
Enumerator StandInMobileAds::AnswerLoad(float delay, std::function<void()> answer) {
    float left = delay;
    while (left > 0) {
        co_yield nullptr;
        left -= Engine::Time::UnscaledDeltaTime();
    }
    answer();
}

Enumerator StandInMobileAds::CountDown(std::shared_ptr<Showing> shown, std::shared_ptr<Ad> ad,
                                       std::function<void()> onRewarded) {
    // Comparing the pointers ends the routine when its advert has been finished or another has
    // taken its place.
    while (current == shown && shown->countdown > 0) {
        co_yield nullptr;
        shown->countdown = std::max(0.0f, shown->countdown - Engine::Time::UnscaledDeltaTime());
        // Asked again because current may have changed during the yield, and the page would then
        // not be this advert's.
        if (current == shown) UpdatePage(*shown);
    }
    // Without autoClose the page stays until Close is called.
    if (current == shown && settings.autoClose) Finish(ad, std::move(onRewarded));
}

void StandInMobileAds::Close() {
    // A press during the countdown is ignored, so the advert cannot be cut short.
    if (!current || current->countdown > 0) return;
    // Finish takes both by value; it clears these members first and still needs the advert and its
    // reward afterwards.
    Finish(currentAd, currentReward);
}

void StandInMobileAds::OpenPage(const Showing& shown) {
    // The page may already have been destroyed elsewhere, hence the check that it is alive.
    if (page && Engine::IsAlive(page)) Engine::GameObject::Destroy(page);
    page = nullptr;
    // Without a template there is no page, but the countdown still runs.
    if (!Engine::Templates::Find(pageTemplate)) return;
    page = Engine::Templates::Instantiate(pageTemplate);
    if (!page) return;
    if (const auto title = Engine::ObjectReference::Find(*page, "Card/Title"))
        if (const auto label = title->GetComponent<Engine::UI::Label>())
            label->SetText(shown.type == AdType::Rewarded ? "Rewarded advert" : "Advert");
    if (const auto close = Engine::ObjectReference::Find(*page, "Close"))
        if (const auto button = close->GetComponent<Button>()) {
            // The button holds the network weakly, so an open page does not keep it alive.
            const std::weak_ptr<StandInMobileAds> self = weak_from_this();
            button->SetAction([self] {
                if (const auto network = self.lock()) network->Close();
            });
        }
    // Sets the first number and hides the close button before the countdown's first step.
    UpdatePage(shown);
}

void StandInMobileAds::UpdatePage(const Showing& shown) const {
    if (!page) return;
    const bool counting = shown.countdown > 0;
    if (const auto countdown = Engine::ObjectReference::Find(*page, "Card/Countdown")) {
        countdown->SetActive(counting);
        if (const auto label = countdown->GetComponent<Engine::UI::Label>())
            label->SetText(std::to_string(static_cast<int>(std::ceil(shown.countdown))));
    }
    // The close button comes only once the advert may be closed, as a network's own page does.
    if (const auto close = Engine::ObjectReference::Find(*page, "Close")) close->SetActive(!counting);
}

void StandInMobileAds::ShowBanner(bool shown) {
    // Records the request even when no template exists to display.
    bannerShown = shown;
    if (!shown) {
        if (banner && Engine::IsAlive(banner)) Engine::GameObject::Destroy(banner);
        banner = nullptr;
        return;
    }
    // A banner already present is kept, so loading again does not stack a second one.
    if (banner || !Engine::Templates::Find(bannerTemplate)) return;
    banner = Engine::Templates::Instantiate(bannerTemplate);
}

// Clears the showing before any notification, so a handler may show the next advert at once; with
// current still set, that Show would be refused. The by-value advert keeps the object alive after
// currentAd is released.
void StandInMobileAds::Finish(std::shared_ptr<Ad> ad, std::function<void()> onRewarded) {
    if (page && Engine::IsAlive(page)) Engine::GameObject::Destroy(page);
    page = nullptr;
    current = nullptr;
    currentAd = nullptr;
    currentReward = nullptr;
    if (!ad) return;
    // Exactly one of the two reward calls can run; rewardFirst chooses the side of the close,
    // which lets both orders be tried.
    if (onRewarded && settings.rewardFirst) onRewarded();
    if (ad->onClosed) ad->onClosed();
    if (onRewarded && !settings.rewardFirst) onRewarded();
}

} // namespace Korvane::Advertising
