#pragma once

#include "engine/math/Vector.h"
#include "framework/core/values/KRandom.h"

#include <memory>

namespace KMatchThree::Core {

class Slot;
class SlotContent;
class SlotRating;

/// One flight's choice of target: the best free slot of the level's rating, drawn with the
/// flier's generator and marked busy, and the content followed on it; a flight whose content is
/// gone chooses again.
class JumpTarget {
public:
    /// The choice for a flier with its generator, from the rating.
    JumpTarget(std::shared_ptr<SlotRating> rating, std::shared_ptr<Korvane::Utilities::KRandom> random);

    /// Refreshes the rating, frees the former target and draws a new one among the best free slots;
    /// none when there is no free slot.
    void Choose();
    /// Marks the target free.
    void Release();
    /// Where the flight aims now: the followed content while it lives and is not being destroyed,
    /// else the content of a new choice, or (0, 0) when no content was ever followed.
    Engine::Vector2 Aim();

    /// The chosen slot; none before a choice or when no free slot was left.
    std::shared_ptr<Slot> target;
    /// Whether the jump is at its target (its flight is over, or it had none).
    bool landed = false;

private:
    std::shared_ptr<SlotRating> rating;
    std::shared_ptr<Korvane::Utilities::KRandom> random;
    std::weak_ptr<SlotContent> followed;
    Engine::Vector2 lastPosition;
    bool followedAny = false;
};

} // namespace KMatchThree::Core
