/*
 * Draws scenes into a real window and reads the pixels back, and checks that closing a window
 * leaves sound alone. Each drawing test builds a camera and sprites, runs one frame, renders the
 * screen to the device and reads the result before presenting it. Expected colours are picked at
 * pixels whose place follows from the camera's and the sprites' sizes. The audio test shares only
 * the window device with them and needs real time to pass.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace Engine;

/// Tests that need a display: they skip where there is none (CI runs them under xvfb-run).
class WindowTest : public SceneFixture {
protected:
    void SetUp() override {
        // Skipping here returns from SetUp at once, and GoogleTest then leaves out the test's
        // body.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        SceneFixture::SetUp();
        Screen::Reset();
        Input::Reset();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Screen::Reset();
        Input::Reset();
    }
};

TEST_F(WindowTest, ASpriteInsideAMaskShowsOnlyWithinTheMasksArea) {
    const auto device = CreateWindowDevice("WindowTest", 40, 40);
    ASSERT_TRUE(device);
    const auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    const auto camera = cameraObject->AddComponent<Camera>();
    // The orthographic size is half the view's height: 10 units over 40 pixels make 4 pixels a
    // unit.
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor(Color::black());
    // A 2-unit mask over a 6-unit blue square: 4 pixels a unit, so the mask covers pixels 16 to 23.
    const auto maskObject = GameObject::Create("Mask");
    // Four texels at 2 a unit make the mask 2 units wide.
    maskObject->AddComponent<SpriteMask>()->SetSprite(Sprite::Create(std::make_shared<Texture>(4, 4), {0.5f, 0.5f}, 2));
    const auto square = GameObject::Create("Square");
    square->transform()->SetParent(maskObject->transform());
    const auto renderer = square->AddComponent<SpriteRenderer>();
    // Four texels at 4/6 a unit are 6 units, or 24 pixels, so the square covers pixels 8 to 31.
    renderer->SetSprite(
        Sprite::Create(std::make_shared<Texture>(4, 4, Color32{0, 0, 255, 255}), {0.5f, 0.5f}, 4.0f / 6));
    renderer->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);

    Frame();
    Graphics::RenderScreen(*device);
    // Read before Present, because a back buffer need not keep its contents once it has been
    // shown.
    const auto pixels = device->ReadPixels();
    device->Present();
    ASSERT_EQ(pixels.size(), 40u * 40u);
    EXPECT_EQ(pixels[20 * 40 + 20], (Color32{0, 0, 255, 255}));
    // Column 12 lies inside the square but left of the mask, so black here can only come from the
    // masking.
    EXPECT_EQ(pixels[20 * 40 + 12], (Color32{0, 0, 0, 255})) << "the square's part outside the mask";
}

TEST_F(WindowTest, WindowShowsTheSceneAndFollowsItsSize) {
    const auto device = CreateWindowDevice("WindowTest", 64, 48);
    ASSERT_TRUE(device);
    // Compared with the device and not with 64 by 48, as a window system may grant another size
    // than the one asked for. The later checks use the device's size for the same reason.
    EXPECT_EQ(Screen::width(), device->width());
    EXPECT_EQ(Screen::height(), device->height());

    const auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    const auto camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::black());
    const auto square = GameObject::Create("Square");
    const auto renderer = square->AddComponent<SpriteRenderer>();
    // One texel a unit makes the square 4 units wide: enough to cover the centre, while the corner
    // keeps the background.
    renderer->SetSprite(Sprite::Create(std::make_shared<Texture>(4, 4, Color32{0, 0, 255, 255}), {0.5f, 0.5f}, 1));

    Frame();
    Graphics::RenderScreen(*device);
    const auto pixels = device->ReadPixels();
    device->Present();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(device->width() * device->height()));
    // Pixels are stored row by row, so the index is row * width + column; at 64 by 48 that is 24 *
    // 64 + 32 = 1568.
    const std::size_t centre = static_cast<std::size_t>(device->height() / 2 * device->width() + device->width() / 2);
    EXPECT_EQ(pixels[centre], (Color32{0, 0, 255, 255}));
    EXPECT_EQ(pixels[0], (Color32{0, 0, 0, 255}));
}

TEST_F(WindowTest, ClosingTheWindowLeavesTheAudioPlaying) {
    // SDL's dummy driver needs no sound card, so the mixer can run on a machine without one.
    Audio::Open({Audio::Backend::Mixer, "dummy"});
    if (Audio::backend() != Audio::Backend::Mixer) GTEST_SKIP() << "no audio driver";
    auto device = CreateWindowDevice("WindowTest", 64, 48);
    ASSERT_TRUE(device);
    VoiceRequest request;
    // Two samples per stereo frame make this one second of a constant level. It loops, so the
    // voice cannot end by itself during the test.
    request.samples =
        std::make_shared<const std::vector<std::int16_t>>(std::vector<std::int16_t>(AudioClip::frequency * 2, 100));
    request.loop = true;
    const std::int64_t voice = Audio::Start("loop", request);
    // Destroys the window while the voice plays; shutting down all of SDL here would stop the
    // mixer as well.
    device.reset();
    const std::int64_t before = Audio::MixedFrames();
    // The mixer advances in real time, so it needs a moment before its position can be compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(Audio::IsPlaying(voice));
    EXPECT_GT(Audio::MixedFrames(), before) << "the mixer still runs after the window closed";
    Audio::Close();
}

} // namespace
