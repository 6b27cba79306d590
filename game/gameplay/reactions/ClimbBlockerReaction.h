#pragma once

#include "game/board/reactions/Reaction.h"

namespace KMatchThree::Core {

class Slot;

/// After every move, every climbing blocker that has settled in its row climbs one slot up,
/// trading places with the chip above it.
class ClimbBlockerReaction : public Reaction {
public:
    /// Runs with the other first reactions.
    std::int32_t GetPriority() const override { return 1; }
    /// After the player's moves.
    Type GetReactionType() const override { return Type::Move; }
    /// Plans the climbs, animates them, then asks for gravity.
    Korvane::Enumerator React() override;
    /// Whether a climbing blocker may climb into the slot.
    static bool IsPossMove(const Slot& slot);
};

} // namespace KMatchThree::Core
