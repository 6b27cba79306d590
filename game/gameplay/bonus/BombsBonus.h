#pragma once

#include "game/gameplay/bonus/CompleteBonus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class ExplosionParameters;
class LevelGameplay;
class Slots;
class SlotContent;

/// The bonus that turns the moves left into power-ups: each move becomes a power-up on a random
/// plain chip and adds bonus score, then every power-up made by matches or scripts is set off, one
/// after another, until none is left.
class BombsBonus : public CompleteBonus {
public:
    /// The emit types whose power-ups the bonus sets off: every one but Generated.
    static constexpr std::int32_t hitBombMask = ~static_cast<std::int32_t>(2);

    BombsBonus();

    /// Stored with the record; the number of power-ups comes from the moves left.
    std::int32_t count = 8;
    /// Score added for each move left.
    std::int32_t bonusScore = 0;
    /// IDs of the power-up chip prototypes that may be placed.
    std::vector<std::string> bombIDs;
    /// The push around each placed power-up.
    std::shared_ptr<ExplosionParameters> explosion;
    /// The power-up chip prototypes of bombIDs, in catalogue order; found on entering the field.
    std::vector<std::shared_ptr<SlotContent>> bombs;
    /// The field's slot registry.
    std::weak_ptr<Slots> slots;
    /// Set when the detonation found nothing left to set off.
    bool bFinish = false;

    /// Whether a power-up of this emit type is set off by the bonus.
    static bool Counts(std::int32_t emitType) { return (emitType & hitBombMask) != 0; }
    /// Done when finished, when it has no power-up to place, or when no move is left and no counted
    /// visible power-up is on the board.
    bool IsComplete() const override;
    /// One pass: every move left becomes a power-up (or score only, when skipped or out of chips),
    /// then the detonation starts.
    Korvane::Enumerator Logic() override;
    /// The field's play mode, or none.
    std::shared_ptr<LevelGameplay> Gameplay() const;
    /// Takes the slot registry and the power-up prototypes.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The bonus keys, then "count", "bonusScore", "bombs", "explosion".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

private:
    Korvane::Enumerator Detonation();
    std::vector<std::shared_ptr<SlotContent>> CountedPowerUps() const;
    void PlayBonusMoves() const;
    void CountMove() const;
    bool MayWait() const;
};

} // namespace KMatchThree::Core
