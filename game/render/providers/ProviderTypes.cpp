/*
 * Fills the type registry with the effect behaviours, the records callers pass to them and the
 * components that configure a body. Each entry ties a C++ type and its base to a text name that
 * follows the type's namespace, with dots in place of the double colons. The three groups run in
 * turn on the same registry, and the sequence inside the first group is part of the behaviour. A
 * renamed class therefore does not rename its entry, because the string is written out separately.
 */
#include "game/render/providers/ProviderTypes.h"

#include "framework/core/types/TypeRegistry.h"
#include "game/render/providers/AnimationEffectLogicProvider.h"
#include "game/render/providers/AnimatorEffectLogicProvider.h"
#include "game/render/providers/EffectInfos.h"
#include "game/render/providers/EffectTags.h"
#include "game/render/providers/EffectTargetProvider.h"
#include "game/render/providers/FeedLineEffect.h"
#include "game/render/providers/FlyEffectLogicProvider.h"
#include "game/render/providers/LinedExplosionEffect.h"
#include "game/render/providers/LinedExplosionLogicProvider.h"
#include "game/render/providers/NodeEffect.h"
#include "game/render/providers/NodeEffectInterpolator.h"
#include "game/render/providers/ParticlesEffectLogicProvider.h"
#include "game/render/providers/RepaintEffectLogicProvider.h"
#include "game/render/providers/ShardParticelsEffectLogicProvider.h"
#include "game/render/providers/SlotHighlighterLogicProvider.h"
#include "game/render/providers/SoundEffectLogicProvider.h"
#include "game/render/providers/TransitionEffectLogicProvider.h"

