#pragma once

#include "engine/math/Vector.h"
#include "framework/core/routines/CoroutineCore.h"
#include "game/board/animation/TransformData.h"
#include "game/board/field/Field.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slots/Slot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace KMatchThree::Core {

class ChipPhysic;
class Slot;

/// The base of every piece that moves between slots: it falls along the slots' falling targets with
/// an accelerating speed, reserves the slots it is about to enter so two chips never cross into one
/// at once, lands, and lets the "Icon" child of its body bounce under impulses.
class Chip : public SlotContent, public IExplosionPushed {
public:
    using Routine = Korvane::Coroutines::CoroutineCore::Routine;

    /// The slots reserved by the falling chips of one live context; the first chip that falls makes it.
    class SlotLocker {
    public:
        /// The reserved slots, in reservation order.
        std::vector<std::weak_ptr<Slot>> lockedSlots;
        /// False when the slot is reserved already; else reserves it.
        bool Lock(const std::shared_ptr<Slot>& slot);
        /// Drops the slot's reservation; nothing when there is none.
        void Unlock(const std::shared_ptr<Slot>& slot);
        /// Whether the slot is reserved.
        bool IsLockSlot(const std::shared_ptr<Slot>& slot) const;
        /// A routine that tries Lock once per step and ends as soon as it succeeds.
        Korvane::Enumerator Locking(std::weak_ptr<Slot> slot);
    };

    /// Set by the generator that made the chip; cleared when the falling routine starts.
    bool IsNewGen = false;
    /// Set by the physics while the chip waits before sliding diagonally.
    bool waitingFalling = false;
    /// The chip travels towards its slot or makes its final approach.
    bool falling = false;
    /// The level's chip physics, taken when the chip enters the space.
    std::shared_ptr<ChipPhysic> physic;
    /// The body's "Icon" child; none without one.
    std::shared_ptr<Engine::Transform> icon;
    /// The icon's local placement when the chip entered the space.
    std::optional<TransformData> initIcon;
    /// The chip lands when it next comes to rest.
    bool toLand = true;
    /// The falling routine holds the chip where it is.
    bool lockPosition = false;
    /// The running falling routine; none when it does not run.
    std::shared_ptr<Routine> simulationProcess;
    /// The falling routine goes on while it is set.
    bool simulationAllowed = false;
    /// The velocity of the icon's bounce.
    Engine::Vector2 impuls;
    /// The running bounce routine; none when it does not run.
    std::shared_ptr<Routine> bouncing;

    /// The slot the chip moves to now; none at rest.
    std::shared_ptr<Slot> waypoint() const { return waypointSlot.lock(); }
    /// The slots still to pass, oldest first.
    std::vector<std::shared_ptr<Slot>> fallingPath() const;

    /// One chip per slot.
    bool IsUniqueContent() const override { return true; }
    /// Chips stack as chips.
    std::type_index GetContentBaseType() const override { return typeid(Chip); }

    /// Starts the falling routine on the field's core, unless one runs or the chip has no field.
    void StartSimulation();
    /// Starts the falling routines of the first `count` chips, in order, as StartSimulation one after another
    /// would: the chips that come to rest in their first step share one routine, standing where theirs would
    /// stand, and a chip gets its own only when it first moves on.
    static void StartSimulations(const std::vector<std::shared_ptr<Chip>>& chips, std::size_t count);
    Chip() = default;
    Chip(const Chip&) = delete;
    Chip& operator=(const Chip&) = delete;
    ~Chip() override { ForgetWatchedSlots(); }

    /// Lets the falling routine end at its next check.
    void StopSimulation() {
        const bool asleep = restingSleep.Holds();
        simulationAllowed = false;
        WakeFromRest();
        stoppedAsleep = asleep;
    }
    /// Something the resting chip's kept answer reads has changed: its routine asks again at its next turn.
    void WakeFromRest() {
        restingSleep.asleep = false;
        stoppedAsleep = false;
        endedAtRest = false;
    }
    /// Wakes the chip and takes it off the lists of the slots it watched: when it ends, or one of them does.
    void ForgetWatchedSlots();
    using SlotContent::position;
    /// Moves the chip; a resting chip is asked again whether it is still in place.
    void position(Engine::Vector2 value) override {
        SlotContent::position(value);
        WakeFromRest();
    }
    /// Whether a falling routine is set and the chip is alive.
    bool IsSimulating() const { return simulationProcess && IsAlive(); }
    /// No next slot, not waiting to slide and not newly generated. The gravity pass asks every chip each frame,
    /// and nearly all of them are asleep at rest or rest on a board that has not changed since they last found
    /// nowhere to go: that answer is GetNextSlot's own first check, read here in place.
    bool IsStable() const {
        if (restingSleep.Holds() || restingStamp == Slot::BoardStamp() || !IsAlive() || !slotModule || !physic)
            return !waitingFalling && !IsNewGen;
        return !GetNextSlot() && !waitingFalling && !IsNewGen;
    }
    /// Adds an impulse to the icon's bounce.
    void AddImpuls(Engine::Vector2 value) override;
    /// Plays "Landing"; with bouncing physics, pushes the icons of the chips around.
    virtual void OnLand();
    /// The slot the chip would fall to next, or none.
    std::shared_ptr<Slot> GetNextSlot() const;
    /// Moves the chip down the chain of next slots; true when it moved at least once.
    bool GravityReaction();
    /// Appends the chip's current slot to the falling path.
    void NewWaypoint();

