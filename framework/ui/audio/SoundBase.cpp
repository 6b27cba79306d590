/*
 * Holds the sound catalogue and the entries in it, which know what to play but not how. Play picks
 * a path and runs SoundController::GetClip as a global routine; its callback then hands the loaded
 * clip to the controller. Each class serializes its base first and then adds its own fields.
 */
#include "framework/ui/audio/SoundBase.h"

#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/values/KRandomExtensions.h"
#include "framework/ui/audio/SoundController.h"

namespace Korvane::Sounds {
namespace {

std::shared_ptr<Serialization::Storage<SoundBase>>& Catalogue() {
    static std::shared_ptr<Serialization::Storage<SoundBase>> storage;
    return storage;
}

} // namespace

// The catalogue is created at the first call. Do not keep the returned reference across
// ResetStorage, which drops the pointer held here.
Serialization::Storage<SoundBase>& SoundBase::storage() {
    auto& storage = Catalogue();
    if (!storage)
        storage = std::make_shared<Serialization::Storage<SoundBase>>(
            "Sounds", Serialization::TextCatalog::StreamingAssets, true);
    return *storage;
}

void SoundBase::ResetStorage() { Catalogue().reset(); }

void SoundBase::Serialize(Serialization::Writer& writer) const { writer.Write("ID", id); }

void SoundBase::Deserialize(const Serialization::Reader& reader) { reader.Read("ID", id); }

void SoundEffect::Play() {
    // The path is chosen once, before loading starts, so a shuffled effect keeps its choice
    // however long the load takes.
    const std::optional<std::string> path = GetSoundPath();
    if (!path) return;
    // The entry may leave the catalogue before its clip arrives: the callback keeps what it needs.
    auto effectModifiers = modifiers;
    auto play = [effectModifiers](const std::shared_ptr<Engine::AudioClip>& clip) {
        if (effectModifiers.empty()) {
            SoundController::PlayEffect(clip);
            return;
        }
        std::shared_ptr<Engine::AudioSource> source;
        SoundController::PlayEffectSpecialSource(clip, source);
        // The source stays null when the clip is null or no longer alive, because the controller
        // then returns before choosing one.
        if (!source) return;
        // Modifiers run after the start because PlayEffectSpecialSource sets volume and pitch
        // itself and would overwrite anything applied earlier.
        for (const auto& modifier : effectModifiers)
            if (modifier) modifier->Apply(*source);
    };
    Coroutines::GlobalCoroutine::Run(SoundController::GetClip(*path, std::move(play)));
}

void SoundEffect::Serialize(Serialization::Writer& writer) const {
    SoundBase::Serialize(writer);
    writer.Write("modifiers", modifiers);
}

void SoundEffect::Deserialize(const Serialization::Reader& reader) {
    SoundBase::Deserialize(reader);
    // Clearing first makes a second read replace the list instead of adding to it. Null elements
    // are then left out.
    modifiers.clear();
    for (auto& modifier : reader.ReadCollection<std::shared_ptr<SoundModifier>>("modifiers"))
        if (modifier) modifiers.push_back(std::move(modifier));
}

std::optional<std::string> SoundShuffle::GetSoundPath() {
    if (paths.empty()) return std::nullopt;
    return Utilities::KRandomExtensions::GetRandom(paths);
}

void SoundShuffle::Serialize(Serialization::Writer& writer) const {
    SoundEffect::Serialize(writer);
    writer.Write("paths", paths);
}

void SoundShuffle::Deserialize(const Serialization::Reader& reader) {
    SoundEffect::Deserialize(reader);
    paths.clear();
    for (auto& path : reader.ReadCollection<std::string>("paths")) paths.push_back(std::move(path));
}

// PlayMusic is passed as a plain function and GetClip takes its own copy of the path, so the
// running load does not depend on this entry.
void Music::Play() { Coroutines::GlobalCoroutine::Run(SoundController::GetClip(path, SoundController::PlayMusic)); }

void Music::Serialize(Serialization::Writer& writer) const {
    SoundBase::Serialize(writer);
    writer.Write("path", path);
}

void Music::Deserialize(const Serialization::Reader& reader) {
    SoundBase::Deserialize(reader);
    reader.Read("path", path);
}

} // namespace Korvane::Sounds
