#pragma once

#include "framework/ui/advertising/AdIntegration.h"
#include "framework/ui/advertising/Adverts.h"
#include "framework/ui/advertising/MobileAds.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AdvertTesting {

using Korvane::AdType;
using Korvane::Advertising::AdvertCallback;
using Korvane::Advertising::AdvertOutcome;

/// A network whose readiness a test sets by hand and whose shown advert it ends by hand.
class FakeAdNetwork : public Korvane::Advertising::AdIntegration,
                      public Korvane::Advertising::IAdIntegrationPreloadable {
public:
    struct Shown {
        AdType type;
        bool hasCallback;
    };

    std::string name = "Fake";
    std::map<AdType, bool> ready;
    std::map<AdType, bool> loading;
    /// Stays ready after a show, as a network with a deep stock of adverts would.
    bool stayReady = false;
    /// Pays the reward and closes as soon as it shows, as a player who watches to the end.
    bool finishAtOnce = false;
    std::vector<Shown> shows;
    std::vector<AdType> preloads;
    AdvertCallback callback;
    std::function<void()> reward;
    int started = 0;

    std::string GetName() const override { return name; }
    bool IsReady(AdType type) const override { return Flag(ready, type); }
    bool IsLoading(AdType type) const override { return Flag(loading, type); }
    bool IsReadyToPreload(AdType type) const override { return !IsReady(type) && !IsLoading(type); }
    void Preload(AdType type) override {
        preloads.push_back(type);
        loading[type] = true;
    }
    void Show(AdType type, std::function<void()> onComplete, AdvertCallback outcome) override {
        shows.push_back({type, static_cast<bool>(outcome)});
        if (!stayReady) ready[type] = false;
        reward = std::move(onComplete);
        callback = std::move(outcome);
        if (!finishAtOnce) return;
        Reward();
        Close();
    }
    void StartAds() override { ++started; }

    /// Ends the advert on screen.
    void Close() {
        auto outcome = std::move(callback);
        callback = nullptr;
        if (outcome) outcome(AdvertOutcome::Complete);
    }
    /// Pays the reward of the advert on screen.
    void Reward() {
        auto paid = std::move(reward);
        reward = nullptr;
        if (paid) paid();
    }

    /// A network of that name and weight, ready for the kinds, joined to the manager.
    static std::shared_ptr<FakeAdNetwork> Joined(const std::string& name, std::int32_t weight,
                                                 std::vector<AdType> readyKinds = {}) {
        auto network = std::make_shared<FakeAdNetwork>();
        network->name = name;
        network->weight = weight;
        for (const AdType type : readyKinds) network->ready[type] = true;
        Korvane::Adverts::Join(network);
        return network;
    }

    /// Gives every kind of advert a fill (or takes it away) through one network that is watched to the end
    /// the moment it shows.
    static std::shared_ptr<FakeAdNetwork> SetFill(bool fill) {
        std::shared_ptr<FakeAdNetwork> network;
        for (const auto& joined : Korvane::Adverts::integrations())
            if (const auto fake = std::dynamic_pointer_cast<FakeAdNetwork>(joined); fake && fake->name == "Fill")
                network = fake;
        if (!network) network = Joined("Fill", 1);
        network->stayReady = true;
        network->finishAtOnce = true;
        network->ready[AdType::Interstitial] = fill;
        network->ready[AdType::Rewarded] = fill;
        return network;
    }

private:
    static bool Flag(const std::map<AdType, bool>& flags, AdType type) {
        const auto found = flags.find(type);
        return found != flags.end() && found->second;
    }
};

/// The mobile advertising SDK as a script: loads wait until the test answers them, from any thread.
class FakeMobileAds final : public Korvane::Advertising::MobileAds {
public:
    struct PendingLoad {
        AdType type;
        std::string unitId;
        std::string keyword;
        std::function<void(std::shared_ptr<Korvane::Advertising::MobileAd>)> loaded;
        std::function<void(std::string)> failed;
    };
    class Ad final : public Korvane::Advertising::MobileAd {
    public:
        bool CanShow() const override { return canShow; }
        void Show(std::function<void()> onRewarded) override {
            ++shows;
            rewarded = std::move(onRewarded);
        }
        void Destroy() override { destroyed = true; }
        bool canShow = true;
        int shows = 0;
        bool destroyed = false;
        std::function<void()> rewarded;
    };
    class Banner final : public Korvane::Advertising::MobileBanner {
    public:
        void Load() override { ++loads; }
        void Hide() override { hidden = true; }
        void Destroy() override { destroyed = true; }
        std::string unitId;
        int loads = 0;
        bool hidden = false;
        bool destroyed = false;
    };

    std::vector<PendingLoad> pending;
    std::vector<std::string> loadedUnits;
    std::vector<std::shared_ptr<Banner>> banners;

    void Initialize(std::function<void(AdapterStatus)> done) override {
        if (done) done({{"Fake", true}});
    }
    void Load(AdType type, const std::string& unitId, const std::string& keyword,
              std::function<void(std::shared_ptr<Korvane::Advertising::MobileAd>)> loaded,
              std::function<void(std::string)> failed) override {
        loadedUnits.push_back(unitId);
        pending.push_back({type, unitId, keyword, std::move(loaded), std::move(failed)});
    }
    std::shared_ptr<Korvane::Advertising::MobileBanner> CreateBanner(const std::string& unitId) override {
        auto banner = std::make_shared<Banner>();
        banner->unitId = unitId;
        banners.push_back(banner);
        return banner;
    }

    /// Answers the oldest pending load with a fresh advert, which is given back.
    std::shared_ptr<Ad> Fill() {
        auto load = Take();
        auto ad = std::make_shared<Ad>();
        load.loaded(ad);
        return ad;
    }
    /// Answers the oldest pending load with a failure.
    void Fail(const std::string& message = "no fill") { Take().failed(message); }

private:
    PendingLoad Take() {
        PendingLoad load = std::move(pending.front());
        pending.erase(pending.begin());
        return load;
    }
};

} // namespace AdvertTesting
