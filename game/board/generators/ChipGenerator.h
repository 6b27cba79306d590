#pragma once

#include "game/board/generators/GeneratedContent.h"
#include "game/board/slotcontent/SlotContent.h"

#include <memory>
#include <set>
#include <string>

namespace KMatchThree::Core {

class Chip;
class ChipGeneratorController;
class ContentInfo;
class LevelColorSettings;

/// A piece in a slot, usually of the top row, that makes the next chip there whenever its slot is
/// empty and nothing can fall into it from a neighbour. What it makes comes from its kind, unless a
/// charge in the same slot hands out its own records first.
class ChipGenerator : public SlotContent {
public:
    /// The run's colour settings, taken on entering the field.
    std::shared_ptr<LevelColorSettings> colorSettings;
    /// The field's generator controller; none when the field has none.
    std::shared_ptr<ChipGeneratorController> controller() const { return controllerReference.lock(); }

    /// The record of the next chip of the generator's own kind, or none.
    virtual std::shared_ptr<ContentInfo> GetNextChipInfo() = 0;

    /// No chip can fall into the generator's slot from a neighbour.
    bool IsActual() const;
    /// The generator's slots hold no chip and no block (a Top block does not count).
    bool IsEmpty() const;
    /// The charge's next record when the slot holds a charge that gives one, else GetNextChipInfo.
    std::shared_ptr<ContentInfo> GetNext();
    /// Makes a chip of the record in the generator's slot; none when it makes none.
    std::shared_ptr<Chip> Generate(const std::shared_ptr<ContentInfo>& record);
    /// Generate(GetNext()) for a generator just found empty: its slots are not asked again unless a charge
    /// handed out the record.
    std::shared_ptr<Chip> GenerateNext();

    /// One generator per slot.
    bool IsUniqueContent() const override { return true; }
    /// Generators stack as generators.
    std::type_index GetContentBaseType() const override { return typeid(ChipGenerator); }
    /// Takes a random stream that depends only on the level's seed and the slot.
    void OnChangeSlot() override;
    /// Enters as slot content, takes the colour settings and joins the controller.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Leaves the controller, then the slots.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Moves the board stamp on, then the level-content steps: a generator switched on may work.
    void OnEnable() override;
    /// Moves the board stamp on, then the level-content steps.
    void OnDisable() override;

    /// The key of a generator's random stream: "Generator_" and the coordinate's text form.
    static std::string RandomKey(Korvane::Utilities::int2 coordinate);

private:
    // Generate without asking whether the slots are empty.
    std::shared_ptr<Chip> Make(const std::shared_ptr<ContentInfo>& record);

    std::weak_ptr<ChipGeneratorController> controllerReference;
    std::set<std::string> refusedIDs;
    PaintedRecords paintedRecords;
};

} // namespace KMatchThree::Core
