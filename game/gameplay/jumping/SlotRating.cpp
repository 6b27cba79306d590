#include "game/gameplay/jumping/SlotRating.h"

#include "framework/core/types/KindCast.h"
#include "game/board/generators/ChipGenerator.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/jumping/JumpTarget.h"
#include "game/gameplay/jumping/JumpingBomb.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

#include <algorithm>
#include <limits>

namespace KMatchThree::Core {

std::shared_ptr<SlotRating>
SlotRating::CreateOrFind(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    if (!context) return nullptr;
    if (auto found = context->Get<SlotRating>(); found && found->IsAlive()) return found;
    auto made = std::make_shared<SlotRating>();
    context->Add(made);
    return made;
}

void SlotRating::Refresh() {
    const auto owner = context();
    if (!owner) return;
    const auto gameplay = owner->Get<LevelGameplay>();
    if (!gameplay) return;
    lastMatchDate = gameplay->matchDate();
    rating.clear();
    const auto providers = owner->GetAll<ISlotRatingProvider>();
    const auto registry = owner->GetArgument<Slots>();
    if (!registry) return;
    for (const auto& [coordinate, slot] : registry->all) {
        if (!slot || registry->hidden.contains(coordinate)) continue;
        std::int32_t sum = 0;
        for (const auto& provider : providers) sum += provider->RateSlot(slot);
        rating.emplace_back(slot, sum);
    }
}

std::vector<std::shared_ptr<Slot>> SlotRating::GetTopRated() const {
    std::vector<std::shared_ptr<Slot>> best;
    bool any = false;
    std::int32_t top = std::numeric_limits<std::int32_t>::min();
    for (const auto& [slot, value] : rating)
        if (!IsBusy(slot) && (!any || value > top)) {
            top = value;
            any = true;
        }
    if (!any) return best;
    for (const auto& [slot, value] : rating)
        if (value == top && !IsBusy(slot)) best.push_back(slot);
    return best;
}

void SlotRating::SetBusy(const std::shared_ptr<Slot>& slot, bool busy) {
    if (!slot || IsBusy(slot) == busy) return;
    if (busy)
        busySlots.push_back(slot);
    else
        std::erase(busySlots, slot);
}

void SlotRating::Enlist(const std::shared_ptr<JumpTarget>& jump) {
    if (jump && std::find(landing.begin(), landing.end(), jump) == landing.end()) landing.push_back(jump);
}

void SlotRating::Discharge(const std::shared_ptr<JumpTarget>& jump) { std::erase(landing, jump); }

bool SlotRating::MayStrike(const JumpTarget& jump) const {
    if (landing.empty() || landing.front().get() != &jump) return false;
    return std::all_of(landing.begin(), landing.end(), [](const auto& entry) { return entry->landed; });
}

bool SlotRating::IsBusy(const std::shared_ptr<Slot>& slot) const {
    return std::find(busySlots.begin(), busySlots.end(), slot) != busySlots.end();
}

bool SlotRating::TryToRate(const std::shared_ptr<Slot>& slot, std::int32_t& value) const {
    for (const auto& [rated, sum] : rating)
        if (rated == slot) {
            value = sum;
            return true;
        }
    return false;
}

std::int32_t SlotRating::RateSlot(const std::shared_ptr<Slot>& slot) {
    const auto content = slot ? slot->currentContent : nullptr;
    // A piece already on its way out is no target: the fast simulation sees it in its slot for the
    // whole turn, the general one only until its destroying delay has run. A generator left alone in
    // its slot stands for an empty slot that it refills at once in one simulation and frames later
    // in the other. A piece a mix has used up (marked destroyed, gone once the mix ends) is no
    // target either: the fast simulation strikes the empty slot it leaves, the general one sees it
    // go during the flight and chooses again.
    if (!content || content->destroying || content->destroyed || Korvane::IsKind<JumpingBomb>(content.get()) ||
        Korvane::IsKind<ChipGenerator>(content.get()) || content->birthDate >= lastMatchDate)
        return shunned;
    return Korvane::IsKind<BombChipBase>(content.get()) ? 1 : 0;
}

} // namespace KMatchThree::Core
