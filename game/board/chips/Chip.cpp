#include "game/board/chips/Chip.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/extensions/SameOwner.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/spaces/SpaceTime.h"
#include "game/board/blocks/Block.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/field/Field.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/physics/ChipPhysic.h"
#include "game/board/slots/Slot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace KMatchThree::Core {

namespace {

/// The reach within which a chip reserves the slot it moves to: the eight neighbours of a slot.
constexpr float nearReach = 1.05f;
constexpr float settledOffset = 0.001f;
constexpr float fastVelocity = 100;
constexpr float fastStep = 10;

bool Within(Engine::Vector2 offset, float reach) {
    return std::fabs(offset.x) <= reach && std::fabs(offset.y) <= reach && offset.sqrMagnitude() <= reach * reach;
}

bool Near(Engine::Vector2 offset) { return Within(offset, nearReach); }

bool Same(const std::weak_ptr<Slot>& a, const std::shared_ptr<Slot>& b) { return Korvane::Extensions::SameOwner(a, b); }

float Step(float value) { return value <= 0.1f ? value : 1.0f; }

// Whether the slot has a falling target, as GetFallingSlots would list it, without making the list:
// every resting chip asks this every frame.
bool HasFallingTarget(const Slot& slot) {
    if (!slot.IsActive()) return false;
    for (const auto& [side, target] : slot.Falling())
        if (const auto reached = target.lock(); reached && reached->IsActive()) return true;
    return false;
}

// The slots one fall passed, oldest first. A fall passes a few slots, and every falling chip makes
// one each frame: the first ones stay on the stack.
class PassedSlots {
public:
    void Add(std::shared_ptr<Slot> slot) {
        if (count < near.size())
            near[count] = std::move(slot);
        else
            far.push_back(std::move(slot));
        ++count;
    }
    bool Has(const std::shared_ptr<Slot>& slot) const {
        const auto held = near.begin() + static_cast<std::ptrdiff_t>(std::min(count, near.size()));
        return std::find(near.begin(), held, slot) != held || std::find(far.begin(), far.end(), slot) != far.end();
    }

private:
    std::array<std::shared_ptr<Slot>, 8> near;
    std::vector<std::shared_ptr<Slot>> far;
    std::size_t count = 0;
};

constexpr int chainLimit = 64;

// Whether the falling targets, active or not, lead from the slot along one way each to a slot with none, or to
// one known to lie on no ring: then neither the slot nor any on the way lies on a ring, and each is noted so.
// Every chip that lands asks of its slot, nearly always in a column that ends at the board's edge.
bool OffEveryRing(const Slot& start) {
    std::array<const Slot*, chainLimit> passed;
    // The registry keeps the slots passed; the share keeps the one being read.
    std::shared_ptr<Slot> held;
    const Slot* current = &start;
    for (int step = 0; step < chainLimit; ++step) {
        passed[static_cast<std::size_t>(step)] = current;
        bool off = current->KnownOffFallingRing();
        if (!off) {
            std::shared_ptr<Slot> only;
            for (const auto& [side, target] : current->Falling()) {
                auto reached = target.lock();
                if (!reached) continue;
                if (only) return false;
                only = std::move(reached);
            }
            if (only.get() == &start) return false;
            off = !only;
            held = std::move(only);
        }
        if (off) {
            for (int index = 0; index <= step; ++index) passed[static_cast<std::size_t>(index)]->NoteOffFallingRing();
            return true;
        }
        current = held.get();
    }
    return false;
}

// Whether the falling targets lead from the slot back to itself. A ring with a free slot never
// brings a chain back within one call: each call moves one chip into the gap, so the chips would
// go round for ever.
bool OnFallingLoop(const std::shared_ptr<Slot>& start) {
    // A ring of active slots is a ring of targets: a slot off every ring of targets needs no walk that reads
    // which slots are active.
    if (OffEveryRing(*start)) return false;
    // Nearly every fall ends in a column whose slots have one way down each: that chain is followed
    // without lists, and anything else (a fork, or a chain longer than any board) is searched.
    std::shared_ptr<Slot> current = start;
    for (int step = 0; step < chainLimit; ++step) {
        if (!current->IsActive()) return false;
        std::shared_ptr<Slot> only;
        bool fork = false;
        for (const auto& [side, target] : current->Falling()) {
            auto reached = target.lock();
            if (!reached || !reached->IsActive()) continue;
            if (only) {
                fork = true;
                break;
            }
            only = std::move(reached);
        }
        if (fork) break;
        if (!only) return false;
        if (only == start) return true;
        current = std::move(only);
    }
    std::vector<std::shared_ptr<Slot>> open = start->GetFallingSlots();
    std::vector<std::shared_ptr<Slot>> seen;
    while (!open.empty()) {
        const auto slot = std::move(open.back());
        open.pop_back();
        if (slot == start) return true;
        if (std::find(seen.begin(), seen.end(), slot) != seen.end()) continue;
        seen.push_back(slot);
        for (auto& target : slot->GetFallingSlots()) open.push_back(std::move(target));
    }
    return false;
}

void TearLoop(const std::shared_ptr<Slot>& reached) {
    Engine::Debug::LogError(Chip::loopError);
    reached->CutFallingTargets();
    Slot::NoteBoardChange();
}

} // namespace

