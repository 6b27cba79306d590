#pragma once

#include "framework/core/events/Event.h"

#include <memory>

namespace KMatchThree::Core {
class Booster;
} // namespace KMatchThree::Core

namespace KMatchThree {

/// The event hub of one level run.
class LevelScriptEvents {
public:
    /// The score added points (0 when the score enters the space).
    Korvane::Event<int> onAddScore;
    /// The score reached a star threshold.
    Korvane::Event<> onReachedTheStar;
    /// A dialogue asks for the player's attention.
    Korvane::Event<> onPlayerAttention;
    /// A booster was redeemed.
    Korvane::Event<std::shared_ptr<Core::Booster>> onRedeemBooseter;
};

} // namespace KMatchThree
