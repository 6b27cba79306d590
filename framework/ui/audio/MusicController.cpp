/*
 * Stores the music switch and remembers which place last asked for music; no method here starts or
 * stops a sound. Only the switch is serialized, so the place records last no longer than the
 * module object.
 */
#include "framework/ui/audio/MusicController.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Audio {

void MusicController::InitializeOnLoad() {
    if (const auto& store = Serialization::GameSettings::Instance()) store->GetModule<MusicController>();
}

void MusicController::Play(const std::string& place, bool force, const std::vector<Parameter>&) {
    if (!force && place == currentPlace) return;
    // An empty place gets no entry in the map but still becomes the current place.
    if (!place.empty() && !musicEventNames.contains(place)) musicEventNames.emplace(place, std::vector<std::string>{});
    currentPlace = place;
}

void MusicController::SetMusicEnable(bool) {}

Enumerator MusicController::MusicPlay(std::string, std::vector<Parameter>) { co_return; }

void MusicController::Serialize(Serialization::Writer& writer) const { writer.Write("music", musicEnabled); }

void MusicController::Deserialize(const Serialization::Reader& reader) { reader.Read("music", musicEnabled); }

} // namespace Korvane::Audio
