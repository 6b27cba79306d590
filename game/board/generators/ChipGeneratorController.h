#pragma once

#include "game/board/content/LevelContent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

class ChipCountLimiter;
class ChipGenerator;
class ChipLimiter;

/// The one generator hub of a field: the generators in the order they entered and the limiters
/// that shape what they make. The field makes it before the slots are filled.
class ChipGeneratorController : public LevelContent {
public:
    /// The generators, in registration order.
    std::vector<std::weak_ptr<ChipGenerator>> generators;
    /// The chip limiters.
    std::vector<std::weak_ptr<ChipLimiter>> limiters;
    /// The chip count limiters, which the generators ask.
    std::vector<std::weak_ptr<ChipCountLimiter>> countLimiters;

    /// The living count limiters, in registration order.
    std::vector<std::shared_ptr<ChipCountLimiter>> CountLimiters() const;
    /// One generation step over every generator; true when at least one chip was made.
    bool Generate();

    /// The controller is its own family.
    std::type_index GetContentBaseType() const override { return typeid(ChipGeneratorController); }

private:
    // The board stamp and the generator count of the last step in which no generator could work;
    // stamp 0 when one could.
    std::uint64_t idleStamp = 0;
    std::size_t idleGenerators = 0;
    std::vector<std::weak_ptr<ChipGenerator>> walkBuffer;
    bool walking = false;
};

} // namespace KMatchThree::Core
