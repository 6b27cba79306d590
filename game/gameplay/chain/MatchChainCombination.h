#pragma once

#include "framework/core/values/Int2.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class Slot;

/// One power-up rule of the chain mode: a path of enough slots covering enough rows and columns
/// leaves this power-up on its first plain chip.
class MatchChainCombination final : public Korvane::Serialization::ISerializable {
public:
    /// The content ID of the power-up chip prototype.
    std::string bomb;
    /// The least number of slots in the path.
    std::int32_t count = 4;
    /// The least number of rows the path covers.
    std::int32_t verticalCount = 1;
    /// The least number of columns the path covers.
    std::int32_t horizontalCount = 1;

    /// Whether the rule asks for more rows than columns.
    bool vertical() const { return verticalCount > horizontalCount; }
    /// The test over the slots' coordinates.
    bool IsSuitable(const std::vector<std::shared_ptr<Slot>>& slots) const;
    /// The test over these coordinates: rows and columns covered, so a path in one row covers one
    /// row; a taller rule needs at least as many rows as columns, a wider one fewer rows than columns.
    bool IsSuitable(const std::vector<Korvane::Utilities::int2>& coordinates) const;

    /// Writes "bomb", "count", "vertical", "horizontal".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
