#pragma once

#include "framework/serialization/text/ISerializable.h"

#include <array>
#include <cstdint>
#include <string>

namespace KMatchThree::Core {

/// The kind of a piece's colour.
enum class ItemColor : std::int32_t {
    None = -1,       ///< what has no colour
    KnownRandom = 0, ///< a colour still to be drawn
    Known = 1,       ///< a colour with its colour ID
    Universal = 2,   ///< matches every colour
};

/// The colour of a piece: a kind and, for a known colour, a colour ID. Level files speak of level
/// colour IDs, the board of palette colour IDs.
class ItemColorInfo final : public Korvane::Serialization::ISerializable {
public:
    /// The ten level colour IDs, 0 to 9.
    static constexpr std::array<std::int32_t, 10> IDs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    /// A colour still to be drawn (KnownRandom, ID 0).
    static const ItemColorInfo Unknown;
    /// No colour (None, ID 0).
    static const ItemColorInfo None;
    /// The colour that matches every colour (Universal, ID 0).
    static const ItemColorInfo Universal;

    /// KnownRandom with ID 0, the same as Unknown.
    ItemColorInfo() = default;
    /// A colour of the kind with the ID.
    ItemColorInfo(ItemColor type, std::int32_t id) : type(type), ID(id) {}

    /// The known colour of that ID.
    static ItemColorInfo ByID(std::int32_t id) { return {ItemColor::Known, id}; }

    /// True for Known and Universal.
    bool IsMatchableColor() const { return type == ItemColor::Known || type == ItemColor::Universal; }
    /// True for KnownRandom and Known.
    bool IsKnown() const { return type == ItemColor::KnownRandom || type == ItemColor::Known; }
    /// True when this colour is Universal, or Known with that ID.
    bool IsMatchWith(std::int32_t id) const {
        return type == ItemColor::Universal || (type == ItemColor::Known && ID == id);
    }
    /// True when both colours are matchable and either is Universal or their IDs are equal.
    bool IsMatchWith(const ItemColorInfo& other) const {
        if (!IsMatchableColor() || !other.IsMatchableColor()) return false;
        return type == ItemColor::Universal || other.type == ItemColor::Universal || ID == other.ID;
    }

    /// The same kind and, for Known, the same ID; the IDs of other kinds are ignored.
    bool operator==(const ItemColorInfo& other) const;

    /// "Known_3" for a known colour, otherwise the kind's name ("KnownRandom", "None", "Universal").
    std::string ToString() const;

    /// Writes "t" and, only for Known, "ID".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "t" and, only when it gives Known, "ID"; otherwise the ID becomes 0.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

    /// The kind.
    ItemColor type = ItemColor::KnownRandom;
    /// The colour ID, meaningful only for Known.
    std::int32_t ID = 0;
};

/// The name of a colour kind.
std::string ToString(ItemColor type);

} // namespace KMatchThree::Core
