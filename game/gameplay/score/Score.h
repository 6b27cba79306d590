#pragma once

#include "framework/core/entities/GameEntity.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace KMatchThree {
class LevelScriptEvents;
} // namespace KMatchThree

namespace KMatchThree::Core {

/// The points of one level run with its three star thresholds. Everything that scores adds to it;
/// it tells the run's event hub of every addition and of every star newly reached.
class Score : public Korvane::GameEntity, public Korvane::Serialization::ISerializable {
public:
    // TODO(issue-21): the level script's LevelStars takes the place of these thresholds.
    /// The three star thresholds.
    struct Stars {
        std::int32_t First = 50;
        std::int32_t Second = 100;
        std::int32_t Third = 200;
    };

    /// The points of the run; starts at 0 and only grows.
    std::int32_t value = 0;
    /// The star thresholds of the level script.
    Stars stars;
    /// The run's event hub, taken from the space context on entering.
    std::shared_ptr<LevelScriptEvents> events;

    /// Adds the points (0 or less is ignored), raises onAddScore with them, then onReachedTheStar once
    /// for every star this addition newly reached.
    void AddScore(std::int32_t points);
    /// 3, 2, 1 or 0: the highest threshold the value has reached.
    std::int32_t StarCount() const;
    /// Whether star 1, 2 or 3 is reached; false for any other number.
    bool StarIsReached(std::int32_t star) const;

    /// The entity's entry; then takes the run's event hub and raises onAddScore with 0.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The entity's keys, then "score".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; the value from "score".
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
