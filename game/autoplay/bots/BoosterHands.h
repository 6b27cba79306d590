#pragma once

#include "engine/math/Vector.h"

#include <functional>
#include <memory>
#include <string>

namespace KMatchThree::Core {
class FieldBooster;
class LevelGameplay;
class Slot;
} // namespace KMatchThree::Core

namespace KMatchThree::Autoplay {

class BotBoosterBar;

/// How a bot uses boosters, as a player would on the screens: it chooses a pre-level booster before
/// the level starts and, when no move is worth anything, aims an in-level booster at the fullest
/// part of the board. A bot holds no inventory, so its boosters cost nothing: the pre-level one is
/// chosen free and the in-level ones are unlimited for the level.
class BoosterHands {
public:
    /// The screen position of a slot, as the finger touches it.
    using ScreenOf = std::function<Engine::Vector2(const Core::Slot&)>;

    BoosterHands();
    ~BoosterHands();
    BoosterHands(const BoosterHands&) = delete;
    BoosterHands& operator=(const BoosterHands&) = delete;

    /// Chooses the first pre-level booster of the catalogue, free; the ID, or empty when there is none.
    static std::string ChoosePreLevel();
    /// Activates the first in-level booster that aims at a slot; false when the level offers none.
    bool Activate(Core::LevelGameplay& gameplay);
    /// While a booster waits for its target: the place to tap, once. None otherwise.
    std::shared_ptr<Core::Slot> PendingTarget(const Core::LevelGameplay& gameplay);
    /// Whether a booster is being used (activated or still acting).
    bool Busy() const;
    /// In-level boosters used so far.
    int used = 0;

private:
    std::shared_ptr<BotBoosterBar> bar;
    std::shared_ptr<Core::FieldBooster> active;
    bool aimed = false;
};

} // namespace KMatchThree::Autoplay
