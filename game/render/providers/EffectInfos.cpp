/*
 * Fills the effect settings components from text fields. Each setter passes the present value as
 * the fallback, so a field that is left out keeps its default or earlier value. The two helpers
 * accept more than one spelling of a range and of a name list.
 */
#include "game/render/providers/EffectInfos.h"

#include "engine/scene/FieldValues.h"
#include "game/render/effects/EffectCurve.h"

namespace Korvane::Effects {
namespace {

Utilities::FloatRange RangeOf(const Engine::FieldValues& fields, std::string_view key, Utilities::FloatRange fallback) {
    const std::string* text = fields.Find(key);
    if (!text) return fallback;
    // A plain number is tried first and becomes a range built from that one value; other text goes
    // to the range parser.
    if (const auto single = Engine::FieldValues::ParseFloat(*text)) return Utilities::FloatRange(*single);
    return Utilities::FloatRange::Parse(*text);
}

// A nested list wins; the comma-separated text is split only when that list is empty. Empty pieces
// are dropped and spaces are kept, so "A,,B" gives A and B.
std::vector<std::string> Names(const Engine::FieldValues& fields, std::string_view key) {
    std::vector<std::string> names = fields.List(key);
    if (!names.empty()) return names;
    const std::string text = fields.Text(key);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) names.push_back(text.substr(start, end - start));
        // After the last piece this passes the text's size, which ends the loop.
        start = end + 1;
    }
    return names;
}

} // namespace

void AnimatorEffectInfo::SetFields(const Engine::FieldValues& fields) {
    // Either key shows that the list was given; without this check a missing field would empty the
    // present names.
    if (fields.Find("aniClips") || fields.Find("aniClips.0")) aniClips = Names(fields, "aniClips");
}

FlyEffectInfo::FlyEffectInfo() : scale(EffectCurve::Constant(1)) {}

void FlyEffectInfo::SetFields(const Engine::FieldValues& fields) {
    speed = RangeOf(fields, "speed", speed);
    acceleration = fields.Float("acceleration", acceleration);
    scale = EffectCurve::Parse(fields.Text("scale"), scale);
    rotate = fields.Bool("rotate", rotate);
}

TransitionEffectInfo::TransitionEffectInfo() : scale(EffectCurve::Constant(1)) {}

void TransitionEffectInfo::SetFields(const Engine::FieldValues& fields) {
    speed = RangeOf(fields, "speed", speed);
    offsetDistace = RangeOf(fields, "offsetDistace", offsetDistace);
    offsetAngle = RangeOf(fields, "offsetAngle", offsetAngle);
    const int easingValue = fields.Int("easing", static_cast<int>(easing));
    // The number is checked before the cast, so one outside 0 to 15 leaves the easing as it was.
    if (easingValue >= 0 && easingValue <= 15) easing = static_cast<Utilities::EasingFunctions::Easing>(easingValue);
    scale = EffectCurve::Parse(fields.Text("scale"), scale);
    rotate = fields.Bool("rotate", rotate);
}

} // namespace Korvane::Effects
