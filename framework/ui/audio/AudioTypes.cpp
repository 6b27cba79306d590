/*
 * Makes the audio classes known to the type registry under fixed text names and connects parts
 * that do not call each other directly. ContentSound receives two functions, one for the volume
 * and one for playing an ID, and through them reaches the settings and the catalogue. The music
 * settings module is fetched by a launch step.
 */
#include "framework/ui/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/audio/AudioSettings.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/audio/MusicController.h"
#include "framework/ui/audio/SoundBase.h"
#include "framework/ui/audio/SoundController.h"

namespace Korvane {
namespace {

// Before the settings store is loaded there is no module, so the controller's own volume is used;
// it starts at 1, which keeps content sounds audible.
float ContentSoundsVolume() {
    const auto settings = Audio::AudioSettings::Current();
    return settings ? settings->soundsVolume : Sounds::SoundController::SoundVolume();
}

void PlayCatalogueSound(const std::string& id) {
    // The catalogue is looked up at each play, so an entry is not held between plays; when none is
    // found the request is dropped silently.
    if (const auto sound = Sounds::SoundBase::storage().GetItemByID(id)) sound->Play();
}

} // namespace

void RegisterAudioTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    using namespace Sounds;
    // Each call gives the class, its direct base and its text name; among the sound classes a base
    // is registered before the classes derived from it.
    registry.Register<SoundBase, Serialization::ISerializableID>("Korvane.Sounds.SoundBase");
    registry.Register<SoundEffect, SoundBase>("Korvane.Sounds.SoundEffect");
    registry.Register<SoundShuffle, SoundEffect>("Korvane.Sounds.SoundShuffle");
    registry.Register<Music, SoundBase>("Korvane.Sounds.Music");
    registry.Register<Serialization::Storage<SoundBase>, Serialization::Storage<>>(
        "Korvane.Serialization.Storage<Korvane.Sounds.SoundBase>");
    registry.Register<SoundModifier, Serialization::ISerializable>("Korvane.Sounds.SoundModifier");
    registry.Register<SoundPitchModifier, SoundModifier>("Korvane.Sounds.SoundPitchModifier");
    registry.Register<SoundVolumeModifier, SoundModifier>("Korvane.Sounds.SoundVolumeModifier");
    registry.Register<Audio::AudioSettings, Serialization::SettingsModule>("Korvane.Audio.AudioSettings");
    registry.Register<Audio::MusicController, Serialization::SettingsModule>("Korvane.Audio.MusicController");
    registry.Register<Engine::AudioSource, Engine::Component>("Engine.AudioSource");
    registry.Register<Engine::AudioListener, Engine::Component>("Engine.AudioListener");
    registry.Register<ContentSound, BaseBehaviour>("Korvane.ContentSound");
    // The volume is handed over as a function, not as a number, so a change in the settings counts
    // from the next play.
    ContentSound::SetOutput({ContentSoundsVolume, PlayCatalogueSound});
    Utilities::OnLaunchAttribute::Register(1000, "Korvane.Audio.MusicController", "InitializeOnLoad", [] {
        Audio::MusicController::InitializeOnLoad();
        return std::optional<Enumerator>{};
    });
}

} // namespace Korvane
