/*
 * Keeps a UTC time taken from NTP servers and moves it on with the steady clock. Initialize starts
 * ClockRoutine, which lets a worker thread ask the servers, polls for the answer and then adds the
 * steady time passed since the previous pass. A focus gain or a clock gap makes it ask again, and
 * the time is unknown until an answer comes. EndOfPass runs before each yield and starts the
 * scheduled actions that are due. The worker hands its result over through a Query, so the clock's
 * own fields stay on the main thread.
 */
#include "services/time/TrueTime.h"

#include "engine/loop/Time.h"
#include "engine/network/UdpExchange.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/ui/UIRefresh.h"
#include "game/meta/clock/MetaClock.h"
#include "services/time/NtpPacket.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Korvane::Services {
namespace {

using SteadySource = std::function<std::chrono::steady_clock::time_point()>;

SteadySource& Steady() {
    static SteadySource source;
    return source;
}

// The query worker calls this as well as the main thread, without a lock, so a replacement source
// has to be set while no query runs.
std::chrono::steady_clock::time_point SteadyNow() { return Steady() ? Steady()() : std::chrono::steady_clock::now(); }

DateTime Plus(DateTime time, TimeSpan span) { return DateTime{time.ticks + span.count(), time.kind}; }

TimeSpan Between(DateTime from, DateTime to) { return TimeSpan(to.ticks - from.ticks); }

// Splits the ticks into a calendar day and the time since its midnight: 90,061 seconds after the
// Unix epoch gives "1970-01-02 01:01:01". Flooring keeps the day right for times before 1970 too.
std::string Text(DateTime time) {
    constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;
    const std::chrono::sys_time<TimeSpan> point{TimeSpan(time.ticks - unixEpochTicks)};
    const auto day = std::chrono::floor<std::chrono::days>(point);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(point - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

} // namespace

/// One round of asking the servers, filled by the worker and read on the main thread.
struct TrueTime::Query {
    // Stored last with release order and read with acquire order, so a reader that sees true also
    // sees the finished answer and answeredAt. Neither may be read before that.
    std::atomic<bool> done{false};
    std::optional<DateTime> answer;
    std::chrono::steady_clock::time_point answeredAt;
};

// Every exception ends here as a logged empty result, so AskServers can go on to the next server
// and nothing escapes the worker thread, which would end the process. An empty URL is skipped
// without a log entry.
std::optional<DateTime> TrueTime::NTPServer::GetTime() const {
    if (URL.empty()) return std::nullopt;
    try {
        std::string host = URL;
        std::uint16_t port = 123;
        // Only a single colon splits off a port: "host:124" gives port 124, while an address with
        // several colons, such as an IPv6 literal, is taken whole with port 123.
        if (const auto colon = URL.rfind(':'); colon != std::string::npos && URL.find(':') == colon) {
            host = URL.substr(0, colon);
            const char* first = URL.data() + colon + 1;
            const char* last = URL.data() + URL.size();
            if (std::from_chars(first, last, port).ptr != last || port == 0)
                throw std::invalid_argument("Bad NTP server port in '" + URL + "'");
        }
        const auto request = NtpPacket::Request();
        const auto reply = Engine::UdpExchange::Send(host, port, request, NtpPacket::size, answerTimeout);
        const auto time = NtpPacket::ReadTransmitTime(reply);
        if (!time) throw std::runtime_error("Unusable NTP reply from '" + URL + "'");
        return time;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return std::nullopt;
    }
}

void TrueTime::NTPServer::Serialize(Serialization::Writer& writer) const { writer.Write("URL", URL); }

void TrueTime::NTPServer::Deserialize(const Serialization::Reader& reader) { reader.Read("URL", URL); }

TrueTime::~TrueTime() {
    if (focusToken) Engine::Application::onFocusChanged().Remove(*focusToken);
}

void TrueTime::Serialize(Serialization::Writer& writer) const {
    Integration::Serialize(writer);
    writer.Write("debugTimeOffset", debugTimeOffset);
    writer.Write("servers", servers);
}

void TrueTime::Deserialize(const Serialization::Reader& reader) {
    Integration::Deserialize(reader);
    reader.Read("debugTimeOffset", debugTimeOffset);
    servers.clear();
    for (auto& server : reader.ReadCollection<NTPServer>("servers")) servers.push_back(std::move(server));
}

DateTime TrueTime::UTCNow() const {
    if (!utcNow) throw std::runtime_error("Current time is unknown. NTP servers are not avaliable.");
    return *utcNow;
}

DateTime TrueTime::Now() const {
    const DateTime utc = UTCNow();
    return DateTime{utc.ticks + timeZone.count(), DateTimeKind::Local};
}

// Never runs the action at once, even when the time has passed; EndOfPass does that. While due
// actions run or the time is unknown, the call is queued and repeated by a later EndOfPass, so
// tasks is not changed under the loop that works on it.
void TrueTime::Schedule(std::function<void()> action, DateTime time) {
    if (!action) return;
    if (isUpdating || !utcNow) {
        beforeUpdate.push_back(
            [this, action = std::move(action), time]() mutable { Schedule(std::move(action), time); });
        return;
    }
    tasks.push_back(ScheduledTask{std::move(action), time});
}

std::optional<DateTime> TrueTime::AskServers(const std::vector<NTPServer>& servers) {
    for (const NTPServer& server : servers)
        if (auto time = server.GetTime()) return time;
    return std::nullopt;
}

void TrueTime::SetSteadySource(std::function<std::chrono::steady_clock::time_point()> source) {
    Steady() = std::move(source);
}

void TrueTime::Initialize() {
    Integration::Initialize();
    if (!active) return;
    // shared_from_this needs the object to be owned by a shared_ptr already. The weak pointer
    // keeps the focus handler from prolonging its life.
    std::weak_ptr<TrueTime> weak = std::static_pointer_cast<TrueTime>(shared_from_this());
    focusToken = Engine::Application::onFocusChanged().Add([weak](bool focused) {
        if (auto self = weak.lock(); self && focused) self->needToRequest = true;
    });
    // The owner is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, whereas captures would be lost with the temporary lambda.
    Coroutines::GlobalCoroutine::Run([](std::weak_ptr<TrueTime> owner) -> Enumerator {
        Enumerator clock = [](std::weak_ptr<TrueTime> self) -> Enumerator {
            if (auto locked = self.lock()) co_yield locked->ClockRoutine();
        }(owner);
        co_yield clock;
    }(weak));
    if (Engine::Application::isEditor() || Serialization::Storage<>::IsDevelopmentBuild())
        Coroutines::GlobalCoroutine::Run([](std::weak_ptr<TrueTime> owner) -> Enumerator {
            while (auto self = owner.lock()) {
                DebugTools::DebugPanel::Log("Current Time UTC", "True Time",
                                            self->HasTime() ? Text(self->UTCNow()) : std::string("Is Unknown"));
                DebugTools::DebugPanel::Log("Current Time", "True Time",
                                            self->HasTime() ? Text(self->Now()) : std::string("Is Unknown"));
                DebugTools::DebugPanel::Log(
                    "Current Time Zone", "True Time",
                    std::to_string(std::chrono::duration_cast<std::chrono::minutes>(self->timeZone).count()) + " min");
                DebugTools::DebugPanel::Log(
                    "Debug Time Offset", "True Time",
                    std::to_string(std::chrono::duration_cast<std::chrono::seconds>(self->debugTimeOffset).count()) +
                        " s");
                // Released before the yield, so this display loop does not keep the integration
                // alive between passes and ends once it is gone.
                self.reset();
                co_yield nullptr;
            }
        }(weak));
}

std::shared_ptr<TrueTime::Query> TrueTime::StartQuery() const {
    auto query = std::make_shared<Query>();
    // The thread is detached and may outlive this object, so it captures a copy of the server list
    // and a share of the query, never this.
    std::thread([query, servers = servers] {
        query->answer = AskServers(servers);
        query->answeredAt = SteadyNow();
        query->done.store(true, std::memory_order_release);
    }).detach();
    return query;
}

Enumerator TrueTime::ClockRoutine() {
    // The routine runs while the integration lives; `this` stays valid because the catalogue keeps it.
    auto lastSteady = SteadyNow();
    DateTime lastWall = KMatchThree::Meta::MetaClock::UtcNow();
    for (;;) {
        if (needToRequest) {
            // From here until an answer arrives HasTime is false and UTCNow throws, also when a
            // known time is merely being renewed. The refresh below lets the UI show that.
            utcNow.reset();
            timeZone = Between(KMatchThree::Meta::MetaClock::UtcNow(), KMatchThree::Meta::MetaClock::Now());
            UI::UIRefresh::Invoke();
            const std::shared_ptr<Query> query = StartQuery();
            while (!query->done.load(std::memory_order_acquire)) {
                EndOfPass();
                co_yield nullptr;
            }
            if (query->answer) {
                // The answer may have waited for the next poll, so the time since the worker
                // received it is added: an answer of 12:00:00.000 noticed 16 ms later becomes
                // 12:00:00.016.
                utcNow = Plus(*query->answer, std::chrono::duration_cast<TimeSpan>(SteadyNow() - query->answeredAt));
                // The time is set before this call, so the handler can already read it. The
                // handler must not be empty, as calling an empty std::function throws.
                onGetTime();
                UI::UIRefresh::Invoke();
                needToRequest = false;
            } else {
                Engine::Debug::Log("All NTP servers are not avaliable");
                for (float waited = 0; waited < retrySeconds; waited += Engine::Time::DeltaTime()) {
                    EndOfPass();
                    co_yield nullptr;
                }
                // needToRequest is still set, so the next turn of the loop starts a new query.
                continue;
            }
        } else {
            const auto steadyNow = SteadyNow();
            const DateTime wallNow = KMatchThree::Meta::MetaClock::UtcNow();
            const auto elapsed = std::chrono::duration_cast<TimeSpan>(steadyNow - lastSteady);
            const TimeSpan wallElapsed = Between(lastWall, wallNow);
            const TimeSpan jump = wallElapsed > elapsed ? wallElapsed - elapsed : elapsed - wallElapsed;
            // With 16 ms on both clocks the time moves on by 16 ms. A device clock set one hour
            // ahead or back gives a jump of about an hour, and a 10 second stall gives a long
            // elapsed time; both lead to a new request on the next pass. The jump also catches a
            // sleep during which the steady clock stood still.
            if (elapsed >= gap || jump >= gap)
                needToRequest = true;
            else if (utcNow)
                utcNow = Plus(*utcNow, elapsed);
        }
        lastSteady = SteadyNow();
        lastWall = KMatchThree::Meta::MetaClock::UtcNow();
        EndOfPass();
        co_yield nullptr;
    }
}

void TrueTime::EndOfPass() {
    std::deque<std::function<void()>> deferred;
    // Swapped out first because a repeated Schedule may queue itself again while the time is
    // unknown; looping over the live queue would then never end.
    deferred.swap(beforeUpdate);
    for (auto& action : deferred) action();
    // Tasks wait for a known time: running them all while it is unset would fire every timer at once.
    if (tasks.empty() || !utcNow) return;
    isUpdating = true;
    // Due tasks leave the list before any of them runs, so an action may call Schedule freely; its
    // new task joins the list in a later pass. A task set for exactly the current time is due, and
    // actions run in list order, not by time.
    std::vector<ScheduledTask> due;
    std::erase_if(tasks, [&](ScheduledTask& task) {
        if (task.time.ticks > utcNow->ticks) return false;
        due.push_back(std::move(task));
        return true;
    });
    for (auto& task : due) task.action();
    isUpdating = false;
}

} // namespace Korvane::Services
