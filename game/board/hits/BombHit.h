#pragma once

#include "framework/core/values/Int2.h"
#include "game/board/hits/BombHitBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

class HitContext;

/// The radius hit: every slot within a grid distance of the epicentre's centre, struck at once.
class BombHit : public BombHitBase {
public:
    /// The largest distance from the epicentre's centre that the hit reaches.
    std::int32_t distance = 1;
    /// How the distance is measured.
    Korvane::Utilities::int2::DistanceType distanceType = Korvane::Utilities::int2::DistanceType::Eight;
    /// The push given around the epicentre.
    std::shared_ptr<ExplosionParameters> explosion;
    /// The slots to strike, made by Prepare.
    std::vector<std::shared_ptr<Slot>> hitGroup;
    /// The hit of the group, made by Prepare.
    std::shared_ptr<HitContext> hitContext;
    /// The points the strikes returned; the owner adds them to the score.
    std::int32_t scorePoints = 0;

    /// A hit of distance 1 through all eight neighbours, with an empty push record.
    BombHit();

    /// Writes "distance", "distanceType", "explosion".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; missing keys keep their values.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new hit what Deserialize gives it from the source's text, without the text.
    bool CopyFieldsFrom(const BombHit& from);
    /// Builds the group: the visible slots within range in registry order, a once-hit piece through
    /// its first slot only, then the epicentre's slots; and the hit context of the group.
    void Prepare();
    /// Pushes, highlights and strikes the whole group in its first step, adding up the points.
    Korvane::Enumerator Logic() override;
};

} // namespace KMatchThree::Core
