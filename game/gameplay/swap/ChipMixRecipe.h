#pragma once

#include "framework/serialization/text/ISerializable.h"

#include <string>
#include <string_view>

namespace KMatchThree::Core {

// TODO(issue-26): the chip mixes own this record; it moves to their folder with the mix itself.
/// A play mode's recipe: two chip IDs, in either order, and the mix prototype they make.
class ChipMixRecipe final : public Korvane::Serialization::ISerializable {
public:
    /// The content ID of one chip.
    std::string first;
    /// The content ID of the other chip.
    std::string second;
    /// The content ID of the mix prototype.
    std::string mix;

    /// Whether the unordered pair of IDs is this recipe's pair.
    bool Pairs(std::string_view a, std::string_view b) const {
        return (a == first && b == second) || (a == second && b == first);
    }

    /// Writes "first", "second", "mix".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
