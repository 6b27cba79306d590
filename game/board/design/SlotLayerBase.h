#pragma once

#include "framework/core/extensions/Sequence.h"
#include "framework/core/values/Int2.h"
#include "framework/serialization/text/ISerializable.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class Level;
class SlotInfo;

/// A named subset of a field design's slots. The design marks one layer as default: its slots are
/// built when the board is made; the others serve the tutorial and the level script.
class SlotLayerBase : public Korvane::Serialization::ISerializable, public std::enable_shared_from_this<SlotLayerBase> {
public:
    /// The layer's name.
    std::string ID;
    /// Whether the board's slots are built from this layer.
    bool isDefault = false;

    /// Binds the layer to the design after it was read; nothing here.
    virtual void Initialize(const Level& level);
    /// Whether the layer holds that slot record.
    virtual bool Contains(const Level& level, const SlotInfo& record) const = 0;
    /// Whether the layer holds the coordinate.
    virtual bool Contains(const Level& level, Korvane::Utilities::int2 coordinate) const = 0;
    /// The design's slot records the layer holds, in the design's order, found as the sequence is
    /// walked; the sequence keeps the layer and the design alive.
    Korvane::Extensions::Sequence<std::shared_ptr<SlotInfo>> GetSlots(std::shared_ptr<const Level> level) const;

    /// Writes "ID", then "default" only for the default layer.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "ID" and "default"; a missing key keeps the value.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    /// Takes the source's ID and default mark, as reading its text does.
    void CopyBaseFieldsFrom(const SlotLayerBase& from);
};

/// A layer of chosen slot records, bound to the design's records.
class SlotLayer final : public SlotLayerBase {
public:
    /// The layer's slot records, once bound.
    std::vector<std::shared_ptr<SlotInfo>> slots;
    /// The coordinates read from the file, kept until the layer is bound.
    std::vector<Korvane::Utilities::int2> coordinates;

    /// Binds the layer: the design's records at the read coordinates, in the design's order.
    void Initialize(const Level& level) override;
    /// Whether slots holds that very record.
    bool Contains(const Level& level, const SlotInfo& record) const override;
    /// Whether a record of slots has the coordinate.
    bool Contains(const Level& level, Korvane::Utilities::int2 coordinate) const override;
    /// The layer's records become these.
    void SetSelection(std::vector<std::shared_ptr<SlotInfo>> records) { slots = std::move(records); }

    /// The base keys, then "coordinates" of the bound records (the read ones while unbound).
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// The base keys, then "coordinates".
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// The coordinates written: those of the bound records, or the read ones while unbound.
    std::vector<Korvane::Utilities::int2> WrittenCoordinates() const;
    /// Gives this new layer what Deserialize gives it from the source's text: unbound, with the written
    /// coordinates; false when one of them is null.
    bool CopyFieldsFrom(const SlotLayer& from);

private:
    bool bound = false;
};

/// The layer of every coordinate of the design's area.
class AllSlotsLayer final : public SlotLayerBase {
public:
    /// Whether the record's coordinate lies in the area.
    bool Contains(const Level& level, const SlotInfo& record) const override;
    /// Whether the coordinate lies in the area.
    bool Contains(const Level& level, Korvane::Utilities::int2 coordinate) const override;
    /// Gives this new layer the source's base fields, as reading its text does; always true.
    bool CopyFieldsFrom(const AllSlotsLayer& from) {
        CopyBaseFieldsFrom(from);
        return true;
    }
};

} // namespace KMatchThree::Core
