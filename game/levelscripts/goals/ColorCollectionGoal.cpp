/*
 * Narrows the collection goal to coloured pieces of a single colour. SetupVariable stores the
 * design's colour, OnAddToSpace converts it to the level's palette, and the filter, the icon name
 * and the counter's repaint use the result. The variable must therefore be set before the goal is
 * added.
 */
#include "game/levelscripts/goals/ColorCollectionGoal.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/KindCast.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/PieceView.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/levelscripts/goals/GoalIcons.h"
#include "game/levelscripts/views/GoalCounter.h"

namespace KMatchThree::Core {

bool ColorCollectionGoal::ContentFilter(const SlotContent& content) const {
    if (!Korvane::IsKind<IColored>(&content)) return false;
    // The ID alone is not enough: a piece whose colour type is not Known does not count, even with
    // an equal ID.
    return content.colorInfo().type == ItemColor::Known && content.colorInfo().ID == colorInfo.ID;
}

std::string ColorCollectionGoal::IconName() const {
    const auto where = space();
    const auto script = where ? where->context()->GetArgument<LevelScriptBase>() : nullptr;
    return GoalIcons::ChipSpriteName(colorInfo.ID, script && script->chipBody ? *script->chipBody : std::string());
}

void ColorCollectionGoal::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    // The board's chips speak of palette colours: a goal that kept the file's colour would wait for
    // a colour the board may not have.
    const auto live = context();
    const auto settings = live ? live->GetArgument<LevelColorSettings>(true) : nullptr;
    // Converts from designColor, not from colorInfo, so that adding the goal again gives the same
    // colour: if 2 maps to 5 and 5 to 1, a second add still gives 5.
    if (settings && designColor.type != ItemColor::None)
        colorInfo = ItemColorInfo::ByID(settings->Convert(designColor.ID));
    // Comes after the conversion because the base emits the counters, which ask for the icon name
    // of the final colour.
    CollectionGoal::OnAddToSpace(target);
}

void ColorCollectionGoal::OnCounterCreated(const std::shared_ptr<GoalCounter>& counter) {
    const auto object = counter ? counter->gameObject() : nullptr;
    if (!object) return;
    const auto live = context();
    if (const auto palette = live ? live->Get<ItemColorPalette>() : nullptr)
        ItemColorPaletteExtensions::Repaint(object, *palette, colorInfo);
    // Runs whether or not a palette was found above.
    if (const auto& hook = PieceView::InstalledHooks().spriteRepaint) hook(object, colorInfo.ID);
}

std::vector<std::type_index> ColorCollectionGoal::GetVariblesTypes() const {
    auto types = CollectionGoal::GetVariblesTypes();
    types.emplace_back(typeid(ColoredVariable));
    return types;
}

void ColorCollectionGoal::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    if (const auto* colored = dynamic_cast<const ColoredVariable*>(&variable)) {
        colorInfo = colored->info;
        // The untouched copy from which each later add converts.
        designColor = colored->info;
        return;
    }
    CollectionGoal::SetupVariable(variable);
}

} // namespace KMatchThree::Core
