#pragma once

#include "game/board/colors/ItemColorInfo.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"
#include "game/levelscripts/goals/CollectionGoal.h"

namespace KMatchThree::Core {

/// Collect pieces of one known colour.
class ColorCollectionGoal final : public CollectionGoal, public IColored {
public:
    /// The colour to collect.
    ItemColorInfo colorInfo = ItemColorInfo::None;

    /// A coloured piece whose colour is Known with the goal's ID.
    bool ContentFilter(const SlotContent& content) const override;
    /// The plain chip's sprite of the goal's colour, from the level's chip body.
    std::string IconName() const override;
    /// The collection variables, then the colour.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// "info" becomes the colour; the rest goes to the collection goal.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
};

} // namespace KMatchThree::Core
