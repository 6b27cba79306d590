#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvane {

/// The advert kinds (flags).
enum class AdType : std::int32_t { Interstitial = 2, Rewarded = 4 };

/// The advert manager as the UI framework calls it. Until the game's advert framework stands, this
/// is a recording stand-in: it keeps every request and answers as a manager without a ready
/// network does (no fill), unless a test gives it a fill.
class Adverts {
public:
    /// The outcome reported to a show request's callback.
    enum class Callback : std::int32_t { None = 0, Start = 1, Complete = 2, NoFill = 3 };

    /// One show request.
    struct Request {
        AdType type = AdType::Interstitial;
        bool hasReward = false;
        bool hasCallback = false;
        bool force = false;
        /// A load request rather than a show.
        bool preload = false;
        std::int64_t frame = 0;
    };

    /// Asks for a rewarded advert when a reward action is given, else for an interstitial; the
    /// callback hears the outcome.
    static void ShowAds(std::function<void()> reward, std::function<void(Callback)> callback, bool force);
    /// Whether an advert of the kind is ready: only with a fill.
    static bool IsReady(AdType type);
    /// Asks for an advert of the kind to be loaded.
    static void Preload(AdType type);
    /// With a fill every kind is ready and a show reports Start, runs the reward of a rewarded advert, then
    /// reports Complete; without (the default) a show reports NoFill and rewards nothing.
    static void SetFill(bool fill);
    /// The requests since the last Clear.
    static const std::vector<Request>& Requests();
    /// Forgets the requests and the fill.
    static void Clear();
};

} // namespace Korvane
