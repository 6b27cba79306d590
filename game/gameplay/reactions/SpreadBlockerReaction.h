#pragma once

#include "game/board/blocks/SpreadBlocker.h"
#include "game/gameplay/reactions/PieceHitReaction.h"

namespace KMatchThree::Core {

/// After every move, one spreading blocker grows into a plain chip next to one of the groups.
class SpreadBlockerReaction : public PieceHitReaction, public ISpreadBlockerReaction {
public:
    /// Runs with the other first reactions.
    std::int32_t GetPriority() const override { return 1; }
    /// After the player's moves.
    Type GetReactionType() const override { return Type::Move; }
    /// At most one new blocker per move, then gravity.
    Korvane::Enumerator React() override;
    /// Sets the hit mark.
    void MarkHit() override { hit = true; }
};

} // namespace KMatchThree::Core
