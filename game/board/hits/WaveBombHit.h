#pragma once

#include "framework/core/values/Int2.h"
#include "game/board/hits/BombHitBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

class HitContext;

/// The wave hit: the pieces around the epicentre that can still be destroyed or count for goals,
/// struck ring by ring outwards with a pause between rings; empty slots are passed over.
class WaveBombHit : public BombHitBase {
public:
    /// Strike at any distance instead of up to distance.
    bool allSlotHit = false;
    /// The largest distance from the epicentre's centre.
    std::int32_t distance = 1;
    /// How distances are measured, for the range and for the rings.
    Korvane::Utilities::int2::DistanceType distanceType = Korvane::Utilities::int2::DistanceType::Eight;
    /// The push given at every struck slot.
    std::shared_ptr<ExplosionParameters> explosion;
    /// Seconds between two rings.
    float hitSpeed = 0.05f;
    /// The slots still to strike.
    std::vector<std::shared_ptr<Slot>> hitGroup;
    /// The hit of the group, made by Prepare.
    std::shared_ptr<HitContext> hitContext;

    /// A wave of distance 1 through all eight neighbours, with an empty push record.
    WaveBombHit();

    /// Writes "allSlotHit", "distance", "distanceType", "explosion", "hitSpeed".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; missing keys keep their values.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Builds the group, fixed from here on, and its hit context.
    void Prepare();
    /// Strikes the group ring by ring; takes no pool ticket of its own, as its owner holds one.
    Korvane::Enumerator Logic() override;
};

} // namespace KMatchThree::Core
