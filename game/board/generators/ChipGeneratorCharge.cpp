/*
 * Feeds a design's queued records to the generator, front first, ahead of the generator's own
 * kind.
 */
#include "game/board/generators/ChipGeneratorCharge.h"

#include "game/board/records/CaseVariables.h"
#include "game/board/records/ContentInfo.h"

namespace KMatchThree::Core {

std::shared_ptr<ContentInfo> ChipGeneratorCharge::GetNext() {
    if (!chips.empty()) {
        auto record = chips.front();
        chips.erase(chips.begin());
        return record;
    }
    // With two records queued, the first two calls return them and the third lands here. The
    // charge leaves its slot before it dies, and the null sends the generator to its own
    // GetNextChipInfo.
    BreakParent();
    Kill();
    return nullptr;
}

std::vector<std::type_index> ChipGeneratorCharge::GetVariblesTypes() const {
    auto types = SlotModifier::GetVariblesTypes();
    types.emplace_back(typeid(ChipGeneratorChargeVariable));
    return types;
}

void ChipGeneratorCharge::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    SlotModifier::SetupVariable(variable);
    if (const auto* charge = dynamic_cast<const ChipGeneratorChargeVariable*>(&variable)) chips = charge->cases;
}

} // namespace KMatchThree::Core
