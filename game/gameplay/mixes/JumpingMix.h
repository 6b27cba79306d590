#pragma once

#include "engine/math/Vector.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/gameplay/jumping/SlotRating.h"
#include "game/gameplay/mixes/ChipMix.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class ExplosionParameters;
class JumpTarget;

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
    // The flights of one mix: their choices, which have arrived and the first not yet struck.
    struct Volley {
        std::vector<std::shared_ptr<JumpTarget>> aims;
        std::vector<bool> arrived;
        std::size_t next = 0;
        std::weak_ptr<KMatchThree::Field> board;
        std::weak_ptr<Korvane::ContentManager::LiveContext> context;
        Engine::Vector2 origin;
        std::shared_ptr<ExplosionParameters> explosion;
    };
    static void StrikeArrived(Volley& volley);
    Korvane::Enumerator Jump(std::shared_ptr<Volley> volley, std::size_t index);
};

} // namespace KMatchThree::Core