bool Chip::SlotLocker::Lock(const std::shared_ptr<Slot>& slot) {
    if (!slot || IsLockSlot(slot)) return false;
    lockedSlots.emplace_back(slot);
    return true;
}

void Chip::SlotLocker::Unlock(const std::shared_ptr<Slot>& slot) {
    if (!slot) return;
    const auto found = std::find_if(lockedSlots.begin(), lockedSlots.end(),
                                    [&](const std::weak_ptr<Slot>& entry) { return Same(entry, slot); });
    if (found != lockedSlots.end()) lockedSlots.erase(found);
}

bool Chip::SlotLocker::IsLockSlot(const std::shared_ptr<Slot>& slot) const {
    return slot && std::any_of(lockedSlots.begin(), lockedSlots.end(),
                               [&](const std::weak_ptr<Slot>& entry) { return Same(entry, slot); });
}

Korvane::Enumerator Chip::SlotLocker::Locking(std::weak_ptr<Slot> slot) {
    for (;;) {
        const auto target = slot.lock();
        // A slot that is gone can never be entered; waiting for it would hold the chip for good.
        if (!target || Lock(target)) co_return;
        co_yield nullptr;
    }
}

std::vector<std::shared_ptr<Slot>> Chip::fallingPath() const {
    std::vector<std::shared_ptr<Slot>> slots;
    for (const auto& entry : path)
        if (auto slot = entry.lock()) slots.push_back(std::move(slot));
    return slots;
}

std::shared_ptr<Chip::SlotLocker> Chip::Locker() {
    const auto own = context();
    if (!own) return std::make_shared<SlotLocker>();
    // Every gravity pass starts every chip's fall again; the context's registry is asked once.
    // The same context is the same owner: no share of the context is taken to compare them.
    if (Korvane::Extensions::SameOwner(lockerContext, own))
        if (auto kept = lockerKept.lock()) return kept;
    auto locker = own->GetArgument<SlotLocker>();
    if (!locker) {
        locker = std::make_shared<SlotLocker>();
        own->SetArgument<SlotLocker>(locker);
    }
    lockerKept = locker;
    lockerContext = own;
    return locker;
}

bool Chip::AllowAnimations() const { return !simulation || simulation->AllowAnimations(); }

bool Chip::Playing() const {
    // Without a play mode (tools, the board on its own) nothing holds the chips back.
    const auto* mode = playMode();
    return !mode || mode->IsPlaying();
}

float Chip::FrameTime() const {
    const auto clock = time();
    return clock ? clock->Delta : 0.0f;
}

