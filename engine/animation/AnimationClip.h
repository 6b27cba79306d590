#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/WrapMode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

/// The object properties a clip's curves can drive. Everything that is not a transform channel, a
/// colour channel, alpha, the active switch or the sprite is a component's own property, offered by
/// name to the object's animatable components.
enum class AnimatedProperty : std::uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Alpha,
    Active,
    Sprite,
    Custom
};

/// A sprite shown from a time on, by its name.
struct SpriteKey {
    float time = 0;
    std::string sprite;
    bool operator==(const SpriteKey&) const = default;
};

/// One curve of a clip: which object below the animated one (a path of child names, empty for the
/// object itself), which property, and the keys.
struct AnimationCurveBinding {
    std::string path;
    std::string property;
    AnimatedProperty kind = AnimatedProperty::Custom;
    AnimationCurve curve;
    /// The keys of a sprite curve (a sprite has no numbers to interpolate); empty otherwise.
    std::vector<SpriteKey> sprites;
};

/// An animation: curves on object properties over a length of time, a wrap mode and events. Clips
/// are shared and never change once loaded; playing them keeps its state elsewhere.
class AnimationClip {
public:
    /// The clip's name.
    const std::string& name() const { return clipName; }
    void SetName(std::string value) { clipName = std::move(value); }
    /// The length in seconds.
    float length() const { return clipLength; }
    /// Sets the length; negative values are taken as 0.
    void SetLength(float seconds) { clipLength = seconds > 0 ? seconds : 0.0f; }
    /// How the clip's time runs past its end.
    WrapMode wrapMode() const { return mode; }
    void SetWrapMode(WrapMode value) { mode = value; }

    /// Adds a curve on a property ("position.x", "rotation.z", "scale.y", "color.a", "alpha",
    /// "active", or a component's own property such as "fill") of the object at the path.
    void AddCurve(std::string path, std::string property, AnimationCurve curve);
    /// Adds a sprite curve ("sprite") of the object at the path; the keys are sorted by time.
    void AddSpriteCurve(std::string path, std::vector<SpriteKey> keys);
    /// The curves, in the order added.
    const std::vector<AnimationCurveBinding>& curves() const { return curveList; }

    /// Adds an event; the events stay sorted by time, equal times in the order added.
    void AddEvent(AnimationEvent event);
    /// The events in time order.
    const std::vector<AnimationEvent>& events() const { return eventList; }

    /// Poses the object (and the children the curves name) as the clip stands at the time, clamped
    /// into [0, length]. For repeated sampling bind the clip once instead (AnimationClipBinding).
    void SampleAnimation(GameObject& root, float time) const;

    /// The property a name stands for.
    static AnimatedProperty PropertyOf(std::string_view name);

private:
    std::string clipName;
    float clipLength = 0;
    WrapMode mode = WrapMode::Default;
    std::vector<AnimationCurveBinding> curveList;
    std::vector<AnimationEvent> eventList;
};

} // namespace Engine
