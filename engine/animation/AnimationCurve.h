#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// How the value runs from one key to the next.
enum class KeyInterpolation {
    Constant = 0, ///< holds the key's value until the next key
    Linear = 1,   ///< a straight line to the next key
    Hermite = 2   ///< a cubic through both keys with the out tangent of this key and the in tangent of the next
};

/// One key of a curve: a value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slope (value per second) arriving at the key.
    float inTangent = 0;
    /// Slope leaving the key.
    float outTangent = 0;
    /// How the segment that starts at this key is drawn.
    KeyInterpolation interpolation = KeyInterpolation::Hermite;
    bool operator==(const Keyframe&) const = default;
};

/// A float over time given by keys in ascending time order. Before the first key the curve holds the
/// first value, after the last the last value; a curve without keys is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve of these keys; they are sorted by time (keys of equal time keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The value at a time.
    float Evaluate(float time) const;
    /// The keys, in time order.
    const std::vector<Keyframe>& keys() const { return keyframes; }
    /// The time of the last key (0 without keys).
    float EndTime() const { return keyframes.empty() ? 0.0f : keyframes.back().time; }

    /// A smooth slope for the key at the index: the slope between its neighbours where the curve runs
    /// on through the key, flat at the ends and at peaks, dips and plateaus. Keys whose file gives no
    /// tangents get it.
    static float SmoothTangent(const std::vector<Keyframe>& keys, std::size_t index);

private:
    std::vector<Keyframe> keyframes;
};

} // namespace Engine