// Every gravity pass starts every chip: the start stays in its callers.
[[gnu::always_inline]] inline bool Chip::BeginFall(Korvane::Enumerator& body, Korvane::Park& park) {
    if (keptFall && IsAlive()) {
        // A kept body waits at the top of its loop, and its first step would only begin the loop afresh and wait
        // there again: the start does that in place, and the body forgets its speed once resumed.
        IsNewGen = false;
        simulationAllowed = true;
        restartedInPlace = true;
        body = keptFall;
        park = RestingPark();
        // Nearly every chip of a pass rests where the last pass left it. Its first turn would find it resting
        // and only clear the falling mark and sleep again; the mark's one use is to ask, when the chip rests,
        // whether it is held back, and a resting chip's turn answers Idle either way.
        if (endedAtRest && FindsNoSlotAsBefore()) {
            endedAtRest = false;
            falling = false;
            waypointSlot.reset();
            restingSleep = Korvane::Park::Sleep{true, Slot::LayoutStamp(), Slot::LayoutStampCount()};
            return true;
        }
        endedAtRest = false;
        falling = true;
        return true;
    }
    if (keptFall)
        fallRestart = true;
    else
        keptFall = Simulation();
    // The routine takes its own share of the body; this one keeps it should the first step let go of keptFall.
    body = keptFall;
    return Routine::TakeFirstStep(body, park);
}

void Chip::StartSimulation() {
    if (simulationProcess && IsAlive()) return;
    const auto board = field();
    if (!board || !board->IsAlive() || !board->coroutine) return;
    ++ownStarts;
    Korvane::Enumerator body;
    Korvane::Park park;
    const bool more = BeginFall(body, park);
    simulationProcess = board->coroutine->RunStarted(std::move(body), more, park);
}

void Chip::StartSimulations(const std::vector<std::shared_ptr<Chip>>& chips, std::size_t count) {
    using Korvane::Coroutines::CoroutineCore;
    // The chips that come to rest in their first step and are started together share one group: most of them
    // never move again in the pass, and cost the core one step a pass instead of one each.
    std::shared_ptr<CoroutineCore::ParkedGroup> group;
    std::shared_ptr<Routine> groupRoutine;
    const CoroutineCore* groupCore = nullptr;
    std::uint64_t groupStarts = 0;
    // The chips of a pass nearly all share one field: its share is taken once, not locked again for each chip.
    std::shared_ptr<Field> board;
    for (std::size_t index = 0; index < count; ++index) {
        Chip& chip = *chips[index];
        if (chip.simulationProcess && chip.IsAlive()) continue;
        if (!board || !chip.IsOnField(board)) board = chip.field();
        // Asked of the field itself: the entity's form of the question would take a share of it for every chip.
        if (!board || !board->IsAlive() || !board->coroutine) continue;
        Korvane::Enumerator body;
        Korvane::Park park;
        const bool more = chip.BeginFall(body, park);
        if (!more || !park.turn) {
            // A routine of its own, which the next group stands behind.
            chip.simulationProcess = board->coroutine->RunStarted(std::move(body), more, park);
            group.reset();
            continue;
        }
        // A start on its own in between stands between the chips before it and after it.
        if (!group || groupCore != board->coroutine.get() || groupStarts != ownStarts || group->Stepping()) {
            group = std::allocate_shared<CoroutineCore::ParkedGroup>(
                Korvane::Coroutines::RoutineAllocator<CoroutineCore::ParkedGroup>());
            group->Reserve(count - index);
            groupRoutine = board->coroutine->RunGroup(group);
            groupCore = board->coroutine.get();
            groupStarts = ownStarts;
        }
        group->Add(std::move(body), park);
        chip.simulationProcess = groupRoutine;
    }
}

