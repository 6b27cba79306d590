#pragma once

#include "game/gameplay/boosters/LevelBooster.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class ExplosionParameters;
class Slot;

/// The pre-level booster that turns random plain chips into power-ups before the first move: one per
/// listed ID, or one of a random ID.
class BombsBooster : public LevelBooster {
public:
    BombsBooster();

    /// Places one power-up of a random listed ID instead of one per ID.
    bool makeRandomOne = false;
    /// IDs of power-up chip prototypes of the "LevelContent" catalogue.
    std::vector<std::string> bombIDs;
    /// The push given to the chips around each placed power-up.
    std::shared_ptr<ExplosionParameters> spawnExplosion;

    /// Borrows the board, places the power-ups, spends the booster and queues a matching.
    Korvane::Enumerator Logic() override;
    /// The pre-level keys, then "makeRandomOne", "bombs", "explosion".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

private:
    void PlaceBomb(Field& board, const std::string& bombID, std::vector<std::shared_ptr<Slot>>& targets,
                   const std::shared_ptr<Korvane::Utilities::KRandom>& generator) const;
};

} // namespace KMatchThree::Core
