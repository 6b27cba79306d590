#pragma once

#include "framework/core/values/Int2.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class SlotContent;

/// One power-up rule of the tap mode: a group of enough contents that spreads far enough leaves
/// this power-up on the tapped slot.
class MatchClickCombination final : public Korvane::Serialization::ISerializable {
public:
    /// The content ID of the power-up chip prototype.
    std::string bomb;
    /// The least number of contents in the group.
    std::int32_t count = 4;
    /// The least vertical extent (greatest y minus least y).
    std::int32_t vertCount = 1;
    /// The least horizontal extent (greatest x minus least x).
    std::int32_t horizCount = 1;

    /// The test over the centres of the contents' slot modules.
    bool IsSuitable(const std::vector<std::shared_ptr<SlotContent>>& contents) const;
    /// The test over these centres. A wider-than-tall rule needs a group that spreads further
    /// horizontally than vertically; a taller-than-wide one, a group at least as tall as it is wide.
    bool IsSuitable(const std::vector<Korvane::Utilities::int2>& centres) const;

    /// Writes "bomb", "count", "vertCount", "horizCount".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
