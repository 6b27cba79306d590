#pragma once

#include "game/board/powerups/BombChipBase.h"
#include "game/gameplay/nodebombs/NodeBombHit.h"

#include <memory>
#include <vector>

namespace KMatchThree::Core {

/// A power-up that strikes many scattered targets at once, each by a node effect flying to it.
class NodeBombBase : public BombChipBase {
public:
    /// The node hit; a default one for a new bomb.
    std::shared_ptr<NodeBombHit> hit = std::make_shared<NodeBombHit>();

    /// The extra records given to every node effect; none at this level.
    virtual DestroyingEffectCallbacks NodeEffectSetup() { return {}; }
    /// The contents to strike, collected now.
    virtual std::vector<std::shared_ptr<SlotContent>> GetNodeTargets() = 0;
    /// What happens at a target when its node effect arrives.
    virtual void OnReachedTheTarget(const std::shared_ptr<LevelContent>& effect, const std::shared_ptr<Slot>& target,
                                    const std::shared_ptr<HitContext>& context) = 0;

    /// Strikes the targets through the node hit after the "Acting" clip's start and a short pause.
    Korvane::Enumerator Exploding() override;
    /// The power-up keys, then "hit".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

    /// Whether a hit of this turn other than the piece's own is still landing on the board: a piece
    /// on the board is destroying. Colour and jumping bombs are left out, since a colour bomb may
    /// wait for the jumping bombs it made and both kinds wait for this themselves.
    static bool AnotherHitLands(const KMatchThree::Field& board, const SlotContent* self);

protected:
    /// The pause after the "Acting" clip starts, in seconds of space time.
    static constexpr float actingPause = 0.25f;
    /// Plays "Acting" without waiting, then waits the pause, whatever the simulation.
    Korvane::Enumerator Acting();
    /// The bomb's own reach action: OnReachedTheTarget.
    NodeBombHit::ReachAction OwnReach();
    /// Prepares the hit with the contents (without the bomb), the reach action, the bomb's node
    /// effect setup and its generator.
    void PrepareHit(std::vector<std::shared_ptr<SlotContent>> contents, NodeBombHit::ReachAction reach);
    /// Prepares the hit and runs it.
    Korvane::Enumerator Strike(std::vector<std::shared_ptr<SlotContent>> contents, NodeBombHit::ReachAction reach);
    /// The contents without the bomb itself.
    std::vector<std::shared_ptr<SlotContent>> WithoutSelf(std::vector<std::shared_ptr<SlotContent>> contents) const;
};

} // namespace KMatchThree::Core
