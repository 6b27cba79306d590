/*
 * Checks how GameBinder ties functions to buttons by key around its launch step, and how it
 * switches button visibility and the processing overlay. Buttons are registered under "Bind." plus
 * the key, and their clicks show which functions run and in what order. The binder's state is
 * static, so the fixture resets it on both sides of a test.
 */
#include "game/levelscripts/binder/GameBinder.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/ui/buttons/Button.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

class GameBinderTest : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        GameBinder::Reset();
        // Empty actions leave the built-in bindings with nothing to call, so a test records just
        // the functions it puts in itself.
        GameBinder::levelActions() = {};
    }
    void TearDown() override {
        GameBinder::Reset();
        GameBinder::levelActions() = GameBinder::LevelActions::OfLevelSpace();
        LevelScriptFixture::TearDown();
    }
};

TEST_F(GameBinderTest, EarlyRequestsRunOnceBoundAfterTheBuiltInBindingsAndTwoBindingsBothRun) {
    std::vector<std::string> calls;
    const auto next = Registered<Korvane::Button>("Bind.Next");
    GameBinder::levelActions().next = [&] { calls.push_back("next level"); };
    GameBinder::BindButtons("Next", [&] { calls.push_back("early"); });
    GameBinder::BindButtons("Next", [&] { calls.push_back("early again"); });
    next->onClick.Invoke();
    EXPECT_TRUE(calls.empty()) << "nothing is bound before the launch step";

    GameBinder::Launch();
    next->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"next level", "early", "early again"}));

    calls.clear();
    // A second button under the same ID stays silent: a binding reaches the buttons registered
    // when it is made, not those that come later.
    const auto late = Registered<Korvane::Button>("Bind.Next");
    late->onClick.Invoke();
    EXPECT_TRUE(calls.empty()) << "buttons registered after a binding are not bound";
    // After the launch a request is no longer held back. It finds no Restart button yet, so the
    // one registered next stays unbound.
    GameBinder::BindButtons("Restart", [&] { calls.push_back("now"); });
    const auto restart = Registered<Korvane::Button>("Bind.Restart");
    restart->onClick.Invoke();
    EXPECT_TRUE(calls.empty());

    Korvane::Utilities::OnLaunchAttribute::unload().Invoke();
    EXPECT_FALSE(GameBinder::IsInitialize()) << "the launch's unload forgets readiness";
}

TEST_F(GameBinderTest, ActionsWithoutALevelRunDoNothingAndButtonsHideByKey) {
    const auto close = Registered<Korvane::Button>("Bind.Close");
    GameBinder::Launch();
    // No close action is set here, so the click has to pass without calling an empty function.
    close->onClick.Invoke();
    GameBinder::SetVisisbleButtons("Close", false);
    EXPECT_FALSE(close->gameObject()->activeSelf());
    GameBinder::SetVisisbleButtons("Close", true);
    EXPECT_TRUE(close->gameObject()->activeSelf());
}

TEST_F(GameBinderTest, TheProcessingOverlayTurnsOnOnTopOfItsSiblings) {
    GameBinder::Processing(true);
    EXPECT_TRUE(GameBinder::Processing()) << "without an overlay the value is kept";
    const auto parent = Engine::GameObject::Create("Screen");
    const auto overlay = Engine::GameObject::Create("Overlay");
    overlay->transform()->SetParent(parent->transform(), false);
    const auto sibling = Engine::GameObject::Create("Sibling");
    sibling->transform()->SetParent(parent->transform(), false);
    const auto tag = overlay->AddComponent<Korvane::Utilities::ObjectTag>();
    tag->tag("Processing");
    tag->Add();
    // The overlay starts at child index 0, before its sibling, and the kept value is already true.
    // Ending at index 1 shows that setting true again still acts on the overlay.
    GameBinder::Processing(true);
    GameBinder::Processing(true);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(parent->transform()->GetChild(1), overlay->transform());
    GameBinder::Processing(false);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(GameBinder::Processing());
}

} // namespace
