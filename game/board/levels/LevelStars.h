#pragma once

#include "framework/serialization/text/ISerializable.h"

#include <cstdint>

namespace KMatchThree::Core {

/// The score thresholds of a level's three stars.
class LevelStars final : public Korvane::Serialization::ISerializable {
public:
    std::int32_t First = 50;
    std::int32_t Second = 100;
    std::int32_t Third = 200;

    /// The threshold of star 1, 2 or 3; 0 for any other number.
    std::int32_t GetValue(std::int32_t star) const;
    /// The stars a score earns: 0 to 3.
    std::int32_t GetCount(std::int32_t score) const;

    /// Writes "1", "2", "3".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "1", "2", "3"; a missing key keeps the value.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
