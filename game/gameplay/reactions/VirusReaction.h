#pragma once

#include "game/gameplay/reactions/PieceHitReaction.h"

namespace KMatchThree::Core {

/// After every move, every group of touching viruses infects one chip next to it.
class VirusReaction : public PieceHitReaction {
public:
    /// Runs with the other first reactions.
    std::int32_t GetPriority() const override { return 1; }
    /// After the player's moves.
    Type GetReactionType() const override { return Type::Move; }
    /// One infection per group, then gravity.
    Korvane::Enumerator React() override;
};

} // namespace KMatchThree::Core
