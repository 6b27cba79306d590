/*
 * Builds the gameplay part of the type registry and installs the hook by which the board
 * recognises a gravity task. One public function fetches the shared registry and runs the local
 * helpers first, then the registration functions of the other gameplay folders. The helpers run
 * from the pipeline's base types towards the types that name them as bases, and that order should
 * be kept when a type is added.
 */
#include "game/gameplay/registration/GameplayTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/localization/ILocalized.h"
#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/ISerializable.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/limiters/GravityTaskLink.h"
#include "game/gameplay/analysis/MatchThreeCombination.h"
#include "game/gameplay/bonus/BonusTypes.h"
#include "game/gameplay/boosters/BoosterTypes.h"
#include "game/gameplay/chain/ChainTypes.h"
#include "game/gameplay/jumping/JumpingTypes.h"
#include "game/gameplay/mixes/MixTypes.h"
#include "game/gameplay/nodebombs/NodeBombTypes.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/reactions/ReactionTypes.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/swap/MatchThreeGameplay.h"
#include "game/gameplay/tap/TapTypes.h"
#include "game/gameplay/tasks/ExternalTask.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "game/gameplay/tasks/LevelCompleteTask.h"
#include "game/gameplay/tasks/LevelFailedTask.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/gameplay/tasks/ReactionTask.h"
#include "game/gameplay/tasks/WaitTask.h"

namespace KMatchThree {
namespace {

using Korvane::TypeRegistry;
using namespace Core;

// The strings are separate from the C++ names: LevelGameplayTask is known as "LevelGameplay+Task",
// so renaming a class here does not rename its registry entry.
void RegisterPipeline(TypeRegistry& registry) {
    registry.Register<ILevelGameplay>("KMatchThree.Core.ILevelGameplay");
    registry.Register<LevelGameplay, LevelContent, ILevelGameplay, Korvane::Localizations::ILocalized>(
        "KMatchThree.Core.LevelGameplay");
    registry.Register<LevelGameplayTask>("KMatchThree.Core.LevelGameplay+Task");
    registry.Register<InternalTask, LevelGameplayTask>("KMatchThree.Core.LevelGameplay+InternalTask");
}

// InternalTask and LevelGameplayTask, the bases named here, are entered by RegisterPipeline just
// before.
void RegisterTasks(TypeRegistry& registry) {
    registry.Register<ExternalTask, LevelGameplayTask>("KMatchThree.Core.ExternalTask");
    registry.Register<GravityTask, InternalTask>("KMatchThree.Core.GravityTask");
    registry.Register<MatchingTask, InternalTask>("KMatchThree.Core.MatchingTask");
    registry.Register<ReactionTask, InternalTask>("KMatchThree.Core.ReactionTask");
    registry.Register<WaitTask, InternalTask>("KMatchThree.Core.WaitTask");
    registry.Register<LevelCompleteTask, InternalTask>("KMatchThree.Core.LevelCompleteTask");
    registry.Register<LevelFailedTask, InternalTask>("KMatchThree.Core.LevelFailedTask");
    // The limiters recount at every gravity task; the board cannot name the task class itself.
    GravityTaskLink::SetRecognizer([](const std::shared_ptr<LevelGameplayTask>& task) {
        // A class derived from GravityTask is recognised too, while a null task gives false
        // because the cast of a null pointer stays null.
        return std::dynamic_pointer_cast<GravityTask>(task) != nullptr;
    });
}

void RegisterScore(TypeRegistry& registry) {
    registry.Register<Score, Korvane::Serialization::ISerializable>("KMatchThree.Core.Score");
}

// Besides the registry entries, the two types need a way to be copied: the mode is registered for
// copying field by field, its combination record as a plain one.
void RegisterSwapMode(TypeRegistry& registry) {
    registry.Register<MatchThreeGameplay, LevelGameplay>("KMatchThree.Core.MatchThreeGameplay");
    registry.Register<MatchThreeCombination, Korvane::Serialization::ISerializable>(
        "KMatchThree.Core.MatchThreeGameplay+Combination");
    Korvane::Serialization::FieldCopy::RegisterFieldwise<MatchThreeGameplay>();
    Korvane::Serialization::FieldCopy::RegisterPlain<MatchThreeCombination>();
}

} // namespace

// The registry is a single shared instance. The functions called without an argument take no part
// of it from here, whereas the reactions and the local helpers receive the reference.
void RegisterGameplayTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterPipeline(registry);
    RegisterTasks(registry);
    RegisterScore(registry);
    RegisterSwapMode(registry);
    RegisterTapTypes();
    RegisterChainTypes();
    RegisterBonusTypes();
    RegisterBoosterTypes();
    Core::RegisterReactionTypes(registry);
    RegisterMixTypes();
    RegisterNodeBombTypes();
    RegisterJumpingTypes();
}

} // namespace KMatchThree
