#pragma once

#include "framework/core/values/Int2.h"
#include "game/board/kinds/WhiteChip.h"

namespace KMatchThree::Core {

class Reaction;

/// The climbing blocker: a coloured chip that climbs one slot up after every move, from the row it
/// last settled in.
class ClimbBlocker : public WhiteChip, public IColored {
public:
    /// The field's climbing reaction, taken on entry.
    std::shared_ptr<Reaction> reaction;
    /// A settled row is recorded.
    bool remembered = false;
    /// The slot it last settled in.
    Korvane::Utilities::int2 rememberedCoordinate;

    /// Records its slot as settled, unless a settled row is recorded already.
    void SetCurrentCoordinate();
    /// Records a settled row when none is recorded.
    void OnChangeSlot() override;
    /// Enters as a chip, asks for the field's climbing reaction and forgets its settled row.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
};

} // namespace KMatchThree::Core
