/*
 * Makes the animation components known to the type registry and opens a fixed set of members to
 * animated value setters. The members come in two layers: whole properties of a renderer,
 * behaviour or transform, and single channels such as x or a inside the vectors and colours that
 * those properties carry. Each member is registered as a getter and a setter for one owning type,
 * one value type and one name. RegisterAnimationTypes is the way in: it registers the components,
 * then the members, then installs the clip loader.
 */
#include "framework/ui/animation/AnimationTypes.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/animation/animator/AnimationSampler.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/animation/animator/ContentAnimatorAutoplay.h"
#include "framework/ui/animation/clips/ClipReader.h"
#include "framework/ui/animation/components/AnimatedMembers.h"
#include "framework/ui/animation/components/AnimationValueSetter.h"
#include "framework/ui/animation/components/EffectList.h"
#include "framework/ui/animation/components/LinearAnimator.h"
#include "framework/ui/animation/components/LockScale.h"
#include "framework/ui/animation/components/MaterialAnimator.h"
#include "framework/ui/animation/components/RandomRotation.h"
#include "framework/ui/animation/components/SetSortingLayer.h"
#include "framework/ui/animation/components/StepRotationAnimator.h"
#include "framework/ui/animation/physics/Collision2DEvent.h"
#include "framework/ui/animation/physics/Collision3DEvent.h"

namespace Korvane {
namespace {

// Writes go through SetColor instead of into a field, so the renderer gets to react to the change.
// R can be any type with color() and SetColor().
template <class R> void RegisterColor(const char* name = "color") {
    AnimatedMembers::Register<R, Engine::Color>(
        name, [](const R& renderer) { return renderer.color(); },
        [](R& renderer, Engine::Color value) { renderer.SetColor(value); });
}

// T is deduced from the member pointer, so one template serves channels of different number types.
// The pointer is captured by value because the lambdas outlive this call. The setter changes only
// the V it is handed.
template <class V, class T> void RegisterChannel(const char* name, T V::*channel) {
    AnimatedMembers::Register<V, T>(
        name, [channel](const V& value) { return value.*channel; },
        [channel](V& value, T written) { value.*channel = written; });
}

// The members that value setters in content reach: renderer colours, the transform's placement and
// the channels inside them.
void RegisterMembers() {
    RegisterColor<Engine::SpriteRenderer>();
    RegisterColor<Engine::MeshRenderer>();
    RegisterColor<Engine::TextRenderer>();
    // Registered on the Behaviour base class and written through SetEnabled, so switching by
    // animation takes the same path as switching from code.
    AnimatedMembers::Register<Engine::Behaviour, bool>(
        "enabled", [](const Engine::Behaviour& behaviour) { return behaviour.enabled(); },
        [](Engine::Behaviour& behaviour, bool value) { behaviour.SetEnabled(value); });
    // The getter returns a copy of the vector. Changing its x alone does not move the transform:
    // the changed vector has to be handed back to this setter.
    AnimatedMembers::Register<Engine::Transform, Engine::Vector3>(
        "localPosition", [](const Engine::Transform& transform) { return transform.localPosition(); },
        [](Engine::Transform& transform, Engine::Vector3 value) { transform.SetLocalPosition(value); });
    AnimatedMembers::Register<Engine::Transform, Engine::Vector3>(
        "localScale", [](const Engine::Transform& transform) { return transform.localScale(); },
        [](Engine::Transform& transform, Engine::Vector3 value) { transform.SetLocalScale(value); });
    RegisterChannel("x", &Engine::Vector3::x);
    RegisterChannel("y", &Engine::Vector3::y);
    RegisterChannel("z", &Engine::Vector3::z);
    RegisterChannel("r", &Engine::Color::r);
    RegisterChannel("g", &Engine::Color::g);
    RegisterChannel("b", &Engine::Color::b);
    RegisterChannel("a", &Engine::Color::a);
    // The channel names repeat those of Color above. The owning type tells the two sets apart, so
    // a lookup needs the type as well as the name.
    RegisterChannel("r", &Engine::Color32::r);
    RegisterChannel("g", &Engine::Color32::g);
    RegisterChannel("b", &Engine::Color32::b);
    RegisterChannel("a", &Engine::Color32::a);
}

} // namespace

// The registered names are plain strings, independent of the C++ class names: renaming a class
// leaves its string as it was, and changing a string changes what the registry knows the class by.
void RegisterAnimationTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<ContentAnimator, BaseBehaviour>("Korvane.ContentAnimator");
    registry.Register<AnimationSampler, BaseBehaviour>("Korvane.AnimationSampler");
    registry.Register<ContentAnimatorAutoplay, BaseBehaviour>("Korvane.ContentAnimatorAutoplay");
    registry.Register<AnimationValueSetter, BaseBehaviour>("Korvane.AnimationValueSetter");
    registry.Register<LinearAnimator, BaseBehaviour>("Korvane.LinearAnimator");
    registry.Register<MaterialAnimator, BaseBehaviour>("Korvane.MaterialAnimator");
    registry.Register<RandomRotation, BaseBehaviour>("Korvane.RandomRotation");
    registry.Register<LockScale, BaseBehaviour>("Korvane.LockScale");
    registry.Register<LockRotation, BaseBehaviour>("Korvane.LockRotation");
    registry.Register<StepRotationAnimator, BaseBehaviour>("Korvane.StepRotationAnimator");
    registry.Register<SetSortingLayer, BaseBehaviour>("Korvane.SetSortingLayer");
    registry.Register<Collision2DEvent, BaseBehaviour>("Korvane.Collision2DEvent");
    registry.Register<Trigger2DEvent, Engine::Component>("Korvane.Trigger2DEvent");
    registry.Register<Collision3DEvent, BaseBehaviour>("Korvane.Collision3DEvent");
    registry.Register<Trigger3DEvent, BaseBehaviour>("Korvane.Trigger3DEvent");
    registry.Register<EffectList, Engine::Component>("Korvane.EffectList");
    RegisterMembers();
    ClipReader::InstallLoader();
}

} // namespace Korvane
