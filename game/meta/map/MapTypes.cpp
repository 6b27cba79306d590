/*
 * Enters the classes of the level map, its season list and the level background in the global type
 * registry, each under a base type and a text name, then hooks field colours into the level space.
 */
#include "game/meta/map/MapTypes.h"

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/stores/Storage.h"
#include "game/meta/background/LevelBackground.h"
#include "game/meta/map/LevelButton.h"
#include "game/meta/map/LevelMap.h"
#include "game/meta/map/LevelMapLocationBody.h"
#include "game/meta/map/LevelMapSpace.h"
#include "game/meta/map/LevelSeasonVirtualizedScrollItem.h"
#include "game/meta/map/ParallaxTweenAnimator.h"

namespace KMatchThree {

void RegisterMapTypes() {
    using Korvane::Serialization::ISerializableID;
    using Korvane::Spaces::SpaceObject;
    // The names are literals, with dots where C++ has "::", so renaming or moving a class does not
    // change the text it is registered under.
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<Seasons::LevelMap, ISerializableID>("KMatchThree.Seasons.LevelMap");
    // The storage of maps is a type of its own, with the untyped storage as its base. The map's
    // name is repeated inside the angle brackets, so a change to the name above has to be made
    // here too.
    registry.Register<Korvane::Serialization::Storage<Seasons::LevelMap>, Korvane::Serialization::Storage<>>(
        "Korvane.Serialization.Storage<KMatchThree.Seasons.LevelMap>");
    registry.Register<Seasons::LevelMapLocationBody, SpaceObject>("KMatchThree.Seasons.LevelMapLocationBody");
    registry.Register<Seasons::LevelButtonBody, SpaceObject>("KMatchThree.Seasons.LevelButtonBody");
    registry.Register<Core::LevelMapPointsProvider, Korvane::BaseBehaviour>("KMatchThree.Core.LevelMapPointsProvider");
    registry.Register<Seasons::ParallaxTweenAnimator, Engine::Behaviour>("KMatchThree.Seasons.ParallaxTweenAnimator");
    registry.Register<Core::LevelMapShowButton, Engine::Behaviour>("KMatchThree.Core.LevelMapShowButton");
    registry.Register<Core::LevelMapSpace, Korvane::Spaces::Space>("KMatchThree.Core.LevelMapSpace");
    registry.Register<Core::LevelBackground, Core::LevelContent>("KMatchThree.Core.LevelBackground");
    registry.Register<Meta::LevelSeasonVirtualizedScrollItem, Korvane::UI::VirtualizedScrollItem>(
        "KMatchThree.Meta.LevelSeasonVirtualizedScrollItem");
    // This replaces whatever setupField hook is present at this moment and carries over the
    // others, so its place among other hook installations matters.
    Core::LevelMapShowButton::InstallFieldColours();
}

} // namespace KMatchThree
