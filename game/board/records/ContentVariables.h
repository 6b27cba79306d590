#pragma once

#include "framework/core/values/Int2.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/colors/ItemScrollInfo.h"
#include "game/board/records/ContentInfoVariable.h"

#include <cstdint>
#include <optional>
#include <string>

namespace KMatchThree::Core {

/// A variable that holds board coordinates; editing a field design moves or drops them.
class IFieldSensitiveVariable {
public:
    virtual ~IFieldSensitiveVariable() = default;
    /// The slot at the old coordinate moved to the new one.
    virtual void MoveSlot(Korvane::Utilities::int2 from, Korvane::Utilities::int2 to) = 0;
    /// The slot at the coordinate was removed.
    virtual void RemoveSlot(Korvane::Utilities::int2 coordinate) = 0;
};

/// The colour of a coloured piece or of the colour goal: "info".
class ColoredVariable final : public ContentInfoVariable {
public:
    /// A colour still to be drawn.
    ItemColorInfo info = ItemColorInfo::Unknown;
    /// Writes "info" as a colour block.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "info"; without it the colour is still to be drawn.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// The layer count of a layered piece: "layers".
class LayeredVariable final : public ContentInfoVariable {
public:
    /// The layer count of a record that names none.
    static constexpr std::int32_t defaultLayers = 1000;
    std::int32_t layers = defaultLayers;
    /// Writes "layers".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "layers"; a missing key keeps the value.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// A limit or a number of moves: "count".
class CountVariable final : public ContentInfoVariable {
public:
    std::int32_t count = 1;
    /// Writes "count".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "count"; a missing key keeps the value.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// The content ID that is limited or collected: "id".
class ContentIDVariable final : public ContentInfoVariable {
public:
    std::optional<std::string> id;
    /// Writes "id" (an empty value for none).
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "id"; a missing key keeps the value.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// The size of a collection goal: all of them ("colall"), or a count ("colcount").
class CollectionSizeVariable final : public ContentInfoVariable {
public:
    bool colall = false;
    std::int32_t colcount = 10;
    /// Writes "colall", then "colcount" only when not all are collected.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "colall", then "colcount" only when it is false.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// A board coordinate (the teleport's target): "value".
class CoordinateVariable final : public ContentInfoVariable, public IFieldSensitiveVariable {
public:
    Korvane::Utilities::int2 value = Korvane::Utilities::int2::Null;
    /// Writes "value".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "value"; a missing key keeps the value.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Follows the slot when the value is the old coordinate.
    void MoveSlot(Korvane::Utilities::int2 from, Korvane::Utilities::int2 to) override;
    /// Becomes the null coordinate when the value is the removed one.
    void RemoveSlot(Korvane::Utilities::int2 coordinate) override;
};

/// The scroller's direction and count: "info".
class ScrolledVariable final : public ContentInfoVariable {
public:
    ItemScrollInfo info;
    /// Writes "info" as a scroll block.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "info"; without it no direction and count 0.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// Whether an extended generator uses its index cases ("index") and its random cases ("random").
class GeneratorIndexVariable final : public ContentInfoVariable {
public:
    bool index = false;
    bool random = false;
    /// Writes "index", then "random".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads both; missing keys keep their values.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

} // namespace KMatchThree::Core
