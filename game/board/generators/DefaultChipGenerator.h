#pragma once

#include "game/board/generators/ChipGenerator.h"

namespace KMatchThree::Core {

/// A piece that a field design offers as the default content of a new slot.
class IDefaultSlotContent {
public:
    virtual ~IDefaultSlotContent() = default;
    /// Whether the piece belongs on a new slot at the coordinate of a design of that height.
    virtual bool IsDefaultFor(Korvane::Utilities::int2 coordinate, std::int32_t designHeight) const = 0;
};

/// The generator that always makes the catalogue's default plain chip.
class DefaultChipGenerator : public ChipGenerator, public IDefaultSlotContent {
public:
    /// A record of the default plain chip, made on entering the field.
    std::shared_ptr<ContentInfo> defaultChipInfo;

    /// A record of the catalogue's default plain chip (the flagged one, else the first); none without one.
    static std::shared_ptr<ContentInfo> DefaultChipRecord();

    /// The default plain chip.
    std::shared_ptr<ContentInfo> GetNextChipInfo() override { return defaultChipInfo; }
    /// On the top row of a design.
    bool IsDefaultFor(Korvane::Utilities::int2 coordinate, std::int32_t designHeight) const override {
        return coordinate.Y() + 1 == designHeight;
    }
    /// Enters as a generator and makes the record of the default plain chip.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
};

} // namespace KMatchThree::Core
