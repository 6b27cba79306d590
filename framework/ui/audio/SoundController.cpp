/*
 * Loads clips from the sounds folder and plays them on engine audio sources. GetClip finds or
 * loads a clip and hands it to a callback, which leads to one of the Play methods. These make sure
 * the core object exists and use its shared source for plain effects, or a pooled source for
 * effects with modifiers and for music. Everything is kept in one static state, so volumes set
 * before a source exists are applied once it is created or started.
 */
#include "framework/ui/audio/SoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/serialization/stores/TextData.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

namespace Korvane::Sounds {
namespace {

struct ControllerState {
    std::shared_ptr<Engine::GameObject> core;
    std::shared_ptr<Engine::GameObject> listener;
    std::shared_ptr<Engine::AudioSource> sfxSource;
    std::shared_ptr<Engine::AudioSource> musicSource;
    // The pool grows when no source is idle and is emptied only by BuildCore or Reset. The music
    // source is one of its members too.
    std::vector<std::shared_ptr<Engine::AudioSource>> specialSources;
    float soundVolume = 1;
    float musicVolumeMultiplier = 1;
    float musicVolume = 1;
    std::optional<std::string> rootFolderPath;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> clips;
    // Paths that GetClip skips without a message: those leading out of the folder and those whose
    // clip has no frames. The list survives BuildCore and is emptied by Reset.
    std::vector<std::string> ignore;
};

ControllerState& State() {
    static ControllerState state;
    return state;
}

void EnsureCore() {
    if (!Engine::IsAlive(State().core)) SoundController::BuildCore();
}

// Call EnsureCore first, because a new source is attached to the core's transform. Sources are
// reused once silent: two overlapping effects take two sources, and an effect started after both
// have ended gets the first one again.
std::shared_ptr<Engine::AudioSource> IdleSpecialSource() {
    ControllerState& state = State();
    for (const auto& source : state.specialSources)
        if (source->IsAlive() && !source->isPlaying()) return source;
    auto object = Engine::GameObject::Create("SpecialSource");
    object->transform()->SetParent(state.core->transform(), false);
    auto source = object->AddComponent<Engine::AudioSource>();
    source->SetRolloffMode(Engine::AudioRolloffMode::Linear);
    state.specialSources.push_back(source);
    return source;
}

bool Ignored(const std::string& path) {
    const auto& ignore = State().ignore;
    return std::find(ignore.begin(), ignore.end(), path) != ignore.end();
}

} // namespace

float SoundController::SoundVolume() { return State().soundVolume; }

// Only the shared source changes at once; a pooled source takes the new volume when its next
// effect starts.
void SoundController::SoundVolume(float value) {
    ControllerState& state = State();
    state.soundVolume = std::clamp(value, 0.0f, 1.0f);
    if (state.sfxSource && state.sfxSource->IsAlive()) state.sfxSource->SetVolume(state.soundVolume);
}

float SoundController::MusicVolume() { return State().musicVolume; }

// The page factor scales the clamped volume: a factor of 0.5 and a volume of 0.8 give the source
// 0.4.
void SoundController::MusicVolume(float value) {
    ControllerState& state = State();
    state.musicVolume = std::clamp(value, 0.0f, 1.0f);
    if (state.musicSource && state.musicSource->IsAlive())
        state.musicSource->SetVolume(state.musicVolumeMultiplier * state.musicVolume);
}

float SoundController::MusicVolumeMultiplier() { return State().musicVolumeMultiplier; }

void SoundController::MusicVolumeMultiplier(float value) { State().musicVolumeMultiplier = value; }

void SoundController::BuildCore() {
    ControllerState& state = State();
    state.core = Engine::GameObject::Create(std::string(coreName));
    state.sfxSource = state.core->AddComponent<Engine::AudioSource>();
    state.sfxSource->SetLoop(false);
    state.sfxSource->SetPlayOnAwake(false);
    state.sfxSource->SetRolloffMode(Engine::AudioRolloffMode::Linear);
    state.sfxSource->SetVolume(state.soundVolume);
    // The listener is an object of its own, so one that outlived the core is kept and no second
    // one is added.
    if (!Engine::IsAlive(state.listener)) {
        state.listener = Engine::GameObject::Create("AudioListener");
        state.listener->AddComponent<Engine::AudioListener>();
    }
    // The pooled sources, the music source among them, were children of the former core, so their
    // handles are dropped with it. The clip cache starts empty as well.
    state.musicSource.reset();
    state.specialSources.clear();
    state.clips.clear();
}

void SoundController::PlayEffect(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!clip || !clip->IsAlive()) return;
    EnsureCore();
    State().sfxSource->PlayOneShot(clip);
}

