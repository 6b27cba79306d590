#pragma once

#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <memory>

namespace KMatchThree::Core {

/// How the player may set off a power-up chip, as flags.
enum class BombActivationType : std::int32_t { Default = 0, DoubleTap = 1, Swap = 2 };

// TODO(issue-25): the power-up chip base declares these flags; until it exists, a chip the player can
// set off declares this interface, and the swap mode asks nothing else of it.
/// A chip that the player sets off by a swap or a double tap.
class IPlayerActivated {
public:
    virtual ~IPlayerActivated() = default;
    /// The ways the chip may be set off.
    virtual BombActivationType activationType() const = 0;
    /// Whether the chip's flags contain every bit of the requested type.
    bool ActivatesBy(BombActivationType requested) const {
        const auto own = static_cast<std::int32_t>(activationType());
        const auto bits = static_cast<std::int32_t>(requested);
        return (own & bits) == bits;
    }
};

} // namespace KMatchThree::Core
