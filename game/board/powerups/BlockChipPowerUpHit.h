#pragma once

#include "game/board/chips/Chip.h"

namespace KMatchThree::Core {

/// A piece that only power-ups, mixes and boosters destroy (a marker no operation tests).
class IPowerUpHitDestroyable {
public:
    virtual ~IPowerUpHitDestroyable() = default;
};

/// A chip without a colour, so it never matches; only hits on its own slot destroy it, and it stops
/// line explosions while its "breakLines" flag is set.
class BlockChipPowerUpHit : public Chip,
                            public IPowerUpHitDestroyable,
                            public virtual IDestroyable,
                            public ILineBreaker {
public:
    /// Leaves its slots, then plays "Destroying" to its end.
    Korvane::Enumerator Destroying() override;
};

} // namespace KMatchThree::Core