inline bool Chip::FindsNoSlotAsBefore() const {
    // Nowhere to go is all the answer reads from the boards, and it costs no draw: while no slot has
    // changed since, the chip still has nowhere to go (and its wait to slide is what it was). Every
    // resting chip asks this at least twice a frame: the unchanged board is answered in place.
    return restingStamp == Slot::BoardStamp() || FindsNoSlotAfterChanges();
}

bool Chip::FindsNoSlotAfterChanges() const {
    const std::uint64_t stamp = Slot::BoardStamp();
    if (restingStamp == 0 || restingReadCount == 0) return false;
    const std::uint64_t layout = Slot::LayoutStamp();
    // Each gravity pass bakes the board, which moves the layout stamp even when it leaves every falling
    // target where it was: a reading from just before such a bake still holds after it.
    if (restingLayout != layout && (restingLayout != keptLayoutFrom || layout != keptLayoutTo)) return false;
    // Chips land and new ones arrive somewhere on the board nearly every frame of a fall: only the
    // pieces of the slots the answer read can change it.
    if (slotModule->CenterSlot() != restingReads[0].read) return false;
    for (std::size_t index = 0; index < restingReadCount; ++index) {
        const SlotReading& reading = restingReads[index];
        if (reading.slot.expired() || reading.read->PieceChanges() != reading.pieceChanges) return false;
    }
    restingStamp = stamp;
    restingLayout = layout;
    return true;
}

void Chip::NoteRest(const Slot* slot) const {
    endedAtRest = false;
    restingStamp = Slot::BoardStamp();
    restingLayout = Slot::LayoutStamp();
    restingReadCount = 0;
    const auto held = slotModule->Slot();
    if (!slot || held.get() != slot || !physic->ReadsOwnTargetsOnly() ||
        slot->Falling().size() + 1 > restingReads.size())
        return;
    // A chip reads the same slots pass after pass while it rests: a kept reading of the same slot only
    // takes the new count, without another share of the slot.
    const auto note = [this](std::size_t index, const std::shared_ptr<Slot>& read) {
        SlotReading& reading = restingReads[index];
        if (reading.read != read.get() || reading.slot.expired()) {
            reading.slot = read;
            reading.read = read.get();
        }
        reading.pieceChanges = read->PieceChanges();
    };
    note(0, held);
    std::size_t count = 1;
    for (const auto& [side, target] : slot->Falling())
        if (const auto reached = target.lock()) note(count++, reached);
    restingReadCount = count;
}

std::shared_ptr<Slot> Chip::GetNextSlot() const {
    if (!IsAlive() || !slotModule || !physic) return nullptr;
    if (FindsNoSlotAsBefore()) return nullptr;
    const auto* slot = slotModule->CenterSlot();
    std::shared_ptr<Slot> next;
    if (slot && slot->IsAlive() && !slot->HasBaseContent<Block>() && HasFallingTarget(*slot))
        next = physic->GetFallingSlot(slotModule->Slot());
    if (next)
        restingStamp = 0;
    else
        NoteRest(slot);
    return next;
}

bool Chip::GravityReaction() {
    auto next = GetNextSlot();
    // Every resting chip asks every frame; only a falling one needs the list of slots it passed.
    if (!next) return false;
    PassedSlots passed;
    if (slotModule)
        if (auto start = slotModule->Slot()) passed.Add(std::move(start));
    bool moved = false;
    for (; next; next = GetNextSlot()) {
        if (passed.Has(next)) {
            if (const auto reached = slotModule->Slot()) TearLoop(reached);
            return moved;
        }
        toLand = true;
        next->AddContent(std::static_pointer_cast<SlotContent>(shared_from_this()));
        path.emplace_back(next);
        passed.Add(next);
        moved = true;
    }
    if (moved)
        if (const auto reached = slotModule ? slotModule->Slot() : nullptr; reached && OnFallingLoop(reached))
            TearLoop(reached);
    return moved;
}

void Chip::NewWaypoint() {
    WakeFromRest();
    if (slotModule)
        if (const auto slot = slotModule->Slot()) path.emplace_back(slot);
}

