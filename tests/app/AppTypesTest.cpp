/*
 * Launches the game inside the test process and checks what the launch leaves behind: settings and
 * player data that survive a restart, and launch steps that run in the required order. A restart
 * is imitated by quitting, clearing the process-wide state with Fresh and launching again over the
 * same data folder. Whatever the second launch knows must therefore come from that folder. The
 * order test only registers the steps and sorts them, without launching.
 */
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
#include "game/meta/player/PlayerData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/meta/store/Inventory.h"
#include "tests/framework/serialization/FolderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Korvane::Serialization::GameSettings;
using Korvane::Utilities::OnLaunchAttribute;

class AppLaunchTest : public FolderFixture {
protected:
    // The base fixture goes first, and Fresh then removes whatever an earlier test in the same
    // process left in the static state.
    void SetUp() override {
        FolderFixture::SetUp();
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Fresh();
    }
    void TearDown() override {
        Fresh();
        // Fresh does not call this, so the launch steps this test registered are dropped here.
        OnLaunchAttribute::Reset();
        Engine::Debug::SetEchoToStandardError(true);
        FolderFixture::TearDown();
    }
    // What a new process starts with; the data folder stays.
    static void Fresh() {
        // All of this state is static, so without these resets a second launch in one test would
        // start from what the first one left in memory.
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
        // The steps have to be registered before PreLaunch and Launch can run them. The five
        // frames, about 0.08 seconds of game time, let work that the launch started take its first
        // turns.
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
    // The test calls no save itself, so the language has to reach the folder through the game's
    // own handling of the change or of the quit.
    Engine::Application::Quit();

    Fresh();
    LaunchTheGame();
    ASSERT_TRUE(GameSettings::Instance());
    EXPECT_EQ(GameSettings::Instance()->Get("language"), "French");
}

TEST_F(AppLaunchTest, TheLaunchKeepsThePlayersDataInItsSevenModulesAcrossARestart) {
    LaunchTheGame();
    KMatchThree::Meta::PlayerData::inventory()->EarnItems("Coin", 30);
    KMatchThree::Meta::PlayerData::levelProgress()->RecordWin(1, 0);
    Engine::Application::Quit();

    Fresh();
    // Fresh does not call this reset. Without it the coins and the won level could still come from
    // memory, and the checks below would prove nothing about the save.
    KMatchThree::Meta::PlayerData::Reset();
    LaunchTheGame();
    // Comparing whole vectors checks the order of the modules too, not just their presence.
    EXPECT_EQ(KMatchThree::Meta::PlayerData::GetModuleKeys(),
              (std::vector<std::string>{"datainfo", "inventory", "levelprogressmodule", "lifesystemdata", "storedata",
                                        "userdata", "passdata"}));
    EXPECT_EQ(KMatchThree::Meta::PlayerData::inventory()->GetItemCount("Coin"), 30);
    EXPECT_TRUE(KMatchThree::Meta::PlayerData::levelProgress()->IsCompletedLevel(1));
    // Fresh cleared the granted keys, so finding this one shows that the second launch asked for
    // it.
    const auto& granted = Korvane::Utilities::OnceAccess::keys();
    EXPECT_NE(std::find(granted.begin(), granted.end(), "PlayerData"), granted.end()) << "the save loop started";
}

TEST_F(AppLaunchTest, TheGamesOwnRegistrationsRunTheLaunchTableInItsOrderEqualOrdersIncluded) {
    // The launch table's steps, in the order they must run; a step not built yet is left out.
    const std::vector<std::string> table = {
        "Korvane.Serialization.PropertyStorage:OnLaunch",
        "Korvane.Serialization.Storage:OnLaunch",
        "Korvane.Localizations.Localization:OnLaunch",
        "Korvane.Core.App:StartLaunch",
        "Korvane.UI.ReferenceValues:Initialize",
        "Korvane.Integrations.Integration:InitializeOnLoad",
        "KMatchThree.Meta.PlayerData:OnLaunch",
        "Korvane.Behaviour:InitializeOnLoad",
        "Korvane.Utilities.ObjectTag:Initialize",
        "Korvane.UI.SetUICamera:OnLaunch",
        "Korvane.UI.Page:OnLaunch",
        "Korvane.UI.UIRefresh:OnLaunch",
        "KMatchThree.Core.GameBinder:Launch",
        "Korvane.Adverts:Initialize",
        "Korvane.Spaces.Space:InitializeOnLoad",
        "Korvane.Jobs.Physics2DJob:Initialize",
        "Korvane.Jobs.Physics3DJob:Initialize",
        "Korvane.Jobs.JobSystem:Initialize",
        "Korvane.Analytics.Analytic:Initialize",
        "Korvane.ContentManager.ContextedBehaviour:InitializeOnLoad",
        "Korvane.Store.StoreItem:InitializeOnLoad",
        "Korvane.Core.UserPath:Initialize",
        "Korvane.ComposedPages.ComposedPage:PrepareElements",
        "Korvane.Vibrator:Start",
        "Korvane.Audio.MusicController:InitializeOnLoad",
        "KMatchThree.InitialPoint:Logic",
        "Korvane.Core.App:EndLaunch",
    };
    KMatchThree::RegisterAppTypes();
    // Sorting works on a copy. As the sort is stable, steps with equal orders stay in the order of
    // registration, which puts that order under test as well.
    std::vector<Korvane::Utilities::LaunchStep> steps = OnLaunchAttribute::Steps();
    // The launch's own sort.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& left, const auto& right) { return left.order < right.order; });
    std::vector<std::string> ran;
    for (const auto& step : steps)
        if (std::find(table.begin(), table.end(), step.CheckpointName()) != table.end())
            ran.push_back(step.CheckpointName());
    // The table is cut down to the steps that are registered: if only its first and third entries
    // are, those two are expected in that order. A step registered twice appears twice in ran but
    // once here, so the comparison fails.
    std::vector<std::string> expected;
    for (const std::string& name : table)
        if (std::find(ran.begin(), ran.end(), name) != ran.end()) expected.push_back(name);
    EXPECT_EQ(ran, expected);
    // The comparison above also passes when steps are missing, even with both lists empty, so
    // these two are required by name.
    for (const char* name : {"Korvane.Vibrator:Start", "Korvane.Audio.MusicController:InitializeOnLoad"})
        EXPECT_NE(std::find(ran.begin(), ran.end(), name), ran.end()) << name;
}

} // namespace
