#pragma once

#include "game/board/slotcontent/SlotContentInterfaces.h"

namespace KMatchThree::Core {

/// A layered, destroyable chain: while it lies on a slot the slot is chained.
class IChainLayered : public ILayered {};

} // namespace KMatchThree::Core