std::shared_ptr<Slot> Chip::TakeWaypoint() {
    while (!path.empty()) {
        auto next = path.front().lock();
        path.pop_front();
        if (next) return next;
    }
    return nullptr;
}

Korvane::Park::Turn Chip::RestingTurn(void* subject) {
    using Turn = Korvane::Park::Turn;
    auto& chip = *static_cast<Chip*>(subject);
    // Every gravity pass ends by stopping every chip, nearly all of them asleep: such a chip, still resting as
    // it was and not marked falling, ends as the full turn would end it.
    if (chip.stoppedAsleep) {
        chip.stoppedAsleep = false;
        if (!chip.simulationAllowed && *chip.restingSleep.count == chip.restingSleep.at) {
            chip.simulationProcess.reset();
            chip.endedAtRest = true;
            return Turn::End;
        }
    }
    // At rest, the fall's check answers what it answered before and there is nothing to let go of; a chip
    // held back only goes round to the step's end checks again.
    const bool resting = chip.path.empty() && chip.waypointSlot.expired() && chip.slotModule &&
                         chip.slotModule->HasSlot() && (!chip.physic || chip.FindsNoSlotAsBefore()) &&
                         chip.localPosition() == Engine::Vector2::zero();
    bool passes = resting;
    if (!resting || chip.falling) {
        const bool held = !chip.enabled() || !chip.Playing() || chip.destroying;
        // Every start leaves the chip marked as falling, and the step after it, finding nowhere to go, would
        // only clear the mark and the spent waypoint on its way back here: a chip let through does that in place.
        if (resting && !held) {
            chip.falling = false;
            chip.waypointSlot.reset();
        }
        passes = resting || held;
    }
    if (chip.simulationAllowed && chip.IsAlive()) {
        if (!passes) return Turn::Resume;
        // Resting and not held back, the turn reads only the slots of its reading, its place and its own flags.
        if (resting && !chip.falling && chip.physic && chip.restingReadCount != 0) chip.RestUntilChanged();
        return Turn::Idle;
    }
    // Stopped: the step would end the routine, after a pass through the loop that changes nothing, or at
    // once when the chip has lost its slot.
    if (!passes && chip.slotModule && chip.slotModule->HasSlot()) return Turn::Resume;
    chip.simulationProcess.reset();
    return Turn::End;
}

