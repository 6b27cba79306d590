/*
 * Checks how long voices last, what the audio record says about them and what ends them. In the
 * fixture tests the output is closed, so a voice's life is counted in player loop frames and no
 * test has to wait in real time. The last test instead opens a mixer that writes to a file, sleeps
 * while it runs, and looks for the clip in the samples it wrote.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/SceneFixture.h"
#include "tests/engine/audio/DiskAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

using Engine::Audio;
using Engine::AudioClip;
using Engine::AudioSource;

/// A tone of that many seconds.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, float amplitude = 0.5f) {
    // Samples are interleaved stereo, so the buffer holds two per frame and both channels get the
    // same value.
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::frequency);
    std::vector<std::int16_t> samples(frames * 2);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto value = static_cast<std::int16_t>(
            amplitude * 32767 * std::sin(6.2831853 * 880.0 * static_cast<double>(frame) / AudioClip::frequency));
        samples[2 * frame] = samples[2 * frame + 1] = value;
    }
    return AudioClip::Create(name, std::move(samples));
}

class AudioSourceTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The audio state is static: closing the output and clearing the events lets each test
        // count from an empty record.
        Audio::Close();
        Audio::ClearEvents();
        source = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        Audio::Close();
        SceneFixture::TearDown();
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }
    std::shared_ptr<AudioSource> source;
};

TEST_F(AudioSourceTest, SilentVoicesLastAsLongAsTheClipAtItsPitch) {
    const auto clip = Tone("beep", 0.5f);
    struct Case {
        float pitch;
        int framesHeard; // 60 frames per second
    };
    // A voice lasts the clip's length divided by the pitch: 0.5 s at pitch 2 is 0.25 s, or 15
    // frames.
    for (const Case& test : {Case{1, 30}, Case{2, 15}, Case{0.5f, 60}}) {
        SCOPED_TRACE(test.pitch);
        source->SetClip(clip);
        source->SetPitch(test.pitch);
        source->Play();
        // Stops one frame short of the end, then steps one frame past it, so rounding on the exact
        // last frame cannot decide the result.
        Frames(test.framesHeard - 1);
        EXPECT_TRUE(source->isPlaying());
        Frames(2);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioSourceTest, OneShotsStackAndTheRecordSaysWhatWasAskedFor) {
    const auto clip = Tone("click", 0.1f);
    source->SetVolume(0.5f);
    // The recorded volume is the source's times the shot's, 0.5 * 0.5 = 0.25; the second shot has
    // the default scale and keeps 0.5.
    source->PlayOneShot(clip, 0.5f);
    source->PlayOneShot(clip);
    ASSERT_EQ(Audio::Events().size(), 2u);
    EXPECT_EQ(Audio::Events()[0].clip, "click");
    EXPECT_FLOAT_EQ(Audio::Events()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(Audio::Events()[1].volume, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // One-shots make the source count as playing, but not as playing its own clip.
    EXPECT_FALSE(source->isPlayingClip());
    // 0.1 s is six frames, after which both shots have ended.
    Frames(6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopsPlayUntilStoppedAndAFadeKeepsThemSoundingToItsEnd) {
    source->SetClip(Tone("music", 0.2f));
    source->SetLoop(true);
    source->Play();
    // The clip lasts 12 frames, so 120 frames go through ten rounds of it.
    Frames(120);
    EXPECT_TRUE(source->isPlaying());
    // The fade takes 30 frames: the voice still sounds after 29 and is gone after 31.
    source->Stop(0.5f);
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, APitchSetInTheFrameOfThePlayRestartsTheVoiceAndLaterOnesWait) {
    source->SetClip(Tone("tone", 1));
    source->Play();
    // Still the frame of the Play, so the latest Play event carries the new pitch. Once a frame
    // has passed, a change of pitch adds no event.
    source->SetPitch(2);
    ASSERT_EQ(Audio::Events().back().kind, Audio::Event::Kind::Play);
    EXPECT_FLOAT_EQ(Audio::Events().back().pitch, 2);
    Frame();
    const std::size_t recorded = Audio::Events().size();
    source->SetPitch(1);
    EXPECT_EQ(Audio::Events().size(), recorded);
}

TEST_F(AudioSourceTest, ADestroyedClipStopsNothingThatPlaysAndStartsNothingNew) {
    const auto clip = Tone("gone", 0.5f);
    source->SetClip(clip);
    source->Play();
    AudioClip::Destroy(clip);
    EXPECT_TRUE(source->isPlaying());
    // Playing again ends the voice that outlived its clip and, with the clip destroyed, puts none
    // in its place.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST(DiskAudioTest, TheMixerWritesAClipWhereTheStreamWasWhenItStarted) {
    AudioTesting::DiskAudio disk("kmt-audio-source");
    if (!disk.opened()) GTEST_SKIP() << "SDL's disk audio driver is not available";
    auto speaker = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // Lets the mixer write some silence first, so that the check before the start has frames to
    // look at.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const std::int64_t startedAt = Audio::MixedFrames();
    speaker->PlayOneShot(Tone("beep", 0.1f));
    // Four times the clip's length, which leaves room for the silence expected after it.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // Reading the samples closes the output, so the position had to be taken earlier.
    const auto written = disk.Written();
    // This test has no scene fixture to clean up after it and removes its object itself.
    Engine::GameObject::DestroyImmediate(speaker->gameObject());
    const std::int64_t clipFrames = AudioClip::frequency / 10;
    // The mixer fills whole device periods, so the clip begins within one period of that position.
    EXPECT_EQ(AudioTesting::DiskAudio::Peak(written, 0, startedAt), 0);
    // The 2048 extra frames allow for the late start. The tone's peak is about 16383, well above
    // the limit.
    EXPECT_GT(AudioTesting::DiskAudio::Peak(written, startedAt, startedAt + clipFrames + 2048), 8000);
    EXPECT_EQ(AudioTesting::DiskAudio::Peak(written, startedAt + clipFrames + 2048, startedAt + clipFrames + 8192), 0);
}

} // namespace
