/*
 * Starts a page's music when the page is shown, by finding the track in the catalogue and playing
 * it through SoundController.
 */
#include "framework/ui/audio/MusicPageExtension.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/audio/SoundBase.h"
#include "framework/ui/audio/SoundController.h"

namespace Korvane::Sounds {

void MusicPageExtension::OnShow() {
    PageExtension::OnShow();
    // Must come before Play: PlayMusic multiplies this factor into the volume when it starts a
    // track, so a later change would miss that start.
    SoundController::MusicVolumeMultiplier(volume);
    const auto music = SoundBase::storage().GetItem<Music>([this](const Music& entry) { return entry.ID() == clip; });
    if (music) music->Play();
}

void MusicPageExtension::Serialize(Serialization::Writer& writer) const {
    PageExtension::Serialize(writer);
    writer.Write("clip", clip);
    writer.Write("volume", volume);
}

void MusicPageExtension::Deserialize(const Serialization::Reader& reader) {
    PageExtension::Deserialize(reader);
    reader.Read("clip", clip);
    reader.Read("volume", volume);
}

} // namespace Korvane::Sounds
