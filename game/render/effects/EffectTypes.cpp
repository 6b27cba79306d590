/*
 * Enters the effect types in the type registry under fixed names, together with their base types,
 * then ties two animation events to their handlers and sets up the board's emitters. It runs
 * straight through, with no checks of its own.
 */
#include "game/render/effects/EffectTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/animation/animator/AnimationEventUtilities.h"
#include "game/render/effects/AnimationEvent.h"
#include "game/render/effects/Effect.h"
#include "game/render/effects/EffectBody.h"

namespace Korvane::Effects {

void RegisterEffectTypes(TypeRegistry& registry) {
    registry.Register<IEffectCallback>("Korvane.Effects.IEffectCallback");
    registry.Register<CompleteCallback, IEffectCallback>("Korvane.Effects.CompleteCallback");
    registry.Register<IEffectLogicProvider>("Korvane.Effects.IEffectLogicProvider");
    registry.Register<Effect, KMatchThree::Core::LevelContent>("Korvane.Effects.Effect");
    registry.Register<EffectBody, Spaces::SpaceObject>("Korvane.Effects.EffectBody");
    registry.Register<AnimationEvent, BaseBehaviour>("Korvane.Effects.AnimationEvent");
    // The event name is given apart from the method pointer, so renaming the method in code leaves
    // the event's name unchanged.
    AnimationEventUtilities::Register<AnimationEvent>("EmitAnimationEvent", &AnimationEvent::EmitAnimationEvent);
    AnimationEventUtilities::Register<AnimationEvent>("Vibrate", &AnimationEvent::Vibrate);
    Effect::InstallBoardEmitters();
}

} // namespace Korvane::Effects
