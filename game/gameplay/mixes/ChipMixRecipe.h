#pragma once

#include "framework/core/values/Pair.h"
#include "framework/serialization/text/ISerializable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KMatchThree::Core {

/// A play mode's recipe: two chip IDs, in either order, and the mix prototype they make.
class ChipMixRecipe final : public Korvane::Serialization::ISerializable {
public:
    /// The content ID of one chip.
    std::string firstChip;
    /// The content ID of the other chip.
    std::string secondChip;
    /// The content ID of the mix prototype in the "LevelContent" catalogue.
    std::string mix;

    /// The two chip IDs, in no order.
    Korvane::Utilities::Pair<std::string> pair() const { return {firstChip, secondChip}; }
    /// Whether the unordered pair of IDs is this recipe's pair.
    bool Equals(std::string_view a, std::string_view b) const {
        return (a == firstChip && b == secondChip) || (a == secondChip && b == firstChip);
    }
    /// Recipes of the same pair are equal, whatever their order and mix.
    bool operator==(const ChipMixRecipe& other) const { return pair() == other.pair(); }
    /// The pair's hash.
    std::size_t GetHashCode() const { return pair().GetHashCode(); }

    /// The first recipe of the list that pairs the two IDs; none when there is none.
    static std::shared_ptr<ChipMixRecipe> Find(const std::vector<std::shared_ptr<ChipMixRecipe>>& recipes,
                                               std::string_view a, std::string_view b);

    /// Writes "first", "second", "mix".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
