/*
 * Turns an object's clip name into a catalogue ID and asks the installed output to play it.
 * SetFields stores the mappings, the first Play after it builds the lookup map, and the volume and
 * a rate limit shared by all objects decide whether the ID is passed on.
 */
#include "framework/ui/audio/ContentSound.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"

#include <utility>

namespace Korvane {
namespace {

ContentSound::Output& CurrentOutput() {
    static ContentSound::Output output;
    return output;
}

// Shared by every player in the process: two objects sounding one ID at once are heard once.
std::map<std::string, float, std::less<>>& Limiter() {
    static std::map<std::string, float, std::less<>> limiter;
    return limiter;
}

// Those IDs belong to a sound middleware this game does not contain.
constexpr std::string_view foreignPrefix = "event:/";

} // namespace

void ContentSound::SetOutput(Output output) { CurrentOutput() = std::move(output); }

void ContentSound::ResetLimiter() { Limiter().clear(); }

void ContentSound::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    clips.clear();
    for (const auto& [name, clip] : fields.All()) clips.push_back({name, clip});
    isInitialized = false;
}

void ContentSound::Play(const std::string& name) {
    if (name.empty()) return;
    if (!isInitialized) {
        byName.clear();
        // For a repeated name emplace keeps the first mapping and ignores later ones.
        for (const Sound& sound : clips) byName.emplace(sound.name, sound.clip);
        isInitialized = true;
    }
    const Output& output = CurrentOutput();
    if (!output.soundsVolume || output.soundsVolume() <= 0) return;
    const auto found = byName.find(name);
    if (found == byName.end() || found->second.empty()) return;
    const std::string& id = found->second;
    const float now = Engine::Time::CurrentTime();
    auto& limiter = Limiter();
    // With a last play at 10.00 s, a request at 10.02 is dropped because 10.03 is still ahead,
    // while one at 10.05 passes. A dropped request does not renew the time, so steady requests
    // cannot silence an ID for good.
    if (const auto last = limiter.find(id); last != limiter.end() && last->second + limiterDelay > now) return;
    limiter[id] = now;
    if (id.starts_with(foreignPrefix)) return;
    if (output.play) output.play(id);
}

} // namespace Korvane
