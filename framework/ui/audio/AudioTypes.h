#pragma once

namespace Korvane {

/// Registers the sound classes, the audio settings and the music launch step, and connects the
/// objects' sound players to the "Sounds" catalogue. Called by the UI library's registration.
void RegisterAudioTypes();

} // namespace Korvane
