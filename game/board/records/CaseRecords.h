#pragma once

#include "framework/core/values/Int2.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

class ContentInfo;

/// One weighted random case of an extended chip generator ("ExtendedChipGenerator+ECGCase").
class ExtendedChipGeneratorCase : public Korvane::Serialization::ISerializable {
public:
    /// The piece the case makes; none by default.
    std::shared_ptr<ContentInfo> info;
    float weight = 1;
    /// Run-time state, never stored: whether the case may be drawn.
    bool enabled = true;
    /// Writes "info", then "weight".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads both; missing keys keep their values.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// One weighted case of the random-content generator ("RanbomChipGenerator+ECGCase").
class RanbomChipGeneratorCase final : public ExtendedChipGeneratorCase {};

/// One counted case of an extended chip generator ("ExtendedChipGenerator+IndexECGCase").
class ExtendedChipGeneratorIndexCase final : public Korvane::Serialization::ISerializable {
public:
    /// The piece the case makes; none by default.
    std::shared_ptr<ContentInfo> info;
    std::int32_t count = 1;
    /// Writes "info", then "count".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads both; missing keys keep their values.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// One chip of the chip count limiter ("ChipCountLimiter+CCLCase").
class ChipCountLimiterCase final : public Korvane::Serialization::ISerializable {
public:
    std::optional<std::string> chipID;
    std::int32_t count = 0;
    std::int32_t active = 0;
    std::int32_t max = 0;
    std::int32_t min = 0;
    /// Run-time state, never stored: chips made in all, chips on the board, chips made per generator
    /// coordinate (in the order the generators first made one).
    std::int32_t totalCount = 0;
    std::int32_t inBoardCount = 0;
    std::vector<std::pair<Korvane::Utilities::int2, std::int32_t>> genCount;
    /// Writes "chipID", "count", "active", "max", "min".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them; missing keys keep their values.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
