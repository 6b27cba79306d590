/*
 * Turns a sorted list of keys into a value at any time. The constructor's sort is what lets
 * evaluation clamp against the first and last key and find the segment between them by binary
 * search.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyframes(std::move(keys)) {
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& left, const Keyframe& right) { return left.time < right.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) return 0;
    // Written as a negation so that a NaN time also ends here and never reaches the search.
    if (!(time > keyframes.front().time)) return keyframes.front().value;
    if (time >= keyframes.back().time) return keyframes.back().value;
    // The first key later than the time closes the segment.
    const auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& to = *next;
    // Both neighbours exist because the ends were handled above. Of several inner keys at one time
    // the last starts the segment, so values 2 and then 5 at the same time make a step that reads
    // 5 there.
    const Keyframe& from = *(next - 1);
    const float span = to.time - from.time;
    if (from.interpolation == KeyInterpolation::Constant || !(span > 0)) return from.value;
    const float s = (time - from.time) / span;
    if (from.interpolation == KeyInterpolation::Linear) return from.value + (to.value - from.value) * s;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor span. From 0 at 0
    // s to 10 at 2 s with an out tangent of 4 and an in tangent of 0, time 1 gives 5 + 0.125 * 2 *
    // 4 = 6.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

float AnimationCurve::SmoothTangent(const std::vector<Keyframe>& keys, std::size_t index) {
    if (index == 0 || index + 1 >= keys.size()) return 0;
    const Keyframe& before = keys[index - 1];
    const Keyframe& after = keys[index + 1];
    // A peak, a dip or a plateau stays flat there, so the curve never overshoots its keys.
    if ((keys[index].value - before.value) * (after.value - keys[index].value) <= 0) return 0;
    const float span = after.time - before.time;
    // Values 0, 2, 6 at times 0, 1, 3 give the middle key a slope of 6 / 3 = 2.
    return span > 0 ? (after.value - before.value) / span : 0.0f;
}

} // namespace Engine
