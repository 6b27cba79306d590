#include "game/gameplay/tasks/GravityTask.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/types/KindCast.h"
#include "game/board/chips/Chip.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/field/Field.h"
#include "game/board/generators/ChipGenerator.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/physics/ChipPhysic.h"
#include "game/board/reactions/Reactions.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/board/teleport/Teleport.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/gameplay/tasks/WaitTask.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace KMatchThree::Core {
namespace {

std::int32_t RowOrder(const Chip& chip) {
    const Slot* slot = chip.slotModule ? chip.slotModule->CenterSlot() : nullptr;
    return slot ? 100 * slot->coordinate.Y() + slot->coordinate.X() : 0;
}

// The board's gravity chips, bottom row first, each row from the left; ties keep the registry's order. Out of the
// task's routine, whose locals live in its frame, the walk over every slot of every pass keeps its values in
// registers. Each chip's row is read as it is found, and the sort moves plain numbers: the row in the high half
// (its sign bit flipped, so unsigned order is the rows' order), the place found in the low half, which makes every
// key unique and so any sort of them the stable one. The chips then take their shares from the slots' own in
// that order, each once. The found list and the keys are kept buffers, so no pass after the first takes memory.
void GatherGravityChips(const Slots& slots, std::vector<std::shared_ptr<Chip>>& chips) {
    struct Found {
        Chip* chip;
        const std::shared_ptr<SlotContent>* held;
    };
    thread_local std::vector<Found> found;
    thread_local std::vector<std::uint64_t> keys;
    found.clear();
    keys.clear();
    found.reserve(slots.all.size());
    keys.reserve(slots.all.size());
    for (const auto* entry : slots.all.Entries())
        if (const auto& slot = entry->second; slot && slot->visible())
            if (const auto* held = slot->GravityChipHeld())
                if (auto* chip = Korvane::KindCast<Chip>(held->get())) {
                    const auto row = static_cast<std::uint32_t>(RowOrder(*chip)) ^ 0x80000000u;
                    keys.push_back(static_cast<std::uint64_t>(row) << 32 | found.size());
                    found.push_back(Found{chip, held});
                }
    std::sort(keys.begin(), keys.end());
    chips.reserve(found.size());
    for (const std::uint64_t key : keys) {
        const Found& chip = found[key & 0xffffffffu];
        chips.emplace_back(*chip.held, chip.chip);
    }
}

} // namespace

void GravityTask::OnCreate() {
    LevelGameplayTask::OnCreate();
    if (const auto owner = gameplay()) slots = owner->slots;
    if (const auto own = context()) {
        physic = own->Get<ChipPhysic>();
        generator = own->Get<ChipGeneratorController>();
    }
}

bool GravityTask::AllStable() const {
    return std::all_of(chips.begin(), chips.end(),
                       [](const auto& chip) { return !chip->IsAlive() || chip->IsStable(); });
}

bool GravityTask::AnySimulating() const {
    return std::any_of(chips.begin(), chips.end(), [](const auto& chip) { return chip->IsSimulating(); });
}

Korvane::Enumerator GravityTask::Logic() {
    const auto owner = gameplay();
    if (!owner) co_return;
    if (physic) physic->OnStartGravity();
    if (slots) {
        const std::uint64_t layout = Slot::LayoutStamp();
        const std::uint64_t edits = Slot::FallingTargetEdits();
        slots->Bake(false);
        // A bake that moved the layout stamp only once for itself and once per slot, and set no falling
        // target anew, changed nothing a resting chip's reading of its slot and targets holds: anything
        // else that moved the stamp meanwhile (a listener of the bake) moved it further.
        if (Slot::FallingTargetEdits() == edits && Slot::LayoutStamp() == layout + 1 + slots->all.size())
            Chip::KeepReadingsAcross(layout, Slot::LayoutStamp());
    }

    chips.clear();
    if (slots) GatherGravityChips(*slots, chips);

    const std::weak_ptr<LevelGameplayTask> self = weak_from_this();
    std::optional<Korvane::Event<std::shared_ptr<ChipGenerator>, std::shared_ptr<Chip>>::Token> generated;
    if (events)
        generated =
            events->onGenerate.Add([self](const std::shared_ptr<ChipGenerator>&, const std::shared_ptr<Chip>& chip) {
                const auto task = std::static_pointer_cast<GravityTask>(self.lock());
                if (!task || !chip) return;
                task->chips.push_back(chip);
                chip->StartSimulation();
            });

    bool moved = false;
    float lastGeneration = 0;
    const auto now = [&owner] {
        const auto clock = owner->time();
        return clock ? clock->AbsoluteTime : 0.0f;
    };
    // A chip's start may generate and append another; the walk is over the chips found first, by index, as
    // an append may move the list.
    const std::size_t found = chips.size();
    Chip::StartSimulations(chips, found);

    // The interval spaces the new chips out for the eye; a simulation that waits for nothing tries
    // again on the next frame, once the chips generated last have left their generators.
    const auto board = field();
    const bool waits = !board || !board->simulation || board->simulation->AllowToWait();
    while (!PuzzleRun::skipClear) {
        const float interval = !waits ? 0.0f : physic ? physic->generateInterval : 0.1f;
        bool activity = now() < lastGeneration + interval;
        // A teleport passes a chip on as soon as it has arrived, in both simulations: gated by the
        // generation interval it would pass chips on in another order than the fast one does.
        for (const auto& teleport : LevelSpaceLists::Teleports())
            if (teleport->TeleportChip()) activity = true;
        if (!activity) {
            if (generator && generator->Generate()) {
                lastGeneration = now();
                activity = true;
            }
        }
        if (activity || !AllStable()) {
            moved = true;
            co_yield nullptr;
            continue;
        }
        break;
    }

    if (events && generated) events->onGenerate.Remove(*generated);
    for (const auto& chip : chips) chip->StopSimulation();
    if (PuzzleRun::skipClear) {
        owner->NewTask<WaitTask>();
        co_return;
    }
    while (AnySimulating()) co_yield nullptr;
    if (moved)
        if (const auto queue = Reactions::Get(field())) queue->Fill(Reaction::Type::Gravity);
    chips.clear();
    owner->NextTask<MatchingTask>();
}

} // namespace KMatchThree::Core
