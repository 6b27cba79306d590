/*
 * Tests the sound layer from catalogue entries and content components down to the audio sources.
 * Most tests play something, run a few frames and read the engine's record of started clips,
 * because a clip is loaded by a coroutine and may start only in a later frame. Others look at the
 * sources themselves for volume, reuse and fading. The controller, catalogue and limiter are
 * reached through static functions, so several tests reset part of that state before going on.
 */
#include "framework/ui/audio/SoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/ui/audio/AudioSettings.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/audio/SoundBase.h"
#include "tests/framework/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Korvane::ContentSound;
using Korvane::Sounds::SoundBase;
using Korvane::Sounds::SoundController;

// Makes a clip of zero samples, two for each 1/44100 s: 0.1 s gives 4410 x 2 = 8820 values.
std::shared_ptr<Engine::AudioClip> Silence(const std::string& name, float seconds) {
    return Engine::AudioClip::Create(name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 44100) * 2));
}

class SoundControllerTest : public UITesting::UIFixture {
protected:
    // Builds a component whose list binds names to sound IDs, as in {"Show", "Click"}; Play is
    // then called with the name.
    std::shared_ptr<ContentSound> Player(std::vector<ContentSound::Sound> clips) {
        auto player = Engine::GameObject::Create("Player")->AddComponent<ContentSound>();
        player->clips = std::move(clips);
        return player;
    }
};

TEST_F(SoundControllerTest, TheShippedCatalogueNamesOnlyClipsTheBuildSynthesised) {
    const auto& items = SoundBase::storage().items();
    ASSERT_GE(items.size(), 8u);
    for (const auto& id : {"Click", "Press", "Swap", "Match", "Fail", "Show", "Hide", "Music"})
        EXPECT_TRUE(SoundBase::storage().GetItemByID(id)) << id;
    // All entries start within the same frame; the two frames that follow let their clips load and
    // play.
    for (const auto& item : items) {
        item->Play();
    }
    Frames(2);
    // A pitch modifier restarts its voice at the new pitch in the same frame: count clips, not starts.
    auto played = Played();
    std::sort(played.begin(), played.end());
    played.erase(std::unique(played.begin(), played.end()), played.end());
    // Equal counts mean that each entry led to a clip of its own: an entry whose file is absent,
    // or two entries sharing one clip, would make the number smaller.
    EXPECT_EQ(played.size(), items.size());
    EXPECT_TRUE(SoundController::musicSource()->loop());
}

TEST_F(SoundControllerTest, ContentSoundsOfOneIDCloserThanTheLimiterPlayOnce) {
    struct Case {
        float gap;
        std::size_t plays;
    };
    // The limit lies between the two gaps: 0.02 s apart the second play is dropped, 0.05 s apart
    // both are heard.
    for (const Case& test : {Case{0.02f, 1}, Case{0.05f, 2}}) {
        SCOPED_TRACE(test.gap);
        // Both the event record and the limiter carry over between cases, so each case clears them
        // first.
        Engine::Audio::ClearEvents();
        ContentSound::ResetLimiter();
        // The two players use different names for the same ID, which shows that the limiter goes
        // by the ID and not by the name or the component.
        const auto first = Player({{"Show", "Click"}});
        const auto second = Player({{"Open", "Click"}});
        first->Play("Show");
        // Advances time by exactly the gap between the two plays.
        Engine::PlayerLoop::RunFrame(test.gap);
        second->Play("Open");
        Frame();
        EXPECT_EQ(Played().size(), test.plays);
    }
}

