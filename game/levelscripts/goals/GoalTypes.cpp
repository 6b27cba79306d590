/*
 * Enters the goals and their counter views in the type registry under fixed class names, each with
 * its direct base. It also registers two goals for fieldwise copying. The names are lookup keys,
 * so they have to match the strings used elsewhere.
 */
#include "game/levelscripts/goals/GoalTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/levelscripts/goals/ColorCollectionGoal.h"
#include "game/levelscripts/goals/CombinationsGoal.h"
#include "game/levelscripts/goals/ContentCollectionGoal.h"
#include "game/levelscripts/goals/StarGoal.h"
#include "game/levelscripts/views/GoalCounter.h"
#include "game/levelscripts/views/LevelGoalCounter.h"

namespace KMatchThree::Core {

void RegisterGoalTypes() {
    Korvane::TypeRegistry& types = Korvane::TypeRegistry::Instance();
    // The rating interface is stated here once; the two collection goals below name only
    // CollectionGoal as their base.
    types.Register<CollectionGoal, LevelGoal, ISlotRatingProvider>("KMatchThree.Core.CollectionGoal");
    types.Register<ColorCollectionGoal, CollectionGoal>("KMatchThree.Core.ColorCollectionGoal");
    types.Register<ContentCollectionGoal, CollectionGoal>("KMatchThree.Core.ContentCollectionGoal");
    types.Register<CombinationsGoal, LevelGoal>("KMatchThree.Core.CombinationsGoal");
    // Derives straight from LevelGoal, so it has to name the rating interface itself.
    types.Register<StarGoal, LevelGoal, ISlotRatingProvider>("KMatchThree.Core.StarGoal");
    // Every level start copies its goals from the catalogue.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<ColorCollectionGoal>();
    // CombinationsGoal::CopyFieldsFrom has to cover the same fields as its Serialize and
    // Deserialize, so a new serialized field belongs in all three.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<CombinationsGoal>();
    types.Register<GoalCounter, Korvane::Behaviour>("KMatchThree.Core.GoalCounter");
    types.Register<GoalContainer, Korvane::Behaviour>("KMatchThree.Core.GoalContainer");
    types.Register<LevelGoalCounter, Korvane::Behaviour>("KMatchThree.Core.LevelGoalCounter");
    types.Register<LevelGoalContainer, Korvane::Behaviour>("KMatchThree.Core.LevelGoalContainer");
}

} // namespace KMatchThree::Core
