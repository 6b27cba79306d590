#pragma once

#include "engine/animation/AnimationEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

namespace Korvane {

/// The finding of a clip's events between two sample times and their calls on the object's
/// components. A component class takes events through handlers registered by name (the methods an
/// event can call), tried in registration order.
class AnimationEventUtilities {
public:
    /// The kind of an event's parameter, or of a handler's.
    enum class ParameterKind { None, String, Int, Float, Object };

    /// True when an event at eventTime lies in the step from lastTime to time: after the last time
    /// and up to the time going forwards, the other way round reversed, across the wrap when the
    /// time went the other way.
    static bool IsTimeForEvent(bool reverse, float eventTime, float lastTime, float time);
    /// The event's parameter kind: a text, else a non-zero integer, else a non-zero float, else an
    /// object; a later one counts over an earlier one.
    static ParameterKind KindOf(const Engine::AnimationEvent& event);
    /// Calls the event on the first component of the object (in component order) that has a handler
    /// for it; an event no component takes is dropped.
    static void Invoke(Engine::GameObject& object, const Engine::AnimationEvent& event);

    /// Registers a handler of C without parameter under the name.
    template <class C> static void Register(std::string name, void (C::*method)()) {
        Add<C>(std::move(name), ParameterKind::None, [method](C& target, const Argument&) { (target.*method)(); });
    }
    /// Registers a handler of C with a text parameter.
    template <class C> static void Register(std::string name, void (C::*method)(const std::string&)) {
        Add<C>(std::move(name), ParameterKind::String,
               [method](C& target, const Argument& argument) { (target.*method)(argument.text); });
    }
    /// Registers a handler of C with an integer parameter.
    template <class C> static void Register(std::string name, void (C::*method)(int)) {
        Add<C>(std::move(name), ParameterKind::Int,
               [method](C& target, const Argument& argument) { (target.*method)(argument.integer); });
    }
    /// Registers a handler of C with a float parameter.
    template <class C> static void Register(std::string name, void (C::*method)(float)) {
        Add<C>(std::move(name), ParameterKind::Float,
               [method](C& target, const Argument& argument) { (target.*method)(argument.number); });
    }
    /// Registers a handler of C with an object parameter.
    template <class C>
    static void Register(std::string name, void (C::*method)(const std::shared_ptr<Engine::GameObject>&)) {
        Add<C>(std::move(name), ParameterKind::Object,
               [method](C& target, const Argument& argument) { (target.*method)(argument.object); });
    }
    /// Forgets every handler (for tests).
    static void Clear();

private:
    struct Argument {
        std::string text;
        int integer = 0;
        float number = 0;
        std::shared_ptr<Engine::GameObject> object;
    };
    struct Handler {
        std::string name;
        ParameterKind kind;
        /// The handler's class test.
        std::function<bool(Engine::Component&)> is;
        std::function<void(Engine::Component&, const Argument&)> call;
    };

    template <class C>
    static void Add(std::string name, ParameterKind kind, std::function<void(C&, const Argument&)> call) {
        Handlers().push_back({std::move(name), kind,
                              [](Engine::Component& component) { return dynamic_cast<C*>(&component) != nullptr; },
                              [call = std::move(call)](Engine::Component& component, const Argument& argument) {
                                  call(static_cast<C&>(component), argument);
                              }});
    }
    static std::vector<Handler>& Handlers();
    static bool Accepts(const Handler& handler, ParameterKind eventKind);
};

} // namespace Korvane
