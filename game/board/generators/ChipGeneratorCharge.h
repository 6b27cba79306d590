#pragma once

#include "game/board/pieces/SlotModifier.h"

#include <memory>
#include <vector>

namespace KMatchThree::Core {

class ContentInfo;

/// A queue of content records in a generator's slot that the generator hands out before its own
/// kind; it lives among the slot's modifiers and goes away once it is asked while empty.
class ChipGeneratorCharge : public SlotModifier {
public:
    /// The records still to hand out, in order; the variable's own list.
    std::vector<std::shared_ptr<ContentInfo>> chips;

    /// Removes and gives the first record; when there is none, leaves its slot, dies and gives none.
    std::shared_ptr<ContentInfo> GetNext();

    /// The slot-content variables, then the charge.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Takes the charge's list.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
};

} // namespace KMatchThree::Core
