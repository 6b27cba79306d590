#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Implemented by components whose properties clips can drive beyond the transform and the
/// renderers' colours: a graphic's colour, alpha or fill, a canvas group's alpha, a component's own
/// numbers. The clip offers each property by its name ("color.a", "alpha", "fill", "sprite", or a
/// component's own field name); a component that does not know the name answers false.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    /// Receives one animated number; true when the component has that property.
    virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
    /// The current value of a number property, or none when the component has no such property (so
    /// that procedural motion can start from what is shown).
    virtual std::optional<float> GetAnimatedFloat(std::string_view property) const {
        static_cast<void>(property);
        return std::nullopt;
    }
    /// Receives an animated sprite by its name; true when the component shows sprites.
    virtual bool SetAnimatedSprite(std::string_view property, const std::string& spriteName) {
        static_cast<void>(property);
        static_cast<void>(spriteName);
        return false;
    }
    /// Called once a sample wrote every property of the object, so derived state can follow.
    virtual void OnDidApplyAnimationProperties() {}
};

} // namespace Engine
