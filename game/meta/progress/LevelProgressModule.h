#pragma once

#include "framework/serialization/stores/GameData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Meta {

/// The save module of the levels the player has finished and their best stars; the current level is the highest
/// recorded level + 1.
class LevelProgressModule final : public Korvane::Serialization::GameData::Module {
public:
    /// One finished level: a record means the level counts as completed, even with 0 stars.
    class Level final : public Korvane::Serialization::ISerializable {
    public:
        /// The level's order in the level series, 1 for the first level.
        std::int32_t levelNumber = 0;
        /// The stars recorded for the level.
        std::int32_t starCount = 0;

        void Serialize(Korvane::Serialization::Writer& writer) const override;
        void Deserialize(const Korvane::Serialization::Reader& reader) override;
    };

    /// The records, in the order they were first added; at most one per level number.
    std::vector<std::shared_ptr<Level>> levels;

    /// The highest level number among the records; 0 without records.
    std::int32_t GetLastLevel() const;
    /// Whether the level of that order has a record.
    bool IsCompletedLevel(std::int32_t order) const;
    /// The record of that level; none without one.
    std::shared_ptr<Level> GetLevel(std::int32_t order) const;
    /// The stars recorded for the level; 0 without a record.
    std::int32_t GetBestStar(std::int32_t order) const;
    /// Records the stars of a level, replacing the old count even when lower; a new record goes to the end.
    void SetBestStar(std::int32_t order, std::int32_t starCount);
    /// Records a won level when it was not completed before (0 stars too, so the next level opens) or its stars rise,
    /// and marks the module changed; reports whether it recorded, so the caller can send the player data.
    bool RecordWin(std::int32_t order, std::int32_t starCount);

    void Serialize(Korvane::Serialization::Writer& writer) const override;
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Meta
