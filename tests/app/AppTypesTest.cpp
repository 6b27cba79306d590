#include "app/AppTypes.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/ui/App.h"
#include "tests/framework/serialization/FolderFixture.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Serialization::GameSettings;
using Korvane::Utilities::OnLaunchAttribute;

class AppLaunchTest : public FolderFixture {
protected:
    void SetUp() override {
        FolderFixture::SetUp();
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Fresh();
    }
    void TearDown() override {
        Fresh();
        OnLaunchAttribute::Reset();
        Engine::Debug::SetEchoToStandardError(true);
        FolderFixture::TearDown();
    }
    // What a new process starts with; the data folder stays.
    static void Fresh() {
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Core::App::Reset();
        GameSettings::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Engine::Application::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Korvane::Utilities::SecretSettings::Reload();
    }
    // The start of the game executable, with a few frames.
    static void LaunchTheGame() {
        KMatchThree::RegisterAppTypes();
        OnLaunchAttribute::PreLaunch();
        OnLaunchAttribute::Launch();
        for (int frame = 0; frame < 5; ++frame) Engine::PlayerLoop::RunFrame(1.0f / 60);
    }
};

TEST_F(AppLaunchTest, TheLaunchLoadsTheSettingsSoWhatThePlayerChoseSurvivesARestart) {
    LaunchTheGame();
    ASSERT_TRUE(GameSettings::Instance()) << "the settings store is loaded at launch";
    GameSettings::Instance()->Set("language", "French");
    Engine::Application::Quit();

    Fresh();
    LaunchTheGame();
    ASSERT_TRUE(GameSettings::Instance());
    EXPECT_EQ(GameSettings::Instance()->Get("language"), "French");
}

} // namespace
