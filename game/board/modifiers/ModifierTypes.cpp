/*
 * Makes the slot modifiers known to the type registry under fixed text names, each with
 * SlotModifier as its base, and gives two of them a console look.
 */
#include "game/board/modifiers/ModifierTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/board/modifiers/ChainBloker.h"
#include "game/board/modifiers/IngredientTarget.h"
#include "game/board/modifiers/Jelly.h"
#include "game/board/modifiers/ThroughableBocker.h"
#include "game/board/tags/SlotTagAttribute.h"

namespace KMatchThree::Core {

void RegisterModifierTypes(Korvane::TypeRegistry& registry) {
    // The name is a literal of its own, so renaming the C++ class does not change it; a lookup by
    // text depends on its exact spelling.
    registry.Register<ChainBloker, SlotModifier>("KMatchThree.Core.ChainBloker");
    registry.Register<ThroughableBocker, SlotModifier>("KMatchThree.Core.ThroughableBocker");
    registry.Register<Jelly, SlotModifier>("KMatchThree.Core.Jelly");
    registry.Register<Layer, SlotModifier>("KMatchThree.Core.Layer");
    registry.Register<SimpleModifier, SlotModifier>("KMatchThree.Core.SimpleModifier");
    registry.Register<IngredientTarget, SlotModifier>("KMatchThree.Core.IngredientTarget");
    using Console = SlotTagAttribute::ConsoleColor;
    // One look is shared by the chain and the see-through layer; the other four modifiers get none
    // here.
    const SlotTagAttribute modifierLook(Console::DarkGreen, Console::Cyan, 0);
    SlotTagAttribute::Register(typeid(ChainBloker), modifierLook);
    SlotTagAttribute::Register(typeid(ThroughableBocker), modifierLook);
}

} // namespace KMatchThree::Core