namespace Korvane::Effects {

namespace {

// Bodies take behaviours in the order of these calls, so moving a line can change how an effect
// plays. For instance, a body with a content sound on its own object and a particle system in its
// tree suits two providers, and the sound one stands ahead of the particle one.
void RegisterBehaviours(TypeRegistry& registry) {
    registry.Register<AnimationEffectLogicProvider, IEffectLogicProvider>(
        "Korvane.Effects.AnimationEffectLogicProvider");
    registry.Register<SoundEffectLogicProvider, IEffectLogicProvider>("Korvane.Effects.SoundEffectLogicProvider");
    // The namespace is spelled out because this function, unlike RegisterRecords, has no using
    // directive for KMatchThree::Core.
    registry.Register<KMatchThree::Core::AnimatorEffectLogicProvider, IEffectLogicProvider>(
        "KMatchThree.Core.AnimatorEffectLogicProvider");
    registry.Register<ParticlesEffectLogicProvider, IEffectLogicProvider>(
        "Korvane.Effects.ParticlesEffectLogicProvider");
    registry.Register<RepaintEffectLogicProvider, IEffectLogicProvider>("Korvane.Effects.RepaintEffectLogicProvider");
    registry.Register<ShardParticelsEffectLogicProvider, IEffectLogicProvider>(
        "Korvane.Effects.ShardParticelsEffectLogicProvider");
    registry.Register<KMatchThree::Core::FlyEffectLogicProvider, IEffectLogicProvider>(
        "KMatchThree.Core.FlyEffectLogicProvider");
    registry.Register<KMatchThree::Core::TransitionEffectLogicProvider, IEffectLogicProvider>(
        "KMatchThree.Core.TransitionEffectLogicProvider");
    // NodeEffect and FeedLineEffect are behaviours too and take their place in the same order,
    // although their names lack the usual ending.
    registry.Register<NodeEffect, IEffectLogicProvider>("Korvane.Effects.NodeEffect");
    registry.Register<FeedLineEffect, IEffectLogicProvider>("Korvane.Effects.FeedLineEffect");
    registry.Register<SlotHighlighterLogicProvider, IEffectLogicProvider>(
        "Korvane.Effects.SlotHighlighterLogicProvider");
    registry.Register<LinedExplosionLogicProvider, IEffectLogicProvider>("Korvane.Effects.LinedExplosionLogicProvider");
}

// Registers what the routines read from their callbacks argument. A routine picks its record by
// type, as SlotHighlighterLogicProvider does with First<Callback>, so each provider's nested
// Callback needs an entry of its own.
void RegisterRecords(TypeRegistry& registry) {
    using namespace KMatchThree::Core;
    registry.Register<EffectTargetProvider, IEffectCallback>("KMatchThree.Core.EffectTargetProvider");
    // This type and the next two name EffectTargetProvider as their base, not IEffectCallback, so
    // they hang one level deeper. The base is entered first, and the interpolators below follow
    // the same pattern.
    registry.Register<EffectTransformProvider, EffectTargetProvider>("KMatchThree.Core.EffectTransformProvider");
    registry.Register<EffectVectorProvider, EffectTargetProvider>("KMatchThree.Core.EffectVectorProvider");
    registry.Register<NodeEffectItemProvider, EffectTargetProvider>("KMatchThree.Core.NodeEffectItemProvider");
    registry.Register<NodeEffectInterpolator, IEffectCallback>("KMatchThree.Core.NodeEffectInterpolator");
    registry.Register<NodeEffectLinearInterpolator, NodeEffectInterpolator>(
        "KMatchThree.Core.NodeEffectLinearInterpolator");
    registry.Register<NodeEffectCurveInterpolator, NodeEffectInterpolator>(
        "KMatchThree.Core.NodeEffectCurveInterpolator");
    // A nested class is joined to its owner by a plus sign, so FeedLineEffect::Callback ends in
    // FeedLineEffect+Callback.
    registry.Register<FeedLineEffect::Callback, IEffectCallback>("Korvane.Effects.FeedLineEffect+Callback");
    registry.Register<RepaintEffectLogicProvider::Callback, IEffectCallback>(
        "Korvane.Effects.RepaintEffectLogicProvider+Callback");
    registry.Register<ShardParticelsEffectLogicProvider::Callback, IEffectCallback>(
        "Korvane.Effects.ShardParticelsEffectLogicProvider+Callback");
    registry.Register<AnimatorEffectLogicProvider::Callback, IEffectCallback>(
        "KMatchThree.Core.AnimatorEffectLogicProvider+Callback");
    registry.Register<FlyEffectLogicProvider::Callback, IEffectCallback>(
        "KMatchThree.Core.FlyEffectLogicProvider+Callback");
    registry.Register<TransitionEffectLogicProvider::Callback, IEffectCallback>(
        "KMatchThree.Core.TransitionEffectLogicProvider+Callback");
    registry.Register<Korvane::Effects::SlotHighlighterLogicProvider::Callback, IEffectCallback>(
        "Korvane.Effects.SlotHighlighterLogicProvider+Callback");
    registry.Register<Korvane::Effects::LinedExplosionLogicProvider::Callback, IEffectCallback>(
        "Korvane.Effects.LinedExplosionLogicProvider+Callback");
}

// Registers the components that mark or configure a body. SlotHighlighterEffectTag and
// TransitionEffectInfo are what the providers of those effects look for in IsSuitable, and the
// latter also supplies the flight's speed, scale curve and easing.
void RegisterSettings(TypeRegistry& registry) {
    registry.Register<NodeEffectTag, Engine::Component>("Korvane.Effects.NodeEffectTag");
    registry.Register<FeedLineEffectTag, Engine::Component>("Korvane.Effects.FeedLineEffectTag");
    registry.Register<SlotHighlighterEffectTag, Engine::Component>("Korvane.Effects.SlotHighlighterEffectTag");
    registry.Register<AnimatorEffectInfo, Engine::Component>("Korvane.Effects.AnimatorEffectInfo");
    registry.Register<FlyEffectInfo, Engine::Component>("Korvane.Effects.FlyEffectInfo");
    registry.Register<TransitionEffectInfo, Engine::Component>("Korvane.Effects.TransitionEffectInfo");
    // The base here is BaseBehaviour, while the entries above use Engine::Component.
    registry.Register<LinedExplosionEffect, BaseBehaviour>("Korvane.Effects.LinedExplosionEffect");
}

} // namespace

void RegisterProviderTypes(TypeRegistry& registry) {
    RegisterBehaviours(registry);
    RegisterRecords(registry);
    RegisterSettings(registry);
}

} // namespace Korvane::Effects
