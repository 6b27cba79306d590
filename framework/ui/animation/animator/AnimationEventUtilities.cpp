/*
 * Decides which clip events a sampling step has passed and calls each on one component of the
 * animated object. IsTimeForEvent makes the time test; Invoke matches function name, parameter
 * kind and component class against a shared list of handlers that is filled by the Register
 * templates.
 */
#include "framework/ui/animation/animator/AnimationEventUtilities.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/AssetManager.h"

namespace Korvane {
namespace {

// A loaded asset wins over a template of the same name; null when neither exists.
std::shared_ptr<Engine::GameObject> ObjectNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto asset = ContentManager::AssetManager::GetAsset(name)) return asset;
    return Engine::Templates::Find(name) ? Engine::Templates::Prototype(name) : nullptr;
}

} // namespace

// The range is open at the last time and closed at the new one, so an event lying exactly on a
// sample is met by the step that arrives there and not again by the next.
bool AnimationEventUtilities::IsTimeForEvent(bool reverse, float eventTime, float lastTime, float time) {
    if (lastTime == time) return false;
    if (!reverse) {
        if (time > lastTime) return lastTime < eventTime && eventTime <= time;
        // Wrapped forwards, say from 0.9 to 0.1: events at 0.95 and 0.05 are met, one at 0.5 is
        // not.
        return eventTime > lastTime || eventTime <= time;
    }
    if (time < lastTime) return time <= eventTime && eventTime < lastTime;
    return eventTime < lastTime || eventTime >= time;
}

// Later tests overwrite earlier ones: text "a" with integer 3 gives Int. A zero number counts as
// no parameter.
AnimationEventUtilities::ParameterKind AnimationEventUtilities::KindOf(const Engine::AnimationEvent& event) {
    ParameterKind kind = ParameterKind::None;
    if (!event.stringParameter.empty()) kind = ParameterKind::String;
    if (event.intParameter != 0) kind = ParameterKind::Int;
    if (event.floatParameter != 0) kind = ParameterKind::Float;
    if (!event.objectReferenceParameter.empty()) kind = ParameterKind::Object;
    return kind;
}

bool AnimationEventUtilities::Accepts(const Handler& handler, ParameterKind eventKind) {
    // A handler with a parameter also takes an event without one, which then passes its empty value.
    return handler.kind == eventKind || eventKind == ParameterKind::None;
}

void AnimationEventUtilities::Invoke(Engine::GameObject& object, const Engine::AnimationEvent& event) {
    const ParameterKind kind = KindOf(event);
    // Copies: a handler may change the object's components or register further handlers.
    const auto components = object.GetAllComponents();
    const auto handlers = Handlers();
    for (const auto& component : components) {
        if (!component->IsAlive()) continue;
        for (const Handler& handler : handlers) {
            // The class test must pass before the call, which casts without checking.
            if (handler.name != event.functionName || !Accepts(handler, kind) || !handler.is(*component)) continue;
            Argument argument{event.stringParameter, event.intParameter, event.floatParameter, nullptr};
            if (handler.kind == ParameterKind::Object) argument.object = ObjectNamed(event.objectReferenceParameter);
            handler.call(*component, argument);
            return;
        }
    }
}

std::vector<AnimationEventUtilities::Handler>& AnimationEventUtilities::Handlers() {
    static std::vector<Handler> handlers;
    return handlers;
}

void AnimationEventUtilities::Clear() { Handlers().clear(); }

} // namespace Korvane
