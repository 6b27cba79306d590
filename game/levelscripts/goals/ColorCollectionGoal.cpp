#include "game/levelscripts/goals/ColorCollectionGoal.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/levelscripts/goals/GoalIcons.h"

namespace KMatchThree::Core {

// TODO(issue-21): the design colour ID goes through the level's colour settings and the icon comes
// from the chip body's sprite repaint once both are reachable from here; the ID is taken as it stands.
bool ColorCollectionGoal::ContentFilter(const SlotContent& content) const {
    if (!dynamic_cast<const IColored*>(&content)) return false;
    return content.colorInfo.type == ItemColor::Known && content.colorInfo.ID == colorInfo.ID;
}

std::string ColorCollectionGoal::IconName() const {
    const auto where = space();
    const auto script = where ? where->context()->GetArgument<LevelScriptBase>() : nullptr;
    return GoalIcons::ChipSpriteName(colorInfo.ID, script && script->chipBody ? *script->chipBody : std::string());
}

std::vector<std::type_index> ColorCollectionGoal::GetVariblesTypes() const {
    auto types = CollectionGoal::GetVariblesTypes();
    types.emplace_back(typeid(ColoredVariable));
    return types;
}

void ColorCollectionGoal::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    if (const auto* colored = dynamic_cast<const ColoredVariable*>(&variable)) {
        colorInfo = colored->info;
        return;
    }
    CollectionGoal::SetupVariable(variable);
}

} // namespace KMatchThree::Core
