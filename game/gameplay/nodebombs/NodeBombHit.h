#pragma once

#include "framework/core/values/KRandom.h"
#include "game/board/hits/BombHitBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class ExplosionParameters;
class HitContext;
class LevelContent;
class Slot;
class SlotContent;

/// The hit of a node bomb: one small effect flies from the epicentre to each target, and the target
/// is struck when its effect arrives. Its hits count as hits of a rainbow.
class NodeBombHit final : public BombHitBase {
public:
    /// What happens at a target: the node effect (none without one), the target slot, the hit.
    using ReachAction = std::function<void(const std::shared_ptr<LevelContent>&, const std::shared_ptr<Slot>&,
                                           const std::shared_ptr<HitContext>&)>;
    /// The extra records of each node effect, asked anew for every one.
    using EffectSetup = std::function<DestroyingEffectCallbacks()>;

    /// The sound played as each node effect leaves.
    static constexpr const char* sound = "Rainbow_sfx";

    NodeBombHit();

    /// The bounce at each target when its effect arrives.
    std::shared_ptr<ExplosionParameters> explosion;
    /// Asset name of the node effect.
    std::string nodeEffect;
    /// Given by the owner.
    ReachAction onReachTarget;
    /// Given by the owner.
    EffectSetup nodeEffectSetup;
    /// The target slots in firing order.
    std::vector<std::shared_ptr<Slot>> targets;
    /// The owner's generator.
    std::shared_ptr<Korvane::Utilities::KRandom> random;
    /// The epicentre's slots, then the targets.
    std::vector<std::shared_ptr<Slot>> hitGroup;
    /// Made by Prepare; reason Rainbow.
    std::shared_ptr<HitContext> hitContext;

    /// After Initialize: keeps the action, the setup and the generator, shuffles the targets' slots
    /// and makes the hit context.
    void Prepare(const std::vector<std::shared_ptr<SlotContent>>& contents, ReachAction reach, EffectSetup setup,
                 std::shared_ptr<Korvane::Utilities::KRandom> generator);
    /// Fires the node effects one frame apart and waits for every one; without effects every target
    /// is struck within the step.
    Korvane::Enumerator Logic() override;
    /// Writes "explosion", "nodeEffect".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

private:
    // The flights of one Logic: which have arrived, and the first target not yet struck.
    struct Arrivals {
        std::vector<std::weak_ptr<LevelContent>> effects;
        std::vector<bool> arrived;
        std::size_t next = 0;
    };
    void StrikeArrived(Arrivals& arrivals, const std::vector<std::shared_ptr<Slot>>& order) const;
    void Reach(const std::shared_ptr<LevelContent>& effect, const std::shared_ptr<Slot>& target) const;
};

} // namespace KMatchThree::Core
