/*
 * Turns parsed key/value blocks into engine clips. Parse and ReadLibrary build the entry tree from
 * text, Read walks one block's curves and then its events, and both raise a shared lastTime that
 * becomes the length when the block gives none. Malformed input is mostly tolerated: entries of
 * the wrong form are skipped and unreadable numbers take a fallback. InstallLoader closes the
 * circle, since a library's "clip" name looked up in Engine::AnimationClips can come back here
 * through Parse.
 */
#include "framework/ui/animation/clips/ClipReader.h"

#include "engine/animation/AnimationClips.h"
#include "engine/platform/Debug.h"
#include "engine/scene/FieldValues.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Korvane {
namespace {

using Serialization::Entry;

// The first child with the key wins, so a repeated key is ignored. The pointer leads into the
// entry's own list and is good only while the parsed tree lives.
const Entry* Child(const Entry& entry, std::string_view key) {
    for (const Entry& child : entry.childs)
        if (child.key && *child.key == key) return &child;
    return nullptr;
}

std::string Text(const Entry& entry, std::string_view key, std::string fallback = {}) {
    const Entry* child = Child(entry, key);
    return child && child->value && child->form == Entry::Form::Scalar ? *child->value : std::move(fallback);
}

float Number(const Entry& entry, std::string_view key, float fallback = 0) {
    const Entry* child = Child(entry, key);
    if (!child || !child->value || child->form != Entry::Form::Scalar) return fallback;
    return Engine::FieldValues::ParseFloat(*child->value).value_or(fallback);
}

// Stricter than Child: a key with an empty value counts as not given. NumberCurve relies on this
// to tell a written slope of 0, which stays flat, from a missing one, which Number would also read
// as 0.
bool Has(const Entry& entry, std::string_view key) {
    const Entry* child = Child(entry, key);
    return child && child->form == Entry::Form::Scalar && child->value && !child->value->empty();
}

Engine::WrapMode WrapModeOf(const std::string& text) {
    constexpr std::array<std::pair<std::string_view, Engine::WrapMode>, 5> names{{
        {"Default", Engine::WrapMode::Default},
        {"Once", Engine::WrapMode::Once},
        {"Loop", Engine::WrapMode::Loop},
        {"PingPong", Engine::WrapMode::PingPong},
        {"ClampForever", Engine::WrapMode::ClampForever},
    }};
    for (const auto& [name, mode] : names)
        if (name == text) return mode;
    // A number counts only when it equals one of the listed modes, so the cast never yields a mode
    // outside the table: "2" gives Loop, while "3" matches nothing and ends as Default.
    const auto number = Engine::FieldValues::ParseInt(text);
    if (number)
        for (const auto& entry : names)
            if (static_cast<int>(entry.second) == *number) return entry.second;
    return Engine::WrapMode::Default;
}

Engine::KeyInterpolation InterpolationOf(const std::string& text, Engine::KeyInterpolation fallback) {
    if (text == "Constant" || text == "0") return Engine::KeyInterpolation::Constant;
    if (text == "Linear" || text == "1") return Engine::KeyInterpolation::Linear;
    if (text == "Hermite" || text == "2") return Engine::KeyInterpolation::Hermite;
    return fallback;
}

// Splits at commas, trims spaces and drops empty names: "a, b,,c" gives "a", "b" and "c".
std::vector<std::string> Properties(const std::string& text) {
    std::vector<std::string> names;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        std::string_view name = rest.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!name.empty()) names.emplace_back(name);
        // Without a further comma the rest becomes empty, which ends the loop; adding 1 to npos
        // would wrap to 0 and read the same name for ever.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return names;
}

