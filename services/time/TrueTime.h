#pragma once

#include "engine/platform/Signal.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/integrations/Integration.h"
#include "services/time/ITimeProvider.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Services {

/// Game time from NTP servers: once a server answered, the time runs on with the device's steady
/// clock, so changing the device clock does not change it. The servers are asked on a worker thread;
/// the game never waits for the network.
class TrueTime final : public Integrations::Integration, public ITimeProvider {
public:
    /// One NTP server: "host" or "host:port" (port 123 when absent).
    class NTPServer final : public Serialization::ISerializable {
    public:
        NTPServer() = default;
        /// A server at that address.
        explicit NTPServer(std::string url) : URL(std::move(url)) {}
        /// Asks the server, blocking for up to 3 seconds; none on any failure (which is logged).
        std::optional<DateTime> GetTime() const;
        void Serialize(Serialization::Writer& writer) const override;
        void Deserialize(const Serialization::Reader& reader) override;

        std::string URL;
    };

    /// An action waiting for a UTC time.
    struct ScheduledTask {
        std::function<void()> action;
        DateTime time;
    };

    /// How long a server may take to answer.
    static constexpr std::chrono::milliseconds answerTimeout{3000};
    /// Scaled seconds between two rounds of asking when no server answered.
    static constexpr float retrySeconds = 20.0f;
    /// A difference of this much between the device clock and the steady clock within one pass is a gap.
    static constexpr std::chrono::seconds gap{6};

    ~TrueTime() override;
    std::string GetName() const override { return "True Time"; }
    /// When active: asks again at every focus gain and starts the clock routine.
    void Initialize() override;
    /// Writes the base keys, "debugTimeOffset" and "servers".
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

    bool HasTime() const override { return utcNow.has_value(); }
    /// The trusted UTC time plus the device's offset from UTC.
    DateTime Now() const override;
    /// The trusted UTC time; throws std::runtime_error while it is unknown.
    DateTime UTCNow() const override;
    /// The device's offset from UTC, taken at each request.
    TimeSpan Zone() const { return timeZone; }
    /// Runs the action once the trusted time has reached the UTC time; an empty action is ignored.
    void Schedule(std::function<void()> action, DateTime time);
    /// Asks the servers in list order on the calling thread; the first answer wins.
    static std::optional<DateTime> AskServers(const std::vector<NTPServer>& servers);

    /// Replaces the steady clock (tests); an empty source restores the system's.
    static void SetSteadySource(std::function<std::chrono::steady_clock::time_point()> source);

    std::vector<NTPServer> servers;
    TimeSpan debugTimeOffset{};
    /// Called on the main thread after every successful request.
    std::function<void()> onGetTime = [] {};
    /// Set when the servers must be asked.
    bool needToRequest = true;

private:
    struct Query;

    Enumerator ClockRoutine();
    void EndOfPass();
    std::shared_ptr<Query> StartQuery() const;

    std::vector<ScheduledTask> tasks;
    std::deque<std::function<void()>> beforeUpdate;
    bool isUpdating = false;
    TimeSpan timeZone{};
    std::optional<DateTime> utcNow;
    std::optional<Engine::Signal<bool>::Token> focusToken;
};

} // namespace Korvane::Services