TEST_F(SoundControllerTest, UnknownNamesForeignIDsAndEmptyShufflesPlayNothing) {
    auto shuffle = std::make_shared<Korvane::Sounds::SoundShuffle>();
    // A shuffle without paths has nothing to choose, and playing it must be quiet too.
    EXPECT_FALSE(shuffle->GetSoundPath());
    shuffle->Play();
    // Three bindings that lead nowhere: an ID in a foreign format, an ID that the catalogue lacks
    // and an empty one. The loop adds a name without a binding and the empty name.
    const auto player = Player({{"Show", "event:/ui/show"}, {"Hide", "NoSuchSound"}, {"Empty", ""}});
    for (const auto& name : {"Show", "Hide", "Empty", "Unbound", ""}) player->Play(name);
    Frames(2);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundControllerTest, ZeroSoundsVolumeSilencesContentSoundsButNotMusic) {
    // Loading is a coroutine; it is advanced by hand here, and the current settings are available
    // after this one step.
    Korvane::Serialization::GameSettings::Load({}).MoveNext();
    auto settings = Korvane::Audio::AudioSettings::Current();
    ASSERT_TRUE(settings);
    settings->SoundVolume(0);
    // A sound volume of zero counts as mute, yet the music entry played below is still heard.
    EXPECT_TRUE(settings->Mute());
    Player({{"Show", "Click"}})->Play("Show");
    SoundBase::storage().GetItemByID("Music")->Play();
    Frames(2);
    EXPECT_EQ(Played(), std::vector<std::string>{"music"});
}

TEST_F(SoundControllerTest, MusicVolumeIsTheSettingTimesThePageFactorAndTheSameMusicDoesNotRestart) {
    const auto music = Silence("loop", 2);
    SoundController::MusicVolumeMultiplier(0.6f);
    SoundController::MusicVolume(0.5f);
    SoundController::PlayMusic(music);
    ASSERT_TRUE(SoundController::musicSource());
    // 0.5 from the setting x 0.6 from the page = 0.3.
    EXPECT_FLOAT_EQ(SoundController::musicSource()->volume(), 0.3f);
    const std::size_t plays = Played().size();
    // A new factor alone leaves the running music as it is, and playing the same clip again
    // neither restarts it nor applies the factor. The next MusicVolume call does: 1 x 1 = 1.
    SoundController::MusicVolumeMultiplier(1);
    SoundController::PlayMusic(music);
    EXPECT_EQ(Played().size(), plays);
    EXPECT_FLOAT_EQ(SoundController::musicSource()->volume(), 0.3f);
    SoundController::MusicVolume(1);
    EXPECT_FLOAT_EQ(SoundController::musicSource()->volume(), 1);
}

TEST_F(SoundControllerTest, ANewMusicFadesTheOldOneOutOnItsOwnSource) {
    SoundController::PlayMusic(Silence("first", 2));
    const auto first = SoundController::musicSource();
    SoundController::PlayMusic(Silence("second", 2));
    EXPECT_NE(SoundController::musicSource(), first);
    // The old music goes on playing on its own source while it fades, so both are heard for a
    // while; forty frames are enough for the fade to end.
    EXPECT_TRUE(first->isPlaying());
    Frames(40);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(SoundController::musicSource()->isPlaying());
    // StopMusic takes effect at once, without a fade to wait for.
    SoundController::StopMusic();
    EXPECT_FALSE(SoundController::musicSource()->isPlaying());
}

TEST_F(SoundControllerTest, OverlappingEffectsWithModifiersGetPooledSourcesThatAreReusedOnceIdle) {
    const auto effect = Silence("effect", 0.1f);
    std::vector<std::shared_ptr<Engine::AudioSource>> used;
    // No frame runs between the five plays, so no source becomes idle and each play needs a new
    // one. The source is handed back through the second argument.
    for (int play = 0; play < 5; ++play) {
        std::shared_ptr<Engine::AudioSource> source;
        SoundController::PlayEffectSpecialSource(effect, source);
        used.push_back(source);
    }
    EXPECT_EQ(SoundController::specialSources().size(), 5u);
    // Long enough for the 0.1 s clip to finish; the sixth play then takes the first idle source
    // and the pool stays at five.
    Frames(10);
    std::shared_ptr<Engine::AudioSource> sixth;
    SoundController::PlayEffectSpecialSource(effect, sixth);
    EXPECT_EQ(sixth, used.front());
    EXPECT_EQ(SoundController::specialSources().size(), 5u);
}

