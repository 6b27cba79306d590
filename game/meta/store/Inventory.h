#pragma once

#include "framework/serialization/stores/GameData.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Korvane::Store {

/// The save module of the items the player holds ("Coin", the boosters), counted by item id.
class Inventory final : public Serialization::GameData::Module {
public:
    /// Item id → count; an absent id counts as 0 and no count goes below 0.
    std::map<std::string, std::int32_t, std::less<>> counts;

    /// The count held; 0 when absent.
    std::int32_t GetItemCount(std::string_view itemId) const;
    /// Adds a positive count, stopping at the integer's limit; a count of 0 or less does nothing.
    void EarnItems(std::string_view itemId, std::int32_t count);
    /// Takes a positive count away, leaving at least 0; a count of 0 or less does nothing.
    void SpendItems(std::string_view itemId, std::int32_t count);

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Store
