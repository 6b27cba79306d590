#pragma once

#include "game/board/blocks/Block.h"
#include "game/board/powerups/ExplosionParameters.h"

namespace KMatchThree::Core {

// TODO(issue-27): the field's spreading-blocker reaction implements this; until it does, a blocker
// still finds or makes the reaction by its class name and only the hit flag goes unset.
/// What a spreading blocker needs of the field's spreading-blocker reaction, which lives in the
/// gameplay library above the board: the flag that keeps the reaction from spreading in this turn.
class ISpreadBlockerReaction {
public:
    virtual ~ISpreadBlockerReaction() = default;
    /// A blocker started being destroyed since the last wait for a move began.
    virtual void MarkHit() = 0;
};

/// A blocker that grows into a neighbouring chip between turns, unless one of its kind was broken in
/// the turn; a match beside it or a hit on its slot breaks it at once.
class SpreadBlocker : public Block, public INearHitDestroyable, public virtual IDestroyable, public ILineBreaker {
public:
    /// The class name of the reaction that spreads the blockers.
    static constexpr const char* reactionType = "KMatchThree.Core.SpreadBlockerReaction";

    /// The field's spreading-blocker reaction, found or made when the blocker enters the space.
    std::shared_ptr<LevelContent> reaction;
    /// The push the reaction gives the chips around a slot it spreads into (key "eating").
    std::shared_ptr<ExplosionParameters> eating = std::make_shared<ExplosionParameters>();

    /// Tells the reaction it was hit, leaves its slot, then plays "Destroying".
    Korvane::Enumerator Destroying() override;
    /// The block entry, then takes the field's reaction.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The block keys, then "eating".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
