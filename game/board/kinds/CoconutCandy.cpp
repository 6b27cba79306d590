/*
 * Makes the chip universal before the base class takes it into the space.
 */
#include "game/board/kinds/CoconutCandy.h"

namespace KMatchThree::Core {

void CoconutCandy::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    SetColorInfo(ItemColorInfo::Universal);
    WhiteChip::OnAddToSpace(target);
}

} // namespace KMatchThree::Core
