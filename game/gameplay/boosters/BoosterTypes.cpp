/*
 * Makes the booster classes known to the type registry under fixed string names and connects them
 * to the layers that cannot name them directly. After the types come two links: the board's hooks
 * receive the functions that fill and clear the booster bars, and the animation events receive the
 * callback of the booster bodies.
 */
#include "game/gameplay/boosters/BoosterTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/localization/ILocalized.h"
#include "framework/ui/animation/animator/AnimationEventUtilities.h"
#include "framework/ui/scroll/IVirtualizedScrollItem.h"
#include "game/board/field/FieldBoosterHooks.h"
#include "game/board/records/ContentInfoVariable.h"
#include "game/gameplay/boosters/BombsBooster.h"
#include "game/gameplay/boosters/BoosterAnimationBody.h"
#include "game/gameplay/boosters/BoosterButton.h"
#include "game/gameplay/boosters/BoosterSets.h"
#include "game/gameplay/boosters/FieldBoosterUI.h"
#include "game/gameplay/boosters/ShuffleBooster.h"
#include "game/gameplay/boosters/SlotHitBoosters.h"

namespace KMatchThree::Core {

void RegisterBoosterTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    // The first template argument is the type being registered and the rest are its bases. Within
    // this function a base is registered before the types that list it, as Booster is before
    // FieldBooster; keep that order when adding a kind.
    registry.Register<Booster, LevelContent, Korvane::Localizations::ILocalized, Korvane::UI::IVirtualizedScrollItem>(
        "KMatchThree.Core.Booster");
    registry.Register<FieldBooster, Booster>("KMatchThree.Core.FieldBooster");
    registry.Register<FieldBoosterSlotBased, FieldBooster>("KMatchThree.Core.FieldBoosterSlotBased");
    registry.Register<LollipopBooster, FieldBoosterSlotBased>("KMatchThree.Core.LollipopBooster");
    registry.Register<LinedBooster, FieldBoosterSlotBased>("KMatchThree.Core.LinedBooster");
    registry.Register<WrappedBooster, FieldBoosterSlotBased>("KMatchThree.Core.WrappedBooster");
    registry.Register<ShuffleBooster, FieldBoosterSlotBased>("KMatchThree.Core.ShuffleBooster");
    registry.Register<LevelBooster, Booster>("KMatchThree.Core.LevelBooster");
    registry.Register<BombsBooster, LevelBooster>("KMatchThree.Core.BombsBooster");

    registry.Register<BoosterSetVariable, ContentInfoVariable>("KMatchThree.Core.BoosterSetVariable");
    // The set bases have a pure virtual Filter and cannot be created themselves; they are
    // registered as the parents of the sets below.
    registry.Register<FieldBoosterSetBase, LevelExtension>("KMatchThree.Core.FieldBoosterSetBase");
    registry.Register<FieldBoosterSet, FieldBoosterSetBase>("KMatchThree.Core.FieldBoosterSet");
    registry.Register<FieldBoosterSetAll, FieldBoosterSetBase>("KMatchThree.Core.FieldBoosterSetAll");
    registry.Register<LevelBoosterSetBase, LevelScriptExtension>("KMatchThree.Core.LevelBoosterSetBase");
    registry.Register<LevelBoosterSet, LevelBoosterSetBase>("KMatchThree.Core.LevelBoosterSet");
    registry.Register<LevelBoosterSetAll, LevelBoosterSetBase>("KMatchThree.Core.LevelBoosterSetAll");

    registry.Register<BoosterAnimationBody, Korvane::Spaces::SpaceObject>("KMatchThree.Core.BoosterAnimationBody");
    registry.Register<BoosterButton, Korvane::UI::VirtualizedScrollItemBody>("KMatchThree.Core.BoosterButton");
    registry.Register<FieldBoosterUI, Korvane::Behaviour>("KMatchThree.Core.FieldBoosterUI");
    // The board code calls these two static functions through the hooks, so it needs no knowledge
    // of FieldBooster. Without this line the booster bars would not be filled or cleared through
    // them.
    FieldBoosterHooks::Install(&FieldBooster::FillBoosterLists, &FieldBooster::ClearBoosterLists);
    // Binds the event name "Callback" to the member function; the string must match the name used
    // by the animation event.
    Korvane::AnimationEventUtilities::Register<BoosterAnimationBody>("Callback", &BoosterAnimationBody::Callback);
}

} // namespace KMatchThree::Core