Korvane::Enumerator Chip::Simulation() {
    // The body lives in one context (a chip that leaves its space lets go of it), and nothing but the chips
    // sets the context's locker, which this share keeps: every later start of the fall takes the same one.
    const auto locker = Locker();
    // Each start of the falling routine begins here, the first in a new body, the later ones in the kept one.
    for (;;) {
        IsNewGen = false;
        falling = true;
        simulationAllowed = true;
        float velocity = 0;
        for (bool restart = false; !restart;) {
            if (!simulationAllowed || !IsAlive()) {
                simulationProcess.reset();
                keptFall = Korvane::Enumerator();
                co_return;
            }
            co_yield RestingPark();
            if (restartedInPlace) {
                restartedInPlace = false;
                velocity = 0;
            }
            if (fallRestart) {
                // The routine that parked here ended at rest; a new start begins the fall afresh.
                fallRestart = false;
                restart = true;
                continue;
            }
            if (!enabled() || !Playing() || destroying) continue;
            if (!slotModule || !slotModule->HasSlot()) {
                simulationProcess.reset();
                keptFall = Korvane::Enumerator();
                co_return;
            }
            if (GravityReaction()) {
                const auto previous = waypoint();
                const auto next = TakeWaypoint();
                waypointSlot = next;
                if (next && Near(position() - next->position()) && !locker->Lock(next)) {
                    Korvane::Enumerator wait = locker->Locking(next);
                    co_yield wait;
                }
                if (previous) locker->Unlock(previous);
            }
            for (;;) {
                if (localPosition() == Engine::Vector2::zero()) break;
                falling = true;
                while (lockPosition) co_yield nullptr;
                if (destroying) break;
                const float delta = FrameTime();
                float step = fastStep;
                const bool animate = AllowAnimations();
                if (animate) {
                    if (velocity == 0) velocity = physic ? physic->speedInitial : 0;
                    velocity += (physic ? physic->acceleration : 0) * delta;
                    if (physic) velocity = std::min(velocity, physic->speedMax);
                    step = velocity * delta;
                } else {
                    velocity = fastVelocity;
                }
                const bool moved = GravityReaction();
                if (moved || localPosition().magnitude() > step) {
                    Korvane::Enumerator travel = Travel(step, locker);
                    // The travel ends within this step unless it waits for a reserved slot.
                    while (travel.MoveNext()) {
                        const auto* nested = std::get_if<Korvane::Enumerator>(&travel.Current());
                        Korvane::Enumerator wait = nested ? *nested : Korvane::Enumerator();
                        if (wait)
                            co_yield wait;
                        else
                            co_yield nullptr;
                    }
                    co_yield nullptr;
                    falling = false;
                    continue;
                }
                if (animate) {
                    while (localPosition().magnitude() > settledOffset) {
                        const Engine::Vector2 offset = localPosition();
                        const float length = offset.magnitude();
                        const float move = std::min(length, FrameTime() * velocity);
                        localPosition(offset - offset / length * move);
                        co_yield nullptr;
                    }
                } else {
                    localPosition(Engine::Vector2::zero());
                }
                falling = false;
                velocity = 0;
                if (toLand) {
                    OnLand();
                    toLand = false;
                }
                break;
            }
            falling = false;
            if (const auto held = waypoint()) locker->Unlock(held);
            // A resting chip passes here every frame with nothing to forget; clearing an empty queue still
            // walks its blocks.
            if (!path.empty()) path.clear();
            waypointSlot.reset();
        }
    }
}

Korvane::Enumerator Chip::Travel(float distance, std::shared_ptr<SlotLocker> locker) {
    while (distance > 0) {
        auto target = waypoint();
        if (!target) {
            target = slotModule ? slotModule->Slot() : nullptr;
            if (!target) co_return;
            waypointSlot = target;
        }
        const Engine::Vector2 d = position() - target->position();
        const Engine::Vector2 a(Step(std::fabs(d.x)), Step(std::fabs(d.y)));
        const Engine::Vector2 s = a.normalized() * distance;
        const float length = d.magnitude();
        if (std::fabs(d.x) > s.x || std::fabs(d.y) > s.y || d.sqrMagnitude() > s.sqrMagnitude()) {
            if (length > distance) {
                position(position() - d / length * distance);
                distance = 0;
                continue;
            }
            // The rest of the way is within the step: the chip arrives now. Placed at the slot, its
            // position can still lie a rounding error off, and stepping that off a crumb at a time
            // would spin for a hundred thousand turns.
            position(target->position());
            distance -= length;
            if (distance <= 0) continue;
        }
        position(target->position());
        if (const auto next = TakeWaypoint()) {
            waypointSlot = next;
            if (Near(position() - next->position()) && !locker->Lock(next)) {
                Korvane::Enumerator wait = locker->Locking(next);
                co_yield wait;
            }
            locker->Unlock(target);
            continue;
        }
        distance = 0;
        locker->Unlock(target);
        waypointSlot.reset();
    }
}

void Chip::OnLand() {
    if (lcAnimator) lcAnimator->PlayClip("Landing");
    if (!physic || !physic->bouncing || !physic->landBouncing) return;
    if (const auto board = field()) board->Explode(position(), physic->landBouncing);
}