/// The keys of a number curve; slopes the file leaves out are made smooth.
Engine::AnimationCurve NumberCurve(const Entry& keys, Engine::KeyInterpolation interpolation) {
    std::vector<Engine::Keyframe> frames;
    std::vector<std::pair<bool, bool>> given;
    for (const Entry& key : keys.childs) {
        if (key.form != Entry::Form::Block) continue;
        Engine::Keyframe frame;
        frame.time = Number(key, "time");
        frame.value = Number(key, "value");
        frame.inTangent = Number(key, "in");
        frame.outTangent = Number(key, "out");
        frame.interpolation = InterpolationOf(Text(key, "interpolation"), interpolation);
        frames.push_back(frame);
        // Remembers which slopes were written, because after Number a missing slope and a written
        // 0 look alike.
        given.emplace_back(Has(key, "in"), Has(key, "out"));
    }
    // Sorts indices instead of the frames, so that the same order can be applied to both lists and
    // each key keeps its own flags. The stable sort leaves keys of equal time in the order of the
    // file.
    std::vector<std::size_t> order(frames.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t left, std::size_t right) { return frames[left].time < frames[right].time; });
    std::vector<Engine::Keyframe> sorted;
    std::vector<std::pair<bool, bool>> sortedGiven;
    for (const std::size_t index : order) {
        sorted.push_back(frames[index]);
        sortedGiven.push_back(given[index]);
    }
    // Runs after sorting, because a smooth slope depends on the neighbouring keys in time. The two
    // sides are filled separately: a key with only "in" written keeps it and gets a smooth "out".
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        const float smooth = Engine::AnimationCurve::SmoothTangent(sorted, index);
        if (!sortedGiven[index].first) sorted[index].inTangent = smooth;
        if (!sortedGiven[index].second) sorted[index].outTangent = smooth;
    }
    return Engine::AnimationCurve(std::move(sorted));
}

std::vector<Engine::SpriteKey> SpriteKeys(const Entry& keys) {
    std::vector<Engine::SpriteKey> sprites;
    for (const Entry& key : keys.childs)
        if (key.form == Entry::Form::Block) sprites.push_back({Number(key, "time"), Text(key, "sprite")});
    return sprites;
}

// Adds the curve once for each listed property, all from the same keys. The key times raise
// lastTime before the properties are looked at, so they count towards the length whatever the
// properties are. A curve without "keys" adds nothing.
void ReadCurve(const Entry& curve, Engine::AnimationClip& clip, float& lastTime) {
    const Entry* keys = Child(curve, "keys");
    if (!keys) return;
    for (const Entry& key : keys->childs)
        if (key.form == Entry::Form::Block) lastTime = std::max(lastTime, Number(key, "time"));
    const std::string path = Text(curve, "path");
    for (const std::string& property : Properties(Text(curve, "property"))) {
        const auto kind = Engine::AnimationClip::PropertyOf(property);
        if (kind == Engine::AnimatedProperty::Sprite) {
            clip.AddSpriteCurve(path, SpriteKeys(*keys));
            continue;
        }
        // An on-off switch has no in-between: its keys hold unless the file says otherwise.
        const auto fallback = kind == Engine::AnimatedProperty::Active ? Engine::KeyInterpolation::Constant
                                                                       : Engine::KeyInterpolation::Hermite;
        // Interpolation is settled from the inside out: the key's own setting, then the curve's,
        // then the fallback for the kind of property.
        clip.AddCurve(path, property, NumberCurve(*keys, InterpolationOf(Text(curve, "interpolation"), fallback)));
    }
}

void ReadEvent(const Entry& block, Engine::AnimationClip& clip, float& lastTime) {
    Engine::AnimationEvent event;
    event.time = Number(block, "time");
    event.functionName = Text(block, "function");
    event.stringParameter = Text(block, "string");
    event.intParameter = Engine::FieldValues::ParseInt(Text(block, "int")).value_or(0);
    event.floatParameter = Number(block, "float");
    event.objectReferenceParameter = Text(block, "object");
    // An event without a function is dropped before lastTime is raised, so it cannot lengthen the
    // clip.
    if (event.functionName.empty()) return;
    lastTime = std::max(lastTime, event.time);
    clip.AddEvent(std::move(event));
}

