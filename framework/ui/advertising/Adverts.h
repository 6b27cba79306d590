#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvane {

/// The advert kinds (flags).
enum class AdType : std::int32_t { Interstitial = 2, Rewarded = 4 };

/// The advert manager as the UI framework calls it. Until the game's advert framework stands, this
/// is a recording stand-in: it keeps every request and answers as a manager without a ready
/// network does (no fill).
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
        std::int64_t frame = 0;
    };

    /// Asks for a rewarded advert when a reward action is given, else for an interstitial; the
    /// callback hears the outcome.
    static void ShowAds(std::function<void()> reward, std::function<void(Callback)> callback, bool force);
    /// Whether an advert of the kind is ready: never, without networks.
    static bool IsReady(AdType type);
    /// The requests since the last Clear.
    static const std::vector<Request>& Requests();
    /// Forgets the requests.
    static void Clear();
};

} // namespace Korvane
