#pragma once

#include <string>

namespace Engine {

/// A call a clip makes when its time passes a point: a function name and one parameter, which is a
/// text, an integer, a float or an object (the name of a template, handed over as its prototype).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    /// The template whose prototype object is the object parameter; empty for none.
    std::string objectReferenceParameter;
    bool operator==(const AnimationEvent&) const = default;
};

} // namespace Engine
