/*
 * Counts lives against a clock: LockLife puts one at stake, UnlockLife withdraws the stake,
 * BurnLife settles it, and a single recovery routine gives lives back as intervals pass. The
 * player's state is kept in the LifeSystemData from PlayerData, while the object holds the
 * settings, the clock and the routine's flag. The running instance and the catalogue result sit in
 * one process-wide State. An interval exists just while lastBurn is not zero, so code that brings
 * the count to the maximum also zeroes lastBurn.
 */
#include "game/meta/lives/LifeSystem.h"

#include "framework/core/extensions/TextFormat.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/meta/lives/LifeSystemData.h"
#include "game/meta/player/PlayerData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Korvane::Features {
namespace {

using KMatchThree::Meta::PlayerData;
using KMatchThree::Meta::TimeSource;

// A TimeSpan counts ticks of 100 nanoseconds, the same unit as DateTime, so the two can be added
// and subtracted directly.
constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr DateTime zeroDate{0, DateTimeKind::Utc};

struct State {
    // An empty optional means the catalogue was not read yet; one that holds null means it was
    // read and had no entry, so the lookup is not repeated until Reset.
    std::optional<std::shared_ptr<LifeSystem>> catalogue;
    std::shared_ptr<LifeSystem> running;
    std::function<std::shared_ptr<TimeSource>()> networkTime;
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

std::shared_ptr<LifeSystem> LifeSystem::FromCatalogue() {
    auto& catalogue = Shared().catalogue;
    if (!catalogue) catalogue = Integration::Get<LifeSystem>();
    return *catalogue;
}

std::shared_ptr<LifeSystem> LifeSystem::Get() { return Shared().running; }

void LifeSystem::Install(std::shared_ptr<LifeSystem> lives) { Shared().running = std::move(lives); }

std::function<std::shared_ptr<TimeSource>()>& LifeSystem::networkTime() { return Shared().networkTime; }

void LifeSystem::Reset() {
    Shared() = State{};
    Integration::SetStorage(nullptr);
}

void LifeSystem::SetTimeSource(std::shared_ptr<TimeSource> source) {
    clock = std::move(source);
    // A reading from the old clock cannot be compared with one from the new; kept, it could make
    // the swap look like a clock jump.
    lastReading.reset();
}

void LifeSystem::Initialize() {
    Install(std::static_pointer_cast<LifeSystem>(shared_from_this()));
    std::shared_ptr<TimeSource> network = networkTime() ? networkTime()() : nullptr;
    // A clock set before Initialize is kept; otherwise the network clock is preferred and the
    // device clock is the fallback.
    if (!clock) SetTimeSource(network ? network : std::make_shared<KMatchThree::Meta::DeviceTimeSource>());
    const auto lives = data();
    // A new player's -1 is filled before the stake is looked at, because BurnLife does nothing
    // without a life to lose.
    if (lives->count < 0) SetFull();
    // A lock found at start was left by a level that was neither won nor settled, so that life is
    // lost now.
    if (lives->lifeLock) BurnLife();
    if (lives->count < lifeCount) StartRecovery();
}

std::shared_ptr<LifeSystemData> LifeSystem::data() const { return PlayerData::life(); }

std::int32_t LifeSystem::Count() const { return data()->count; }

void LifeSystem::LockLife() {
    const auto lives = data();
    // Saved with the player's data, so the stake outlasts the session and Initialize can still
    // settle it.
    lives->lifeLock = true;
    lives->SetDirty();
}

void LifeSystem::UnlockLife() {
    const auto lives = data();
    lives->lifeLock = false;
    lives->SetDirty();
}

void LifeSystem::BurnLife() {
    const auto lives = data();
    if (!lives->lifeLock || !HasLife()) return;
    // Infinite lives spare the count, but the stake is settled all the same. The start of the
    // interval is left to Recovery, so an interval already running keeps its progress.
    if (!HasInfiniteLife()) --lives->count;
    lives->lifeLock = false;
    lives->SetDirty();
    StartRecovery();
    PlayerData::SetDirty();
}

bool LifeSystem::HasLife() const { return HasInfiniteLife() || data()->count > 0; }

bool LifeSystem::HasInfiniteLife() const { return GetInfiniteLifeTime().count() > 0; }

void LifeSystem::SetFull() {
    const auto lives = data();
    lives->count = lifeCount;
    lives->lastBurn = zeroDate;
    lives->SetDirty();
}

void LifeSystem::AddLife(std::int32_t add) {
    if (add <= 0) return;
    const auto lives = data();
    lives->count += add;
    // Below the maximum the running interval is kept: going from 3 to 4 of 5 does not restart the
    // wait for the next life.
    if (lives->count >= lifeCount) lives->lastBurn = zeroDate;
    lives->SetDirty();
}

void LifeSystem::AddInfiniteLife(TimeSpan span) {
    if (span.count() <= 0 || !clock || !clock->HasTime()) return;
    const auto lives = data();
    const std::int64_t now = clock->UtcNow().ticks;
    // A window that is over restarts from now, so the gap is not charged against the new span.
    // With 10 minutes left, adding an hour gives 70 minutes.
    if (lives->infiniteLifeEnd.ticks < now) lives->infiniteLifeEnd = {now, DateTimeKind::Utc};
    lives->infiniteLifeEnd.ticks += span.count();
    lives->SetDirty();
    PlayerData::SetDirty();
}

TimeSpan LifeSystem::GetInfiniteLifeTime() const {
    if (!clock || !clock->HasTime()) return TimeSpan::zero();
    return TimeSpan(data()->infiniteLifeEnd.ticks - clock->UtcNow().ticks);
}

TimeSpan LifeSystem::GetRecoveringTime() const {
    const auto lives = data();
    if (!lives->IsRecovering() || !clock || !clock->HasTime()) return TimeSpan::zero();
    // With 20-minute intervals, one that began 5 minutes ago has 15 minutes left.
    return TimeSpan(lives->lastBurn.ticks + lifeRecoveryTimeSpan.count() - clock->UtcNow().ticks);
}

float LifeSystem::GetRecoveringProgress() const {
    const auto lives = data();
    if (!lives->IsRecovering() || !clock || !clock->HasTime() || lifeRecoveryTimeSpan.count() <= 0) return 0;
    const double interval = static_cast<double>(lifeRecoveryTimeSpan.count());
    // Divided as doubles, since whole ticks would truncate the fraction. With 15 of 20 minutes
    // left the result is 0.25.
    return static_cast<float>((interval - static_cast<double>(GetRecoveringTime().count())) / interval);
}

bool LifeSystem::IsRecovering() const {
    const auto lives = data();
    return lives->count < lifeCount && lives->IsRecovering();
}

void LifeSystem::Normalize(LifeSystemData& lives, DateTime now) const {
    const std::int64_t interval = lifeRecoveryTimeSpan.count();
    if (lives.count < lifeCount && !lives.IsRecovering()) {
        // Lives are missing but no interval was saved, so there is no elapsed time to credit and
        // the first interval begins now.
        lives.lastBurn = {now.ticks, DateTimeKind::Utc};
        return;
    }
    if (lives.count < lifeCount && interval > 0) {
        const std::int64_t whole = (now.ticks - lives.lastBurn.ticks) / interval;
        // Holding 2 of 5 lives after 50 minutes of 20-minute intervals, 2 lives are added and
        // lastBurn moves by 40 minutes, which keeps the 10 minutes already waited. The lower bound
        // ignores a start that lies in the future, the upper one stops at the maximum.
        const std::int64_t added = std::clamp<std::int64_t>(whole, 0, lifeCount - lives.count);
        lives.count += static_cast<std::int32_t>(added);
        lives.lastBurn.ticks += added * interval;
    }
    if (lives.count >= lifeCount) lives.lastBurn = zeroDate;
}

std::string LifeSystem::TimeSpanToString(TimeSpan span) {
    const std::int64_t seconds = span.count() / ticksPerSecond;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutePart = (seconds / 60) % 60;
    // 3725 seconds read 1:02:05. The seconds are raised to at least 1, so an empty span reads
    // 00:01.
    const std::int64_t secondPart = std::max<std::int64_t>(seconds % 60, 1);
    std::string text = hours >= 1 ? Extensions::TextFormat::Format("{0}:", hours) : std::string();
    return text + Extensions::TextFormat::Format("{0:D2}:{1:D2}", minutePart, secondPart);
}

void LifeSystem::StartRecovery() {
    if (recoveryRunning) return;
    // Raised before Run, because Recovery lowers it at its end; raised afterwards, it could stay
    // set over a routine that had already finished.
    recoveryRunning = true;
    Coroutines::GlobalCoroutine::Run(Recovery());
}

Enumerator LifeSystem::WaitForTime() {
    while (!clock || !clock->HasTime()) co_yield nullptr;
}

void LifeSystem::FollowClockJumps() {
    const Reading now{clock->UtcNow().ticks, clock->Monotonic()};
    const auto lives = data();
    if (lastReading && lives->IsRecovering()) {
        const std::int64_t wallPassed = now.universal - lastReading->universal;
        const std::int64_t realPassed =
            std::chrono::duration_cast<TimeSpan>(now.monotonic - lastReading->monotonic).count();
        const std::int64_t jump = wallPassed - realPassed;
        // If the wall clock gains 3 hours while one second really passes, lastBurn moves along by
        // the difference and the elapsed part stays as it was. Shifts of up to one interval are
        // left alone. The first reading has no predecessor, so time spent with the game closed
        // still counts.
        if (std::llabs(jump) > lifeRecoveryTimeSpan.count()) {
            lives->lastBurn.ticks += jump;
            lives->SetDirty();
        }
    }
    lastReading = now;
}

Enumerator LifeSystem::Recovery() {
    const std::int64_t interval = std::max<std::int64_t>(lifeRecoveryTimeSpan.count(), 1);
    while (true) {
        co_yield WaitForTime();
        // Has to come before the time is compared with lastBurn, or a jump would be paid out as
        // lives.
        FollowClockJumps();
        const auto lives = data();
        const std::int64_t now = clock->UtcNow().ticks;
        if (lives->count >= lifeCount) {
            lives->lastBurn = zeroDate;
            break;
        }
        // Reached after the first loss from full lives, and also when SetFull and BurnLife both
        // happen during the wait below.
        if (!lives->IsRecovering()) {
            lives->lastBurn = {now, DateTimeKind::Utc};
            lives->SetDirty();
        }
        // Pays out several intervals at once: with 3 of 5 lives and 45 minutes gone, two rounds
        // fill the lives, and the zeroed lastBurn ends the loop.
        while (lives->IsRecovering() && lives->lastBurn.ticks + interval <= now) {
            lives->SetDirty();
            if (lives->count < lifeCount) ++lives->count;
            if (lives->count < lifeCount)
                lives->lastBurn.ticks += interval;
            else
                lives->lastBurn = zeroDate;
        }
        if (lives->count >= lifeCount) break;
        // Measured on the monotonic reading, so a clock set back cannot hold the routine.
        const auto until = clock->Monotonic() + std::chrono::seconds(1);
        while (clock->Monotonic() < until) co_yield nullptr;
    }
    data()->SetDirty();
    // Lowered last, so that the next BurnLife can start a new routine.
    recoveryRunning = false;
}

Enumerator LifeSystem::DebugLogic() {
    using DebugTools::DebugPanel;
    const auto self = std::static_pointer_cast<LifeSystem>(shared_from_this());
    // The panel's actions hold the system weakly, while the routine itself keeps it alive through
    // self for as long as it runs.
    const std::weak_ptr<LifeSystem> weak = self;
    DebugPanel::Log("Recover", "Lives", [weak] {
        if (const auto lives = weak.lock()) lives->SetFull();
    });
    DebugPanel::Log("Infinite for 1 min", "Lives", [weak] {
        if (const auto lives = weak.lock()) lives->AddInfiniteLife(std::chrono::minutes(1));
    });
    DebugPanel::Log("Infinite for 1 hour", "Lives", [weak] {
        if (const auto lives = weak.lock()) lives->AddInfiniteLife(std::chrono::hours(1));
    });
    while (true) {
        std::string recovering = "No";
        if (!self->clock || !self->clock->HasTime()) {
            recovering = "Wait";
        } else if (self->IsRecovering()) {
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(self->GetRecoveringTime()).count();
            char text[32];
            std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                          static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
            recovering = text;
        }
        DebugPanel::Log("Life Recovering", "Lives", recovering);
        DebugPanel::Log("Life Count", "Lives", std::to_string(self->Count()) + "/" + std::to_string(self->lifeCount));
        DebugPanel::Log("Life Lock", "Lives", self->data()->lifeLock);
        if (!self->clock) co_return;
        const auto until = self->clock->Monotonic() + std::chrono::seconds(1);
        while (self->clock && self->clock->Monotonic() < until) co_yield nullptr;
    }
}

// Covers the settings alone; the player's count, lock and dates are saved by LifeSystemData.
void LifeSystem::Serialize(Serialization::Writer& writer) const {
    Integration::Serialize(writer);
    writer.Write("lifeCount", lifeCount);
    writer.Write("lifeRecoveryTimeSpan", lifeRecoveryTimeSpan);
}

void LifeSystem::Deserialize(const Serialization::Reader& reader) {
    Integration::Deserialize(reader);
    reader.Read("lifeCount", lifeCount);
    reader.Read("lifeRecoveryTimeSpan", lifeRecoveryTimeSpan);
}

} // namespace Korvane::Features
