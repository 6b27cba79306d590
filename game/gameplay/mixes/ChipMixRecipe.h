#pragma once

#include "framework/core/values/Pair.h"
#include "framework/serialization/text/ISerializable.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KMatchThree::Core {

/// A play mode's recipe: two chip IDs, in either order, and the mix prototype they make.
class ChipMixRecipe final : public Korvane::Serialization::ISerializable {
public:
    ChipMixRecipe() = default;
    // A copy takes the source's stamp with its IDs; a move copies, so that no source is left with
    // the stamp and other IDs.
    ChipMixRecipe(const ChipMixRecipe&) = default;
    ChipMixRecipe& operator=(const ChipMixRecipe&) = default;
    ~ChipMixRecipe() override = default;

    /// The content ID of one chip.
    const std::string& firstChip() const { return first; }
    /// Changes the content ID of one chip.
    void SetFirstChip(std::string id) {
        first = std::move(id);
        stamp = NextStamp();
    }
    /// The content ID of the other chip.
    const std::string& secondChip() const { return second; }
    /// Changes the content ID of the other chip.
    void SetSecondChip(std::string id) {
        second = std::move(id);
        stamp = NextStamp();
    }
    /// A stamp that stands for the two chip IDs: a recipe takes a new one whenever they change, and one
    /// is never given twice, so recipes with the same stamp have the same IDs.
    std::uint64_t ChipsStamp() const { return stamp; }
    /// The content ID of the mix prototype in the "LevelContent" catalogue.
    std::string mix;

    /// The two chip IDs, in no order.
    Korvane::Utilities::Pair<std::string> pair() const { return {first, second}; }
    /// Whether the unordered pair of IDs is this recipe's pair.
    bool Equals(std::string_view a, std::string_view b) const {
        return (a == first && b == second) || (a == second && b == first);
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

private:
    static std::uint64_t NextStamp() { return lastStamp.fetch_add(1, std::memory_order_relaxed) + 1; }

    std::string first;
    std::string second;
    std::uint64_t stamp = NextStamp();
    static inline std::atomic<std::uint64_t> lastStamp = 0;
};

} // namespace KMatchThree::Core