    /// Takes the physics, enters as slot content, then finds and records the icon.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Lets go of its routines, then the slot-content kill step.
    void OnKill() override;
    /// Leaves as slot content, drops its reservations and puts the icon back as it was.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

    /// Tells the resting chips that the layout stamp moved from `from` to `to` without a change that their kept
    /// readings of slots and falling targets depend on: a reading taken at `from` holds at `to`.
    static void KeepReadingsAcross(std::uint64_t from, std::uint64_t to) {
        keptLayoutFrom = from;
        keptLayoutTo = to;
    }

    /// The loop error the falling walk writes when falling targets go round in a circle.
    static constexpr const char* loopError = "Slots directions are in the loop. Try to not make loops with the "
                                             "Gravitation extension.The loop will be torn in this place.";

private:
    // Moves on with every start on its own, so a group of chips started together never stands behind it.
    static inline std::uint64_t ownStarts = 0;
    Korvane::Enumerator Simulation();
    // Begins a start of the falling routine and takes the first step its routine would take: whether the body goes
    // on, and what it parked on.
    bool BeginFall(Korvane::Enumerator& body, Korvane::Park& park);
    // What the falling routine, waiting at the top of its loop, would do in its next step: a resting chip is
    // parked on this instead of being resumed every frame, and a stopped one that rests ends here.
    static Korvane::Park::Turn RestingTurn(void* chip);
    Korvane::Enumerator Travel(float distance, std::shared_ptr<SlotLocker> locker);
    Korvane::Enumerator Bouncing();
    std::shared_ptr<SlotLocker> Locker();
    std::shared_ptr<Slot> TakeWaypoint();
    bool AllowAnimations() const;
    void LetGoOfRoutines();
    bool Playing() const;
    float FrameTime() const;

    // The slots still to pass, oldest first. A chip is born for every match and most never queue a
    // slot: the queue takes no memory until it is first used, and keeps it once it has. A fall queues a few
    // slots at once, so the first use takes room for several rather than growing one by one.
    class SlotQueue {
    public:
        bool empty() const { return head == items.size(); }
        const std::weak_ptr<Slot>& front() const { return items[head]; }
        void pop_front() {
            items[head++].reset();
            if (empty()) clear();
        }
        void emplace_back(const std::shared_ptr<Slot>& slot) {
            if (items.capacity() == 0) items.reserve(4);
            items.emplace_back(slot);
        }
        void clear() {
            items.clear();
            head = 0;
        }
        auto begin() const { return items.begin() + static_cast<std::ptrdiff_t>(head); }
        auto end() const { return items.end(); }

    private:
        std::vector<std::weak_ptr<Slot>> items;
        std::size_t head = 0;
    };

    std::weak_ptr<Slot> waypointSlot;
    SlotQueue path;
    // The falling body a stopped routine left waiting at the top of its loop: the next start runs it from
    // its beginning again in a routine of its own, without making another body each gravity pass.
    Korvane::Enumerator keptFall;
    bool fallRestart = false;
    // A start began the kept body's loop afresh without resuming it: the body drops its speed when it resumes.
    bool restartedInPlace = false;
    std::weak_ptr<SlotLocker> lockerKept;
    std::weak_ptr<Korvane::ContentManager::LiveContext> lockerContext;
    // Where the chip last found nowhere to fall: the board stamp then (0 once it found a slot), and,
    // when its physics reads only the slot and the slot's falling targets, those slots' piece counts
    // then, so a change elsewhere on the board does not send it looking again.
    struct SlotReading {
        std::weak_ptr<Slot> slot;
        const Slot* read = nullptr;
        std::uint64_t pieceChanges = 0;
    };
    static inline std::uint64_t keptLayoutFrom = 0;
    static inline std::uint64_t keptLayoutTo = 0;
    mutable std::uint64_t restingStamp = 0;
    mutable std::uint64_t restingLayout = 0;
    mutable std::array<SlotReading, 4> restingReads;
    mutable std::size_t restingReadCount = 0;
    // Set by a resting turn that would answer the same at every turn until a slot it read, its own place, the
    // layout or its own routine's flags change; each of those wakes it, and the routine skips its turns meanwhile.
    Korvane::Park::Sleep restingSleep;
    std::array<const Slot*, 4> watched{};
    std::size_t watchedCount = 0;
    // Stopped while asleep, with nothing woken since: the next turn would find it resting as it was.
    bool stoppedAsleep = false;
    // Ended asleep at a gravity pass's end, with nothing woken and no reading taken anew since: its path, waypoint,
    // slot, place and watched slots are what they were when it last slept, so the next start needs only to ask
    // whether it still finds nowhere to go to put it back to sleep, where its first turn would have put it.
    mutable bool endedAtRest = false;
    void RestUntilChanged();
    Korvane::Park RestingPark() { return Korvane::Park{&Chip::RestingTurn, this, &restingSleep}; }
    bool FindsNoSlotAsBefore() const;
    bool FindsNoSlotAfterChanges() const;
    void NoteRest(const Slot* slot) const;
};

} // namespace KMatchThree::Core
