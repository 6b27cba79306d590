#pragma once

#include "game/board/powerups/BombChipBase.h"
#include "game/gameplay/jumping/JumpTarget.h"
#include "game/gameplay/jumping/SlotRating.h"
#include "game/gameplay/mixes/IMixableChip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace KMatchThree::Core {

class ExplosionParameters;

/// A power-up that flies to the most valuable slot of the board when it explodes and strikes it;
/// leading a mix, it carries a copy of the other power-up there and fires it.
class JumpingBomb : public BombChipBase, public IMixableChip {
public:
    /// The level's rating entity of slots.
    using SlotRating = KMatchThree::Core::SlotRating;

    /// The accuracy of the flight record.
    static constexpr float flightAccuracy = 0.7f;

    JumpingBomb();

    /// The bounce at the bomb when it takes off.
    std::shared_ptr<ExplosionParameters> startExplosion;
    /// The bounce at the bomb's own position when the flight is over.
    std::shared_ptr<ExplosionParameters> endExplosion;
    /// Asset name of the flying effect.
    std::string jumpingEffectName;
    /// The level's rating entity, found or made at the jump.
    std::shared_ptr<SlotRating> rating;
    /// Of two mixable chips the lower value leads the mix.
    std::int32_t mixPriority = 0;
    /// In a mix, the copy of the other power-up that the bomb carries.
    std::shared_ptr<BombChipBase> mixedChip;

    /// The chosen target slot; none before the jump, or when there was nothing to aim at.
    std::shared_ptr<Slot> target() const { return choice ? choice->target : nullptr; }

    /// Waits a little, jumps, waits for the jumps chosen with it to land, bounces where it took off and
    /// strikes the target.
    Korvane::Enumerator Exploding() override;
    /// Chooses a target, joins the landing order and flies there; no flight where the simulation allows
    /// no animations.
    Korvane::Enumerator Jump();
    /// Waits at the target until every jump of the landing order has landed and this one comes first:
    /// jumps strike in the order they chose in both simulations, not in the order flights arrive.
    Korvane::Enumerator Land();

    std::int32_t MixPriority() const override { return mixPriority; }
    void MixPriority(std::int32_t value) override { mixPriority = value; }
    /// Takes the mix colour, copies the other chip when it is a power-up, and hides and kills it.
    void PrepareMixWith(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) override;
    /// Jumps, strikes the target's chip and fires the copy there.
    Korvane::Enumerator MixLogic() override;

    /// The power-up keys, then "jumpingEffectName", "startExplosion", "endExplosion", "MixPriority".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// The power-up's copy, then the jump's keys and copies of both explosions.
    bool CopyFieldsFrom(const JumpingBomb& from);

private:
    void Remember();
    // Leaves the landing order and frees the target, once the routine that jumped ends.
    void EndJump();

    std::shared_ptr<JumpTarget> choice;
    // The bomb's board and context, kept from before a mix hides and kills it.
    std::weak_ptr<KMatchThree::Field> home;
    std::weak_ptr<Korvane::ContentManager::LiveContext> homeContext;
};

/// A jumping bomb with a colour of its own.
class JumpingColoredBomb final : public JumpingBomb, public IColored {};

} // namespace KMatchThree::Core
