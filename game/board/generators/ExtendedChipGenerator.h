#pragma once

#include "framework/core/values/Side.h"
#include "game/board/generators/ChipGenerator.h"
#include "game/board/records/CaseRecords.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

/// The generator of a design's own recipe: a fixed sequence of records, each a number of times,
/// then weighted draws under the count limiters. Chips leave it in the direction its slot falls.
class ExtendedChipGenerator : public ChipGenerator, public ISlotRectModifier {
public:
    /// Walk the index cases.
    bool isUseIndex = false;
    /// Draw from the random cases.
    bool isUseRandom = false;
    /// The position in the index sequence.
    std::int32_t indexOrder = 0;
    /// The length of the index sequence.
    std::int32_t indexOrderMax = 0;
    /// The fallback record: the default plain chip.
    std::shared_ptr<ContentInfo> defaultChipInfo;
    /// The direction in which chips leave the generator.
    Korvane::Utilities::Side orientationSide = Korvane::Utilities::Side::Null;
    /// The index sequence, the design's own case objects.
    std::vector<std::shared_ptr<ExtendedChipGeneratorIndexCase>> indexCases;
    /// The weighted cases, the design's own case objects.
    std::vector<std::shared_ptr<ExtendedChipGeneratorCase>> randomCases;

    /// The next record of the index sequence, a forced or weighted case, or the default plain chip.
    std::shared_ptr<ContentInfo> GetNextChipInfo() override;
    /// Stretches the slot's rectangle one pitch back against the direction chips leave in.
    Engine::Rect ModifySlotRect(Engine::Rect rect) const override;

    /// The slot-content variables, then the random cases, the index cases and the switches.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Takes the cases and the switches.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// The generator has no body of its own.
    std::shared_ptr<Korvane::Spaces::SpaceObject> EmitBody() override { return nullptr; }
    /// Enters as a generator, makes the fallback record and measures the index sequence.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Leaves its slot's falling-target listener, then the field.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Takes its random stream and follows the falling targets of its new slot.
    void OnChangeSlot() override;

private:
    void Orient();
    std::shared_ptr<ContentInfo> Weighted();
    std::weak_ptr<Slot> watchedSlot;
    std::uint64_t watchToken = 0;
};

} // namespace KMatchThree::Core
