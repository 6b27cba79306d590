/*
 * Keeps the player's two volumes as a settings module and passes them on to SoundController, which
 * applies them to the audio sources. Deserialize only fills the fields, so loaded volumes reach
 * the controller when Initialize runs.
 */
#include "framework/ui/audio/AudioSettings.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/audio/SoundController.h"

namespace Korvane::Audio {

void AudioSettings::SoundVolume(float value) {
    Sounds::SoundController::SoundVolume(value);
    // The controller has already been called at this point, so an equal value is still applied
    // there but does not mark the settings for writing.
    if (value == soundsVolume) return;
    soundsVolume = value;
    SetDirty();
}

void AudioSettings::MusicVolume(float value) {
    Sounds::SoundController::MusicVolume(value);
    if (value == musicVolume) return;
    musicVolume = value;
    SetDirty();
}

void AudioSettings::Initialize() {
    Sounds::SoundController::SoundVolume(soundsVolume);
    Sounds::SoundController::MusicVolume(musicVolume);
}

void AudioSettings::Serialize(Serialization::Writer& writer) const {
    writer.Write("soundsVolume", soundsVolume);
    writer.Write("musicVolume", musicVolume);
}

void AudioSettings::Deserialize(const Serialization::Reader& reader) {
    reader.Read("soundsVolume", soundsVolume);
    reader.Read("musicVolume", musicVolume);
}

std::shared_ptr<AudioSettings> AudioSettings::Current() {
    const auto& store = Serialization::GameSettings::Instance();
    return store ? store->GetModule<AudioSettings>() : nullptr;
}

} // namespace Korvane::Audio
