/*
 * Runs the display without a window and checks its frame pacing, its ways to stop and its
 * screenshots. Opening it sets the screen's size, the target frame rate sets how much time each
 * frame adds, and a quit ends the run. Screen and application state is static, so the fixture
 * resets it on both sides of a test.
 */
#include "engine/display/Display.h"
#include "engine/display/Screen.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

#include <filesystem>

namespace {

using namespace Engine;

class DisplayTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::Reset();
        Application::Reset();
    }
    void TearDown() override {
        // The display is closed before the scene it shows is torn down.
        Display::Close();
        SceneFixture::TearDown();
        Screen::Reset();
        Application::Reset();
    }
};

TEST_F(DisplayTest, HeadlessFramesRunAtTheTargetRateUntilTheCountOrAQuit) {
    Display::Open({true, 90, 160, "test"});
    EXPECT_FALSE(Display::isWindowed());
    EXPECT_EQ(Screen::width(), 90);
    Application::SetTargetFrameRate(30);
    Display::RunFrames(3);
    EXPECT_EQ(Time::FrameCount(), 3);
    // Time advances by one target frame each, not by the clock: three frames at 30 a second are
    // 0.1 s.
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 3.0f / 30.0f);

    PlayerLoop::Add(PlayerLoopPhase::Update, [] {
        // A count of -1 sets no limit, so this quit is what ends the run below. The frame count
        // goes on from 3, so that is two more frames.
        if (Time::FrameCount() == 5) Application::Quit();
    });
    Display::RunFrames(-1);
    EXPECT_EQ(Time::FrameCount(), 5);
}

TEST_F(DisplayTest, HeadlessScreenshotShowsTheScreenAtItsSize) {
    Display::Open({true, 40, 20, "test"});
    const auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetBackgroundColor({0, 1, 0, 1});
    const auto path = (std::filesystem::temp_directory_path() / "kmt-display-test.png").string();
    ASSERT_TRUE(Display::SaveScreenshot(path));
    const auto picture = Texture::LoadPNG(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->height(), 20);
    // The last pixel of a 40 by 20 picture, which the camera's background must reach.
    EXPECT_EQ(picture->GetPixel(39, 19), (Color32{0, 255, 0, 255}));
    std::filesystem::remove(path);

    // Captures the log, since a path that cannot be written must give both a false result and an
    // error message.
    LogCapture log;
    EXPECT_FALSE(Display::SaveScreenshot("/nonexistent-folder/picture.png"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot write the image"));
}

} // namespace
