#pragma once

#include "game/levelscripts/goals/CollectionGoal.h"

namespace KMatchThree::Core {

/// Collect pieces of one content ID (a kind of blocker, a booster...).
class ContentCollectionGoal final : public CollectionGoal {
public:
    /// The catalogue ID of the pieces to collect.
    std::string contentID;
    /// The mini icon of the first prototype that passes the filter.
    std::string icon;

    /// The piece's ID equals contentID.
    bool ContentFilter(const SlotContent& content) const override;
    /// The mini icon.
    std::string IconName() const override { return icon; }
    /// Whether the climbing-blocker generator may make another climbing blocker for this goal.
    bool CanClimbBlockerGen() const;
    /// The collection variables, then the content ID.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// "id" becomes contentID (none: the first destroyable prototype's), which also picks the icon.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// The collection goal's keys, then "contentID".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

    /// The class name of the blocker that spreads: a collect-all goal over it keeps counting the board.
    static constexpr const char* spreadBlockerClass = "KMatchThree.Core.SpreadBlocker";
    /// The class name of the big layered block: a collect-all goal over it counts layers.
    static constexpr const char* layeredBlockClass = "KMatchThree.Core.ExtendAroundBlocker";
    /// The class name of the climbing blocker.
    static constexpr const char* climbBlockerClass = "KMatchThree.Core.ClimbBlocker";

protected:
    bool SetupFromBoard() override;
};

} // namespace KMatchThree::Core
