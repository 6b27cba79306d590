/*
 * Keeps the sound and music off marks in step with the volumes and switches each volume between 0
 * and 1. The toggles do not redraw, so a caller follows them with Update.
 */
#include "game/screens/popups/PopupMarks.h"

#include "framework/ui/audio/AudioSettings.h"

void VolumeMarks::Update(const Engine::GameObject& from, const Korvane::Audio::AudioSettings* audio) const {
    if (!audio) return;
    Show(from, goSFXOff, audio->SoundVolume() <= 0);
    Show(from, goBGMOff, audio->MusicVolume() <= 0);
}

void VolumeMarks::ToggleSounds(Korvane::Audio::AudioSettings& audio) {
    // The earlier level is not remembered: 0.3 goes to 0, and the next press gives 1.
    audio.SoundVolume(audio.SoundVolume() > 0 ? 0.0f : 1.0f);
}

void VolumeMarks::ToggleMusic(Korvane::Audio::AudioSettings& audio) {
    audio.MusicVolume(audio.MusicVolume() > 0 ? 0.0f : 1.0f);
}

void VolumeMarks::Read(const Engine::FieldValues& fields) {
    Read(fields, "goSFXOff", goSFXOff);
    Read(fields, "goBGMOff", goBGMOff);
}

void VolumeMarks::Show(const Engine::GameObject& from, const Engine::ObjectReference& part, bool shown) {
    // A reference that resolves to nothing is skipped, so a popup may lack a mark.
    if (const auto object = part.Resolve(from)) object->SetActive(shown);
}

void VolumeMarks::Read(const Engine::FieldValues& fields, std::string_view key, Engine::ObjectReference& part) {
    if (const std::string* path = fields.Find(key)) part.SetPath(*path);
}