TEST_F(SoundControllerTest, AModifiedEffectPlaysAtTheModifiersPitchAndVolume) {
    auto entry = std::make_shared<Korvane::Sounds::SoundShuffle>();
    entry->paths = {"match.wav"};
    auto pitch = std::make_shared<Korvane::Sounds::SoundPitchModifier>();
    // Equal bounds leave the random range a single value, so the result can be compared exactly.
    pitch->min = pitch->max = 1.25f;
    auto volume = std::make_shared<Korvane::Sounds::SoundVolumeModifier>();
    volume->min = volume->max = 0.5f;
    entry->modifiers = {pitch, volume};
    entry->Play();
    Frames(2);
    const auto& events = Engine::Audio::Events();
    // Searches from the end, because the pitch modifier restarts the voice: an earlier Play event
    // may still carry the unmodified pitch.
    const auto last = std::find_if(events.rbegin(), events.rend(),
                                   [](const auto& event) { return event.kind == Engine::Audio::Event::Kind::Play; });
    ASSERT_NE(last, events.rend());
    EXPECT_FLOAT_EQ(last->pitch, 1.25f);
    EXPECT_FLOAT_EQ(SoundController::specialSources().front()->volume(), 0.5f);
}

TEST_F(SoundControllerTest, ClipsAreCachedMissingFilesAreQuietAndUnreadableOnesAreReported) {
    int delivered = 0;
    const auto count = [&delivered](const std::shared_ptr<Engine::AudioClip>&) { ++delivered; };
    Korvane::Coroutines::GlobalCoroutine::Run(SoundController::GetClip("click.wav", count));
    Frames(2);
    // No frame runs between this call and the check, so the second delivery has to come straight
    // from the cache.
    Korvane::Coroutines::GlobalCoroutine::Run(SoundController::GetClip("click.wav", count));
    EXPECT_EQ(delivered, 2);
    // An absent file gives neither a callback nor an error, in contrast to the unreadable one
    // below.
    Korvane::Coroutines::GlobalCoroutine::Run(SoundController::GetClip("missing.wav", count));
    Frames(2);
    EXPECT_EQ(delivered, 2);
    EXPECT_TRUE(log.Of(Engine::LogType::Error).empty());

    const auto folder = data / "content";
    std::filesystem::create_directories(folder / "Sounds");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the clip is requested.
    std::ofstream(folder / "Sounds" / "broken.wav") << "not a sound";
    Engine::ApplicationPaths::SetContentFolder(folder);
    // Follows the change of content folder, so that the controller starts afresh with the new one.
    SoundController::Reset();
    Korvane::Coroutines::GlobalCoroutine::Run(SoundController::GetClip("broken.wav", count));
    Frames(2);
    EXPECT_EQ(delivered, 2);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "DataProcessingError: "));
}

TEST_F(SoundControllerTest, AClipPathThatLeavesTheSoundFolderIsRefusedAndNamed) {
    int delivered = 0;
    const auto count = [&delivered](const std::shared_ptr<Engine::AudioClip>&) { ++delivered; };
    // Taken before the content folder changes below, so it points to the shipped file.
    const std::filesystem::path shipped = std::filesystem::path(SoundController::rootFolderPath()) / "click.wav";
    ASSERT_TRUE(std::filesystem::is_regular_file(shipped));
    const auto folder = data / "content";
    std::filesystem::create_directories(folder / "Sounds");
    // A real clip is placed just outside the sound folder. Were it absent, a missing file could
    // explain why nothing is delivered.
    std::filesystem::copy_file(shipped, folder / "outside.wav");
    Engine::ApplicationPaths::SetContentFolder(folder);
    SoundController::Reset();

    // An absolute path, a direct step up, and one hidden behind a subfolder: "a/../../outside.wav"
    // reduces to "../outside.wav". The absolute one matters because joining it to a folder with
    // std::filesystem drops the folder altogether.
    for (const std::string& path :
         {shipped.string(), std::string("../outside.wav"), std::string("a/../../outside.wav")}) {
        Korvane::Coroutines::GlobalCoroutine::Run(SoundController::GetClip(path, count));
        Frames(2);
        // The error has to name the path; a file that is merely missing would log nothing.
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, path)) << path;
    }
    EXPECT_EQ(delivered, 0);
}

} // namespace
