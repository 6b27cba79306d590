#pragma once

#include "game/board/content/LevelExtension.h"
#include "game/board/gravitation/GravitationVariables.h"

namespace KMatchThree::Core {

/// Gives every slot its own falling directions from the design; a slot the design does not list
/// lets nothing fall from it.
class Gravitation : public LevelSlotExtension {
public:
    /// The design's directions.
    EachSlotGravitationVariable info;

    /// Sets the falling directions of every slot of the field, then their targets.
    void Apply();

    /// The level-content variables, then the directions.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Takes the directions.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// Enters, then applies the directions once.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
};

} // namespace KMatchThree::Core