// Whatever waits for a clip waits its whole length: one that never ends would hold a piece, a page or
// a level for ever.
float Length(float length, const std::string& name) {
    if (std::isfinite(length) && length >= 0 && length <= ClipReader::maxLength) return length;
    // Too long or negative lengths go to the nearest bound, 75 to 60 and -2 to 0, but an infinite
    // or NaN length becomes 0 and not the maximum.
    const float clamped = std::isfinite(length) ? std::clamp(length, 0.0f, ClipReader::maxLength) : 0.0f;
    Engine::Debug::LogWarning("The clip \"" + name + "\" has the \"length\" " + std::to_string(length) + "; it plays " +
                              std::to_string(clamped) + " seconds");
    return clamped;
}

} // namespace

std::shared_ptr<Engine::AnimationClip> ClipReader::Read(const Entry& block, std::string name) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetWrapMode(WrapModeOf(Text(block, "wrapMode")));
    // Starts at 0 and only grows, so a clip without keys and events gets the length 0 and negative
    // times have no effect.
    float lastTime = 0;
    if (const Entry* curves = Child(block, "curves"))
        for (const Entry& curve : curves->childs)
            if (curve.form == Entry::Form::Block) ReadCurve(curve, *clip, lastTime);
    if (const Entry* events = Child(block, "events"))
        for (const Entry& event : events->childs)
            if (event.form == Entry::Form::Block) ReadEvent(event, *clip, lastTime);
    // Has to follow both loops, since lastTime is complete only then. A "length" that is present
    // but not a number also falls back to lastTime. The warning takes the name from the clip
    // because the parameter has been moved from.
    clip->SetLength(Length(Has(block, "length") ? Number(block, "length", lastTime) : lastTime, clip->name()));
    return clip;
}

// Problems are only logged, and whatever the reader still understood is used. The root of the text
// is itself the clip block, so a text without any entries gives none.
std::shared_ptr<Engine::AnimationClip> ClipReader::Parse(std::string_view text, std::string name) {
    const Serialization::Reader reader(text);
    for (const auto& problem : reader.Problems())
        Engine::Debug::LogWarning("The clip \"" + name + "\", line " + std::to_string(problem.line) + ": " +
                                  problem.message);
    if (reader.data().childs.empty()) return nullptr;
    return Read(reader.data(), std::move(name));
}

std::vector<ClipReader::LibraryEntry> ClipReader::ReadLibrary(std::string_view text) {
    std::vector<LibraryEntry> library;
    const Serialization::Reader reader(text);
    for (const Entry& block : reader.data().childs) {
        if (block.form != Entry::Form::Block) continue;
        LibraryEntry entry;
        entry.name = Text(block, "name");
        // Only the exact text "1" reverses; other values, "true" included, play forwards.
        entry.reverse = Text(block, "reverse") == "1";
        // The mere presence of "clip" selects the lookup by name, even if curves stand beside it.
        // Otherwise the library block doubles as the clip block and the clip takes the entry's
        // name.
        if (Child(block, "clip")) {
            const std::string clipName = Text(block, "clip");
            entry.clip = Engine::AnimationClips::Find(clipName);
            if (!entry.clip)
                Engine::Debug::LogError("The clip \"" + clipName + "\" of \"" + entry.name + "\" is not found");
        } else {
            entry.clip = Read(block, entry.name);
        }
        library.push_back(std::move(entry));
    }
    return library;
}

std::string ClipReader::FileOf(std::string_view name) { return "Clips/" + std::string(name) + ".ks"; }

void ClipReader::InstallLoader() {
    Engine::AnimationClips::SetLoader([](std::string_view name) -> std::shared_ptr<const Engine::AnimationClip> {
        const std::string file = FileOf(name);
        // The name becomes part of a file path, so the path is checked before anything is read. A
        // refused path or a missing file gives none silently; only a file that exists but holds no
        // clip is logged here.
        if (!Serialization::TextData::IsSafeRelativePath(file)) return nullptr;
        const auto text = Serialization::TextData::LoadText(file, Serialization::TextCatalog::StreamingAssets);
        if (!text) return nullptr;
        auto clip = Parse(*text, std::string(name));
        if (!clip) Engine::Debug::LogError("No clip in " + file);
        return clip;
    });
}

} // namespace Korvane
