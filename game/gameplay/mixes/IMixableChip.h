#pragma once

#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <memory>

namespace KMatchThree::Core {

class Chip;

/// A power-up that leads a mix with its own behaviour; of two such chips the lower priority leads.
class IMixableChip {
public:
    virtual ~IMixableChip() = default;
    /// The lower value leads.
    virtual std::int32_t MixPriority() const = 0;
    /// Sets the priority.
    virtual void MixPriority(std::int32_t value) = 0;
    /// Takes the mix's two chips: the leading chip as centre, then the other.
    virtual void PrepareMixWith(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) = 0;
    /// The leading chip's part of the mix.
    virtual Korvane::Enumerator MixLogic() = 0;
};

} // namespace KMatchThree::Core
