/*
 * Keeps one list of named clips for the whole process, filled by hand or on demand. A look-up
 * tries the registered clips, then the names that already failed, and only then calls the loader,
 * whose clip is stored just as a hand-made registration is. Nothing here locks the shared state.
 */
#include "engine/animation/AnimationClips.h"

#include "engine/platform/Guarded.h"

#include <utility>

namespace Engine {
namespace {

struct ClipState {
    AnimationClips::Loader loader;
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> clips;
    std::vector<std::string> missing;
};

ClipState& State() {
    static ClipState state;
    return state;
}

} // namespace

void AnimationClips::SetLoader(Loader loader) {
    State().loader = std::move(loader);
    // A new loader may know names the old one could not give, so failures are forgotten while
    // registered clips stay.
    State().missing.clear();
}

void AnimationClips::Register(std::string name, std::shared_ptr<const AnimationClip> clip) {
    auto& state = State();
    std::erase(state.missing, name);
    for (auto& entry : state.clips)
        if (entry.first == name) {
            entry.second = std::move(clip);
            return;
        }
    state.clips.emplace_back(std::move(name), std::move(clip));
}

std::shared_ptr<const AnimationClip> AnimationClips::Find(std::string_view name) {
    auto& state = State();
    for (const auto& entry : state.clips)
        if (entry.first == name) return entry.second;
    if (!state.loader || name.empty()) return nullptr;
    for (const auto& failed : state.missing)
        if (failed == name) return nullptr;
    std::shared_ptr<const AnimationClip> loaded;
    // The call runs on a copy, so a loader that itself calls SetLoader does not destroy the
    // function it is running in.
    const auto loader = state.loader;
    Guarded([&] { loaded = loader(name); });
    if (!loaded) {
        state.missing.emplace_back(name);
        return nullptr;
    }
    Register(std::string(name), loaded);
    return loaded;
}

std::vector<std::string> AnimationClips::Names() {
    std::vector<std::string> names;
    for (const auto& entry : State().clips) names.push_back(entry.first);
    return names;
}

void AnimationClips::Clear() {
    State().clips.clear();
    State().missing.clear();
}

} // namespace Engine
