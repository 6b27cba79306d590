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
    /// Takes the board's colour of the design colour, then enters as a collection goal.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Paints the counter in the goal's colour and shows the colour's sprites on it.
    void OnCounterCreated(const std::shared_ptr<GoalCounter>& counter) override;
    /// The collection variables, then the colour.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// "info" becomes the colour; the rest goes to the collection goal.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;

private:
    // The colour as the level file names it; colorInfo holds the board's colour once in a space.
    ItemColorInfo designColor = ItemColorInfo::None;
};

} // namespace KMatchThree::Core
