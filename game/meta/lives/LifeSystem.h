#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/integrations/Integration.h"
#include "framework/serialization/text/DateTime.h"
#include "game/meta/clock/TimeSource.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Korvane::Features {

class LifeSystemData;

/// The lives: at most lifeCount of them, one lost per failed level that had one at stake, one back per recovery
/// interval on a trusted clock, caught up after the game was closed; a window of infinite lives suspends the cost.
/// Its settings are the "LifeSystem" entry of the "Integrations" catalogue; without an active entry every lives
/// feature stays inert.
class LifeSystem final : public Integrations::Integration {
public:
    /// The maximum number of lives.
    std::int32_t lifeCount = 5;
    /// The time one life takes to come back.
    TimeSpan lifeRecoveryTimeSpan = std::chrono::minutes(20);

    /// The first active, shipped lives entry of the "Integrations" catalogue (read-only content folder, encrypted),
    /// read once; none when the catalogue has none.
    static std::shared_ptr<LifeSystem> FromCatalogue();
    /// The running lives system; none until the registry started an active catalogue entry.
    static std::shared_ptr<LifeSystem> Get();
    /// Makes a lives system the running one (none switches lives off) without starting it.
    static void Install(std::shared_ptr<LifeSystem> lives);
    /// The network clock, once one is configured; none (or an empty answer) falls back to the device clock.
    static std::function<std::shared_ptr<KMatchThree::Meta::TimeSource>()>& networkTime();
    /// Forgets the running system, the catalogue and the network clock (a fresh process, for tests).
    static void Reset();

    /// "Life System".
    std::string GetName() const override { return "Life System"; }
    /// Started by the integration registry: becomes the running system, chooses the clock, fills a new player's
    /// lives, burns a life left at stake and starts the recovery.
    void Initialize() override;
    /// The clock the lives are counted on.
    const std::shared_ptr<KMatchThree::Meta::TimeSource>& timeSource() const { return clock; }
    /// Replaces the clock (a network clock that became available, or a test's).
    void SetTimeSource(std::shared_ptr<KMatchThree::Meta::TimeSource> source);

    /// Lives held.
    std::int32_t Count() const;
    /// Puts a life at stake.
    void LockLife();
    /// Takes the stake away (the level was won).
    void UnlockLife();
    /// Loses the life at stake, unless infinite lives run; starts the recovery.
    void BurnLife();
    /// Whether a level may be started: infinite lives run or a life is held.
    bool HasLife() const;
    /// Whether infinite lives run.
    bool HasInfiniteLife() const;
    /// All lives back; no recovery runs.
    void SetFull();
    /// Adds lives, possibly beyond the maximum; 0 or less does nothing.
    void AddLife(std::int32_t add);
    /// Lengthens the infinite-lives window (from now when it is over); nothing while the clock has no time.
    void AddInfiniteLife(TimeSpan span);
    /// What is left of the infinite-lives window (negative once over); zero while the clock has no time.
    TimeSpan GetInfiniteLifeTime() const;
    /// Time until the next life; zero when none is due or the clock has no time.
    TimeSpan GetRecoveringTime() const;
    /// How far the current interval has run, from 0 to 1; 0 when none runs or the clock has no time.
    float GetRecoveringProgress() const;
    /// Whether lives are missing and an interval runs.
    bool IsRecovering() const;
    /// The catch-up of a lives module from a restored save, to the given universal time.
    void Normalize(LifeSystemData& data, DateTime now) const;
    /// Whether the recovery routine runs.
    bool IsRecoveryRunning() const { return recoveryRunning; }

    /// The developer's routine: actions in the debug panel's "Lives" group (recover, a minute or an hour of
    /// infinite lives) and, every second, the recovery's time left, the count and the lock. Nothing in the
    /// game starts it; a developer runs it from the console or a test.
    Enumerator DebugLogic();

    /// "H:" when there are whole hours, then "MM:SS" with the seconds at least 1.
    static std::string TimeSpanToString(TimeSpan span);

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

private:
    std::shared_ptr<LifeSystemData> data() const;
    void StartRecovery();
    Enumerator Recovery();
    Enumerator WaitForTime();
    // Moves the interval's start by any jump of the device clock, so elapsed time is what really passed.
    void FollowClockJumps();

    std::shared_ptr<KMatchThree::Meta::TimeSource> clock;
    bool recoveryRunning = false;
    struct Reading {
        std::int64_t universal;
        std::chrono::steady_clock::time_point monotonic;
    };
    std::optional<Reading> lastReading;
};

} // namespace Korvane::Features
