#pragma once

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/entities/GameEntity.h"
#include "game/gameplay/jumping/ISlotRatingProvider.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

class JumpTarget;
class Slot;

/// The level's rating of every slot for jumping flights: the sum of the ratings of every provider
/// in the live context, and the slots that flights aim at now, so two flights never share a target.
/// At most one lives in a level's live context.
class SlotRating final : public Korvane::GameEntity, public ISlotRatingProvider {
public:
    /// The rating of one slot.
    using Entry = std::pair<std::shared_ptr<Slot>, std::int32_t>;

    /// The rating of what no flight should aim at.
    static constexpr std::int32_t shunned = -9999;

    /// The summed rating of every visible slot as of the last refresh, in registry order.
    std::vector<Entry> rating;
    /// The slots that a flight aims at.
    std::vector<std::shared_ptr<Slot>> busySlots;
    /// The jumps chosen and not yet struck, in the order they chose.
    std::vector<std::shared_ptr<JumpTarget>> landing;
    /// The gameplay's match counter at the last refresh.
    std::int32_t lastMatchDate = -1;

    /// The context's rating entity; a new one is added to the context when it has none.
    static std::shared_ptr<SlotRating>
    CreateOrFind(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);

    /// Recomputes every rating; without a level gameplay in the context nothing changes.
    void Refresh();
    /// The free slots of the best rating among the free ones, in registry order.
    std::vector<std::shared_ptr<Slot>> GetTopRated() const;
    /// Marks the slot busy or free; nothing when its state does not change.
    void SetBusy(const std::shared_ptr<Slot>& slot, bool busy);
    /// Puts a jump that has chosen at the end of the landing order; nothing when it is there.
    void Enlist(const std::shared_ptr<JumpTarget>& jump);
    /// Takes a jump out of the landing order; nothing when it is not there.
    void Discharge(const std::shared_ptr<JumpTarget>& jump);
    /// Whether the jump strikes now: every jump of the landing order has landed and this one is the
    /// first of them, so the jumps chosen together strike together, in the order they chose.
    bool MayStrike(const JumpTarget& jump) const;
    /// Whether a flight aims at the slot.
    bool IsBusy(const std::shared_ptr<Slot>& slot) const;
    /// Whether the last refresh rated the slot, and its rating.
    bool TryToRate(const std::shared_ptr<Slot>& slot, std::int32_t& value) const;
    /// The entity's own rating: shunned for an empty slot, a jumping bomb or content born in the
    /// current match; 1 for another power-up; 0 otherwise.
    std::int32_t RateSlot(const std::shared_ptr<Slot>& slot) override;
};

} // namespace KMatchThree::Core
