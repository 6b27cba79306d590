#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace KMatchThree::Core {

class Slots;

/// The chips of one content ID on the visible slots of a board.
std::int32_t CountChipsOnBoard(const std::shared_ptr<Slots>& slots, std::string_view chipID);

} // namespace KMatchThree::Core