void SoundController::PlayEffectSpecialSource(const std::shared_ptr<Engine::AudioClip>& clip,
                                              std::shared_ptr<Engine::AudioSource>& source) {
    if (!clip || !clip->IsAlive()) return;
    EnsureCore();
    source = IdleSpecialSource();
    source->SetClip(clip);
    source->SetVolume(State().soundVolume);
    // A pooled source may still carry the pitch, volume or looping of its last use, for example as
    // music, so each is set anew before playing.
    source->SetPitch(1);
    source->SetLoop(false);
    source->Play();
}

void SoundController::PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!clip || !clip->IsAlive()) return;
    ControllerState& state = State();
    const auto& current = state.musicSource;
    // Showing a page with the same track lets it play on instead of restarting it. The pointer
    // comparison works because the cache gives out the same clip object for the same path.
    if (current && current->IsAlive() && current->isPlaying() && current->clip() == clip) return;
    EnsureCore();
    // The old track fades out on its own source, which stays busy (and out of the pool) meanwhile.
    const bool crossfade = state.musicSource && state.musicSource->IsAlive() && state.musicSource->isPlaying();
    if (crossfade) state.musicSource->Stop(musicCrossfade);
    state.musicSource.reset();
    auto source = IdleSpecialSource();
    source->SetClip(clip);
    source->SetVolume(state.musicVolumeMultiplier * state.musicVolume);
    source->SetPitch(1);
    source->SetLoop(true);
    // The fade length is used only when an old track is fading out; with no music playing, 0 is
    // passed.
    source->Play(crossfade ? musicCrossfade : 0);
    state.musicSource = source;
}

void SoundController::StopMusic() {
    if (const auto& music = State().musicSource; music && music->IsAlive()) music->Stop();
}

// Path and callback are taken by value because the routine lives on after the caller returns;
// references could dangle once it has been suspended. The callback runs before the routine ends,
// at once for a cached clip, and is not called when the load fails.
Enumerator SoundController::GetClip(std::string path,
                                    std::function<void(std::shared_ptr<Engine::AudioClip>)> callback) {
    if (!callback || path.empty() || Ignored(path)) co_return;
    if (!Serialization::TextData::IsSafeRelativePath(path)) {
        Engine::Debug::LogError("The sound " + path + " is refused: its path leaves the sound folder");
        // Remembering the path means the error is logged once and not at every play.
        State().ignore.push_back(path);
        co_return;
    }
    auto& clips = State().clips;
    if (const auto cached = clips.find(path); cached != clips.end()) {
        if (cached->second && cached->second->IsAlive()) {
            callback(cached->second);
            co_return;
        }
        // One dead clip is taken to mean that the whole cache is stale, so all of it is dropped
        // and this path is loaded again below.
        clips.clear();
    }
    const std::filesystem::path file = std::filesystem::path(rootFolderPath()) / path;
    std::error_code error;
    // The overload with an error code does not throw; a file system error counts as a missing
    // file. Such a path is not put on the ignore list, so a file added later is found at the next
    // play.
    if (!std::filesystem::is_regular_file(file, error)) co_return;
    const auto request = Engine::AudioClipRequest::Get(file);
    const std::shared_ptr<Engine::AsyncOperation> operation = request;
    // The routine pauses here until the load is done; the result, error and clip of the request
    // are read only after that.
    co_yield operation;
    if (request->result() != Engine::AudioClipRequest::Result::Success) {
        Engine::Debug::LogError(std::string(Engine::AudioClipRequest::ResultName(request->result())) + ": " +
                                request->error());
        co_return;
    }
    const auto& clip = request->clip();
    if (!clip || clip->frameCount() == 0) {
        State().ignore.push_back(path);
        co_return;
    }
    // Building the player empties the cache: build it before the clip goes in, or the first clip
    // played would be forgotten at once and load (and restart, for music) again next time.
    EnsureCore();
    State().clips[path] = clip;
    callback(clip);
}

const std::string& SoundController::rootFolderPath() {
    auto& path = State().rootFolderPath;
    // Worked out at the first call and then kept until Reset.
    if (!path) path = (Engine::ApplicationPaths::ContentFolder() / RootFolderName).string();
    return *path;
}

std::shared_ptr<Engine::GameObject> SoundController::core() { return State().core; }

std::shared_ptr<Engine::AudioSource> SoundController::sfxSource() { return State().sfxSource; }

std::shared_ptr<Engine::AudioSource> SoundController::musicSource() { return State().musicSource; }

const std::vector<std::shared_ptr<Engine::AudioSource>>& SoundController::specialSources() {
    return State().specialSources;
}

// The objects are destroyed first, because replacing the state drops the handles needed to reach
// them. Volumes and factor return to 1, and the pool, cache, ignore list and folder path are
// forgotten.
void SoundController::Reset() {
    ControllerState& state = State();
    if (Engine::IsAlive(state.core)) Engine::GameObject::DestroyImmediate(state.core);
    if (Engine::IsAlive(state.listener)) Engine::GameObject::DestroyImmediate(state.listener);
    state = ControllerState{};
}

} // namespace Korvane::Sounds
