/*
 * Builds the linear curves used by effect settings, from numbers or from text.
 */
#include "game/render/effects/EffectCurve.h"

#include "engine/scene/FieldValues.h"

#include <string>
#include <vector>

namespace Korvane::Effects {
namespace {

Engine::Keyframe Key(float time, float value) {
    Engine::Keyframe key;
    key.time = time;
    key.value = value;
    key.interpolation = Engine::KeyInterpolation::Linear;
    return key;
}

} // namespace

Engine::AnimationCurve EffectCurve::Constant(float value) { return Engine::AnimationCurve({Key(0, value)}); }

Engine::AnimationCurve EffectCurve::Line(float from, float to) {
    return Engine::AnimationCurve({Key(0, from), Key(1, to)});
}

// Entries without a colon or with an unreadable number are skipped and the rest still count:
// "0:0,x,1:2" gives the keys (0, 0) and (1, 2). Keys are passed on in text order.
Engine::AnimationCurve EffectCurve::Parse(std::string_view text, const Engine::AnimationCurve& fallback) {
    std::vector<Engine::Keyframe> keys;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        // After the last entry the text becomes empty, which ends the loop; adding one to npos
        // would wrap to zero and read the same entry again.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) continue;
        const auto time = Engine::FieldValues::ParseFloat(entry.substr(0, colon));
        const auto value = Engine::FieldValues::ParseFloat(entry.substr(colon + 1));
        if (time && value) keys.push_back(Key(*time, *value));
    }
    return keys.empty() ? fallback : Engine::AnimationCurve(std::move(keys));
}

} // namespace Korvane::Effects
