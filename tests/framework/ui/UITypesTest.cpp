/*
 * Checks that spaces and entities which can refresh are counted by UIRefresh for as long as they
 * live in a space. Menu is the space and Score an entity put into it; both just record their
 * Refresh calls. The notifier, the type registrations and the scene are static, so SetUp prepares
 * them before anything is shown and TearDown clears them for the next test.
 */
#include "framework/ui/UITypes.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/UIRefresh.h"

#include <gtest/gtest.h>

namespace {

using Korvane::UI::UIRefresh;

struct Score : Korvane::GameEntity, Korvane::UI::IUIRefresh {
    bool visible() const override { return true; }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

struct Menu : Korvane::Spaces::Space, Korvane::UI::IUIRefresh {
    Korvane::Enumerator Complete() override {
        // The yield splits the build, so built stays false until the routine is resumed.
        co_yield nullptr;
        built = true;
    }
    bool visible() const override { return true; }
    // Stores the flag rather than a count, so a refresh that came before the build's end would
    // show up as a false entry.
    void Refresh() override { refreshes.push_back(built); }
    bool built = false;
    std::vector<bool> refreshes;
};

class UITypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::MainThread::Record();
        UIRefresh::Reset();
        Korvane::RegisterCoreTypes();
        Korvane::RegisterUITypes();
    }
    void TearDown() override {
        Korvane::Spaces::Space::DestroyAll();
        Korvane::UIRefreshLink::Install({}, {});
        UIRefresh::Reset();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Utilities::OnLaunchAttribute::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
    }
};

TEST_F(UITypesTest, RefreshingSpacesAndEntitiesJoinTheNotifierForTheirLifeInTheSpace) {
    Korvane::Spaces::Space::Show<Menu>();
    auto menu = std::static_pointer_cast<Menu>(Korvane::Spaces::Space::all().at(0));
    // The space is counted as soon as it is shown, before the first frame has run.
    EXPECT_EQ(UIRefresh::Count(), 1u);
    Engine::PlayerLoop::RunFrame(1.0f / 60);
    EXPECT_EQ(menu->refreshes, (std::vector<bool>{true})) << "refreshed once its build has ended";

    auto score = std::make_shared<Score>();
    menu->AddItem(score);
    EXPECT_EQ(UIRefresh::Count(), 2u);
    UIRefresh::Invoke();
    EXPECT_EQ(score->refreshes, 1);
    menu->RemoveItem(score);
    EXPECT_EQ(UIRefresh::Count(), 1u);
    // The score has already left, so the count of one that drops to zero here is the menu's own.
    menu->Destroy();
    EXPECT_EQ(UIRefresh::Count(), 0u);
}

} // namespace
