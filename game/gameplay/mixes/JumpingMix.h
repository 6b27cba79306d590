#pragma once

#include "game/board/colors/ItemColorInfo.h"
#include "game/gameplay/jumping/SlotRating.h"
#include "game/gameplay/mixes/ChipMix.h"

#include <cstdint>
#include <memory>
#include <string>

namespace KMatchThree::Core {

class ExplosionParameters;

/// A mix that sends count + 1 flights side by side to the best slots of the board, each to its own
/// target, and strikes each target when its flight arrives.
class JumpingMix final : public ChipMix {
public:
    /// The accuracy of each flight record.
    static constexpr float flightAccuracy = 0.7f;

    JumpingMix();

    /// The flights' colour: the second chip's, else the centre chip's, else a random level colour.
    ItemColorInfo jumpColorInfo = ItemColorInfo::None;
    /// One less than the number of flights.
    std::int32_t count = 3;
    /// Asset name of each flight's effect.
    std::string nodeEffectName;
    /// The bounce at the mix as each flight leaves.
    std::shared_ptr<ExplosionParameters> startExplosion;
    /// The bounce at the mix as each flight arrives.
    std::shared_ptr<ExplosionParameters> endExplosion;
    /// The level's rating entity of slots.
    std::shared_ptr<SlotRating> rating;

    /// Takes the flights' colour, hides and kills both chips and refreshes the rating.
    void Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) override;
    /// Runs the flights side by side and waits for every one.
    Korvane::Enumerator Logic() override;
    /// The mix keys, then "nodeEffectName", "count", "startExplosion", "endExplosion".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

private:
    Korvane::Enumerator Jump();
};

} // namespace KMatchThree::Core