void Chip::AddImpuls(Engine::Vector2 value) {
    if (!IsAlive() || !physic || !physic->bouncing || !icon || !AllowAnimations()) return;
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) return;
    impuls += value;
    if (impuls.magnitude() > physic->impulsMax) impuls = impuls.normalized() * physic->impulsMax;
    if (bouncing) return;
    const auto where = space();
    if (!where || !where->coroutine) return;
    bouncing = where->coroutine->Run(Bouncing());
}

Korvane::Enumerator Chip::Bouncing() {
    if (!icon) {
        bouncing.reset();
        co_return;
    }
    for (;;) {
        if (!icon || !IsAlive()) {
            bouncing.reset();
            co_return;
        }
        if (impuls == Engine::Vector2::zero()) {
            icon->SetLocalPosition({});
            bouncing.reset();
            co_return;
        }
        const Engine::Vector3 local = icon->localPosition();
        const Engine::Vector2 p(local.x, local.y);
        const float dt = FrameTime();
        const Engine::Vector2 moved = (p + impuls * dt) * std::clamp(1 - dt, 0.0f, 1.0f);
        Engine::Vector2 next = (impuls * (1 - dt) - moved * 90 * dt) * std::clamp(1 - 6 * dt, 0.0f, 1.0f);
        if (Within(moved, 0.1f * dt) && Within(next, physic ? physic->impulsMin : 0)) next = Engine::Vector2::zero();
        icon->SetLocalPosition({moved.x, moved.y, 0});
        impuls = next;
        co_yield nullptr;
    }
}

void Chip::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    const auto own = context();
    physic = own ? own->Get<ChipPhysic>() : nullptr;
    SlotContent::OnAddToSpace(target);
    icon = body ? body->transform()->Find("Icon") : nullptr;
    if (!initIcon)
        initIcon.emplace(icon.get());
    else
        initIcon->ApplyFrom(icon.get());
}

void Chip::RestUntilChanged() {
    // A kept answer taken on an unchanged board has not looked at its slots since: one that has gone is asked for
    // again at each turn, as before.
    bool same = watchedCount == restingReadCount;
    for (std::size_t index = 0; index < restingReadCount; ++index) {
        if (restingReads[index].slot.expired()) return;
        same = same && watched[index] == restingReads[index].read;
    }
    // Most chips come to rest on the slots they watched before; a slot watched but no longer read only wakes
    // the chip for a turn that answers as it would have.
    if (!same) {
        ForgetWatchedSlots();
        for (std::size_t index = 0; index < restingReadCount; ++index) {
            const Slot* read = restingReads[index].read;
            read->AddRestingReader(this);
            watched[watchedCount++] = read;
        }
    }
    restingSleep = Korvane::Park::Sleep{true, Slot::LayoutStamp(), Slot::LayoutStampCount()};
}

void Chip::ForgetWatchedSlots() {
    WakeFromRest();
    // A watched slot that ends lets go of its readers first, so every slot here is still there.
    for (std::size_t index = 0; index < watchedCount; ++index) watched[index]->DropRestingReader(this);
    watchedCount = 0;
}

void Chip::LetGoOfRoutines() {
    WakeFromRest();
    // A routine keeps its chip alive; the chip holding the routine back would keep both for good.
    simulationAllowed = false;
    simulationProcess.reset();
    keptFall = Korvane::Enumerator();
    fallRestart = false;
    restartedInPlace = false;
    bouncing.reset();
}

void Chip::OnKill() {
    LetGoOfRoutines();
    SlotContent::OnKill();
}

void Chip::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LetGoOfRoutines();
    // A chip that leaves mid-fall must not keep the slots it reserved, or the chips behind it wait for good.
    // Most leave at rest, holding none: the board's locker is looked up only for a chip that holds one.
    if (const auto held = waypoint())
        if (const auto own = context())
            if (const auto locker = own->GetArgument<SlotLocker>()) locker->Unlock(held);
    SlotContent::OnRemoveFromSpace(target);
    if (icon && initIcon) initIcon->ApplyTo(*icon);
}

} // namespace KMatchThree::Core
