#pragma once

#include "framework/core/values/Area.h"
#include "framework/core/values/Int2.h"
#include "framework/serialization/text/ISerializable.h"
#include "game/board/content/ILevelGameplay.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class ContentInfo;
class SlotBlockType;
class SlotInfo;
class SlotLayerBase;

/// The field design of a build node: board size, play mode, physics, seed, slot records, layers,
/// blocking types of empty coordinates and the field's own content records.
class Level final : public Korvane::Serialization::ISerializable, public std::enable_shared_from_this<Level> {
public:
    /// The bounds of a side of the board, and the side of a new design.
    static constexpr std::int32_t minSize = 1;
    static constexpr std::int32_t defaultSize = 6;
    static constexpr std::int32_t maxSize = 12;

    /// Board width and height in slots, each within minSize..maxSize.
    Korvane::Utilities::int2 size{defaultSize, defaultSize};
    /// The catalogue ID of the play mode.
    std::string gamePlay;
    /// The catalogue ID of the chip physics.
    std::string physic;
    /// The seed of every random choice of a run; 0 draws one when the field is made.
    std::int64_t randomSeed = 0;
    /// How coordinates without a slot treat falling chips.
    BlockingType nullSlotBlockingType = BlockingType::Obstacle;
    /// The named slot layers.
    std::vector<std::shared_ptr<SlotLayerBase>> layers;
    /// One record per slot.
    std::vector<std::shared_ptr<SlotInfo>> slots;
    /// The field-wide content records (level extensions).
    std::vector<std::shared_ptr<ContentInfo>> extensions;
    /// The blocking types of single empty coordinates.
    std::vector<std::shared_ptr<SlotBlockType>> slotBlockingTypes;

    /// The board width.
    std::int32_t width() const { return size.X(); }
    /// Sets the width, clamped to the bounds with a logged warning.
    void width(std::int32_t value);
    /// The board height.
    std::int32_t height() const { return size.Y(); }
    /// Sets the height, clamped to the bounds with a logged warning.
    void height(std::int32_t value);
    /// The rectangle from (0, 0) with the design's size.
    Korvane::Utilities::area Area() const;
    /// The first layer marked default; none when the design has none.
    std::shared_ptr<SlotLayerBase> DefaultLayer() const;
    /// The first slot record at the coordinate; none when there is none.
    std::shared_ptr<SlotInfo> FindSlot(Korvane::Utilities::int2 coordinate) const;

    /// A side clamped to the bounds; a side outside them is logged as a warning.
    static std::int32_t ClampSide(std::int32_t value, const char* side);

    /// Writes "size", "gamePlay", "physic", "seed", "nullSlotBlockingType", "layers", "slots" and
    /// "slotBlockingTypes" (only records inside the area, the first of each coordinate), "extensions".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads the keys, clamps the size, then binds every layer to the design.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new design what Deserialize gives it from the source's text, without the text: its parts are
    /// cloned (field by field where they can be), then the layers bound. False for a source whose text a copy does
    /// not reproduce (no size, an empty place in its layers or extensions).
    bool CopyFieldsFrom(const Level& from);
};

} // namespace KMatchThree::Core
