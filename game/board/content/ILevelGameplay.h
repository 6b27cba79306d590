#pragma once

#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <string>

namespace KMatchThree::Core {

/// How coordinates and slots treat falling chips: Obstacle stops them, Hole lets them pass over,
/// Top receives them.
enum class BlockingType : std::int32_t { Obstacle = 0, Hole = 1, Top = 2 };

/// What board content asks of its field's play mode. The play mode lives in the gameplay library,
/// above the board, and implements this; content finds it in its live context.
class ILevelGameplay {
public:
    virtual ~ILevelGameplay() = default;
    /// Whether the turn pipeline is running (content made then plays its "Awake" clip).
    virtual bool IsPlaying() const = 0;
    /// The asset name of the score popup; empty for none.
    virtual std::string scoreEffect() const = 0;
    /// The match counter: a piece born at this count is not hit by the match's own hits.
    virtual std::int32_t matchDate() const { return 0; }
    /// Adds points to the run's score.
    virtual void AddScore(std::int32_t) {}
    /// How coordinates without a slot, and without a blocking type of their own, treat falling chips.
    virtual BlockingType nullSlotBlockingType() const { return BlockingType::Obstacle; }
    /// Takes the field's blocking type of coordinates without a slot; the field sets it before adding the mode.
    virtual void nullSlotBlockingType(BlockingType) {}
    /// Starts the turn pipeline; the field's start calls it, and a second call does nothing.
    virtual void Start() {}
    /// A routine that ends once the pipeline's current task is the matching task.
    virtual Korvane::Enumerator WaitForMatchingTask() { co_return; }
    /// The field's build hands the play mode the design's blocking type of empty coordinates.
    virtual void SetNullSlotBlockingType(BlockingType type) { nullSlotBlockingType(type); }
    /// The asset name of the effect that outlines highlighted slots; empty for none.
    virtual std::string slotHighlighter() const { return {}; }
};

} // namespace KMatchThree::Core
