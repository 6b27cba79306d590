#pragma once

#include "game/board/content/LevelExtension.h"
#include "game/board/records/CaseRecords.h"

#include <memory>
#include <vector>

namespace KMatchThree::Core {

class SlotContent;

/// A piece that hides the content it turns into until it is hit: the mystery chip.
class IRandomContentHolder {
public:
    virtual ~IRandomContentHolder() = default;
    /// The content it will turn into; none until one is drawn.
    virtual std::shared_ptr<SlotContent> nextContent() const = 0;
    /// Sets the content it will turn into.
    virtual void nextContent(std::shared_ptr<SlotContent> content) = 0;
};

/// Draws the hidden content of mystery chips from weighted cases, under the count limiters.
class RanbomChipGenerator : public LevelExtension {
public:
    using ECGCase = RanbomChipGeneratorCase;

    /// The weighted cases, the variable's own case objects.
    std::vector<std::shared_ptr<ECGCase>> cases;

    /// Gives next content to every mystery chip of the live context that has none, in context order.
    void SetNextContent();
    /// A new piece of a case the count limiters allow, drawn by weight; none when none is allowed.
    std::shared_ptr<SlotContent> GetNextSlotContent();

    /// The level-content variables, then the cases.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Takes the cases.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// Enters, then fills the mystery chips already on the board.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
};

} // namespace KMatchThree::Core
