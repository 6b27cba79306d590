#pragma once

#include "engine/math/Vector.h"
#include "framework/core/routines/Enumerator.h"
#include "game/board/colors/ItemScrollInfo.h"

#include <cstdint>
#include <memory>
#include <string>

// The capabilities a piece declares by deriving from them; the hit pipeline, the slots and the bombs
// test for them. Destroyable capabilities share one virtual IDestroyable, so a layered near-hit piece
// has one score reward.
namespace KMatchThree::Core {

class BigShape;

/// A piece that hits can destroy.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    /// The kind's own destruction animation.
    virtual Korvane::Enumerator Destroying() = 0;
    /// The points a destruction earns (prototype key "scoreReward").
    std::int32_t scoreReward = 0;
};

/// A piece with hit points: each hit removes one layer, the last one destroys it.
class ILayered : public virtual IDestroyable {
public:
    /// Told of the remaining layers after a hit that did not destroy the piece.
    virtual void OnChangeLayer(std::int32_t) {}
    /// The layers a fresh piece has (prototype key "layersCount").
    std::int32_t layersCount = 1;
    /// The layers left (prototype key "layer").
    std::int32_t layer = 1;
    /// The points of a hit that removes a layer.
    std::int32_t layerScoreReward = 0;
    /// The effect of a lost layer; a variant named with "_" and the layers left wins when it exists.
    std::string layerDownEffect;
};

/// A piece that counts hits down before it is destroyed.
class IScrolled {
public:
    virtual ~IScrolled() = default;
    /// Told of the remaining count after a hit.
    virtual void OnChangeCount(std::int32_t) {}
    /// The direction and look of the count.
    ItemScrollInfo scrollInfo;
    /// Hits left.
    std::int32_t scrollCount = 0;
    /// The points of a hit that leaves a count.
    std::int32_t countScoreReward = 0;
};

/// A piece that has a colour (its colorInfo).
class IColored {
public:
    virtual ~IColored() = default;
};

/// A piece that may stop line explosions.
class ILineBreaker {
public:
    virtual ~ILineBreaker() = default;
};

/// A piece every hit of which counts for goals.
class IHitUpdateGoal {
public:
    virtual ~IHitUpdateGoal() = default;
    /// Whether a goal still counts the hits.
    virtual bool isActive() const { return true; }
    /// Told of a hit that counts.
    virtual void OnMakeGoal() {}
    /// The points of a hit that counts.
    std::int32_t hitScoreReward = 0;
    /// The effect of a hit that counts.
    std::string hitEffect;
    /// The effect of the goal's collection.
    std::string makeGoalEffect;
};

/// A destroyable piece that a match in an orthogonally neighbouring slot hits.
class INearHitDestroyable : public virtual IDestroyable {};

/// A near-hit piece that only a match of its own colour hits.
class INearColorHitDestroyable {
public:
    virtual ~INearColorHitDestroyable() = default;
};

/// A piece told of matches next to it without being destroyable.
class INearHit {
public:
    virtual ~INearHit() = default;
};

/// A piece that covers several slots.
class IBigSlotContent {
public:
    virtual ~IBigSlotContent() = default;
    /// The slots it covers, as offsets from its centre slot.
    virtual std::shared_ptr<BigShape> GetBigShape() const = 0;
};

/// A piece covering several slots that one bomb's hit group takes only once, however many of its
/// slots lie in the blast.
class IHitOnceByBomb {
public:
    virtual ~IHitOnceByBomb() = default;
};

/// A modifier that takes its slot's hits alone while it has layers.
class IHitAlone {
public:
    virtual ~IHitAlone() = default;
};

/// A see-through top layer: it takes the hits alone over everything under it.
class IThroughableTopLayered {
public:
    virtual ~IThroughableTopLayered() = default;
};

/// A piece that changes its slot's rectangle.
class ISlotRectModifier {
public:
    virtual ~ISlotRectModifier() = default;
    /// The rectangle with the piece's change.
    virtual Engine::Rect ModifySlotRect(Engine::Rect rect) const = 0;
};

} // namespace KMatchThree::Core
