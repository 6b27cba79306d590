#pragma once

#include "framework/core/routines/Enumerator.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace Engine

namespace Korvane::Sounds {

/// The process-wide player: loads clips from the content folder's sounds on demand and caches them,
/// plays effects on one shared source or on pooled sources when they need their own pitch or
/// volume, and plays one looping music track. Main thread only.
class SoundController {
public:
    /// The name of the root object of every source.
    static constexpr std::string_view coreName = "KSounds";
    /// The content folder's directory of clip files.
    static constexpr std::string_view RootFolderName = "Sounds";
    /// Seconds over which one music track gives way to the next.
    static constexpr float musicCrossfade = 0.6f;

    /// Effect volume, 0 to 1.
    static float SoundVolume();
    /// Clamps, stores and applies it to the shared source.
    static void SoundVolume(float value);
    /// Music volume, 0 to 1.
    static float MusicVolume();
    /// Clamps, stores and applies it (times the page's factor) to the music source.
    static void MusicVolume(float value);
    /// The music volume factor chosen by the shown page.
    static float MusicVolumeMultiplier();
    /// Stores the factor; it reaches the music when a music starts or the music volume is set next.
    static void MusicVolumeMultiplier(float value);

    /// Makes the root object, its shared effect source and the listener; empties the pool and cache.
    static void BuildCore();
    /// Plays the clip once on the shared source, over whatever it already plays; none does nothing.
    static void PlayEffect(const std::shared_ptr<Engine::AudioClip>& clip);
    /// Plays the clip on the first idle pooled source (a new one when all play) and hands it back.
    static void PlayEffectSpecialSource(const std::shared_ptr<Engine::AudioClip>& clip,
                                        std::shared_ptr<Engine::AudioSource>& source);
    /// Makes the clip the looping music, unless it already plays; the previous music fades out.
    static void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip);
    /// Stops the music source; it stays in the pool.
    static void StopMusic();
    /// A routine that hands the callback the clip of the path (cached, else loaded); nothing for a
    /// missing callback, an empty or ignored path, or a file that does not exist.
    static Enumerator GetClip(std::string path, std::function<void(std::shared_ptr<Engine::AudioClip>)> callback);
    /// The content folder's sounds directory, computed once.
    static const std::string& rootFolderPath();

    /// The root object, or none before the first play.
    static std::shared_ptr<Engine::GameObject> core();
    /// The shared effect source, or none.
    static std::shared_ptr<Engine::AudioSource> sfxSource();
    /// The source that plays the music, or none.
    static std::shared_ptr<Engine::AudioSource> musicSource();
    /// The pooled sources, in creation order.
    static const std::vector<std::shared_ptr<Engine::AudioSource>>& specialSources();
    /// Back to a fresh process: volumes 1, no objects, no cache (for tests).
    static void Reset();
};

} // namespace Korvane::Sounds
