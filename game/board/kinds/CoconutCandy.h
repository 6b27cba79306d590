#pragma once

#include "game/board/kinds/WhiteChip.h"

namespace KMatchThree::Core {

/// The coconut candy: a universal chip that matches with every colour.
class CoconutCandy : public WhiteChip, public IColored {
public:
    /// Turns universal whatever its record said, then enters as a chip.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
};

} // namespace KMatchThree::Core
