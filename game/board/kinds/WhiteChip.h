#pragma once

#include "game/board/chips/Chip.h"

namespace KMatchThree::Core {

/// The chips that break in place: they keep their slot until the destroying sequence ends.
class WhiteChip : public Chip, public virtual IDestroyable {
public:
    /// Plays "Hide" when the hit asked for no destroying effect, else "Destroying", and waits.
    Korvane::Enumerator Destroying() override;
};

} // namespace KMatchThree::Core
