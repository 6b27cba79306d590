/*
 * Checks the counters that show goals, built from small templates registered in SetUp. A container
 * copies its template for a new counter, or hands back one that was hidden earlier. GoalCounters
 * takes a goal as a completion check and a text function, gets a counter for it and writes into
 * that counter on each refresh until the goal is complete. The level goal counter is driven by
 * hand instead, through its icon, text, show and hide calls.
 */
#include "game/levelscripts/views/GoalCounter.h"
#include "game/levelscripts/views/LevelGoalCounter.h"

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/levelscripts/goals/GoalCounters.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelScriptTest;

// Makes one template object with a rectangle. An empty component name leaves it bare, for parts
// that are only switched on and off or that hold children.
Engine::TemplateObject Part(std::string name, std::string component, bool active = true) {
    Engine::TemplateObject part;
    part.name = std::move(name);
    part.rectTransform = true;
    part.active = active;
    if (!component.empty()) part.components.push_back({std::move(component), {}});
    return part;
}

/// The goal views made from templates, as the level's pages make them.
class GoalViewsTest : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        Engine::TemplateObject counter = Part("Counter", "");
        // Each field value is a path from the counter's own object to a child, so these names must
        // match the children added below. A renamed child would leave its field empty.
        counter.components.push_back(
            {"KMatchThree.Core.GoalCounter",
             {{"icon", "Icon"}, {"labelCount", "Count"}, {"ico_check", "Check"}, {"ico_X", "Cross"}, {"eff", "Glow"}}});
        counter.children = {Part("Icon", "Engine.UI.Image"), Part("Count", "Engine.UI.Label"), Part("Check", "", false),
                            Part("Cross", "", false), Part("Glow", "", false)};
        Engine::Templates::Register("TestGoalCounter", counter);

        Engine::TemplateObject goal = Part("Goal", "");
        // Numbered keys fill a list by position, and a slash steps down one level: "Shadow/Icon"
        // is the image inside the Shadow child, not the goal's own Icon.
        goal.components.push_back(
            {"KMatchThree.Core.LevelGoalCounter",
             {{"iconRenderers.0", "Icon"}, {"iconRenderers.1", "Shadow/Icon"}, {"label", "Label"}}});
        Engine::TemplateObject shadow = Part("Shadow", "");
        shadow.children = {Part("Icon", "Engine.UI.Image")};
        goal.children = {Part("Icon", "Engine.UI.Image"), shadow, Part("Label", "Engine.UI.Label")};
        Engine::Templates::Register("TestLevelGoal", goal);
    }
    static std::shared_ptr<Engine::Sprite> Picture() {
        return Engine::Sprite::Create(std::make_shared<Engine::Texture>(4, 4, Engine::Color32{255, 0, 0, 255}));
    }
};

TEST_F(GoalViewsTest, AContainerHandsOutTemplateCountersReusingHiddenOnesAndGoalsWriteIntoThem) {
    const auto holder = Engine::GameObject::CreateWithRectTransform("Goals");
    const auto container = holder->AddComponent<KMatchThree::Core::GoalContainer>();
    container->SetFields({{"counter", "TestGoalCounter"}, {"IsDontUpdate", "0"}});
    // Emit is given no container, so the container has to be registered before the first goal is
    // emitted.
    Korvane::Behaviour::Register(container);
    registered.push_back(container);

    // The count is shared with both functions handed to Emit, so changing it here changes what the
    // next Refresh sees.
    auto left = std::make_shared<std::int32_t>(3);
    const auto icon = Picture();
    KMatchThree::Core::GoalCounters counters;
    counters.Emit([left] { return *left <= 0; }, [left] { return std::to_string(*left); }, icon);
    ASSERT_EQ(counters.counterBodies.size(), 1u);
    const auto first = counters.counterBodies.front();
    ASSERT_TRUE(first->icon && first->labelCount && first->ico_check && first->ico_X && first->eff)
        << "the template's paths name the counter's parts";
    EXPECT_EQ(first->icon->sprite(), icon);
    EXPECT_EQ(first->labelCount->text(), "3") << "the show refreshes the goals at once";
    EXPECT_EQ(first->gameObject()->transform()->parent(), holder->transform());

    *left = 0;
    // Refresh asks for completion before it writes: the text function would now return "0", yet
    // the label keeps the "3" of the last unfinished refresh.
    counters.Refresh();
    EXPECT_TRUE(first->isPlayedComplete);
    EXPECT_EQ(first->labelCount->text(), "3") << "a complete goal writes no more";

    EXPECT_NE(container->GetNewCounter(), first) << "every counter is active: a new copy";
    EXPECT_EQ(container->counters.size(), 2u);
    // Hiding switches the object off but leaves the counter in its container, which is why the
    // next request gets the same one back.
    counters.HideAll();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(container->GetNewCounter(), first) << "a hidden counter is reused first";

    // The flag is read when a goal is emitted, so setting it after registration still keeps the
    // new goal out.
    container->IsDontUpdate = true;
    KMatchThree::Core::GoalCounters preview;
    preview.Emit([] { return false; }, [] { return std::string("1"); });
    EXPECT_TRUE(preview.counterBodies.empty()) << "goals emit nothing into a container they do not update";
}

// This container is not registered, as the test asks it for counters directly.
TEST_F(GoalViewsTest, ALevelGoalShowsItsIconOnEveryImageAndHidesAfterItsClip) {
    const auto holder = Engine::GameObject::CreateWithRectTransform("Level goals");
    const auto container = holder->AddComponent<KMatchThree::Core::LevelGoalContainer>();
    container->SetFields({{"counter", "TestLevelGoal"}});
    const auto counter = container->GetNewCounter();
    ASSERT_TRUE(counter);
    ASSERT_EQ(counter->iconRenderers.size(), 2u);
    ASSERT_TRUE(counter->label);
    const auto icon = Picture();
    counter->SetIcon(icon);
    for (const auto& image : counter->iconRenderers) EXPECT_EQ(image->sprite(), icon);
    counter->SetText("12");
    // Show clears the label, so the "12" set before it is lost. Text has to be set after showing.
    counter->Show();
    EXPECT_EQ(counter->label->text(), "") << "a shown goal starts without text";
    EXPECT_TRUE(counter->gameObject()->activeSelf());
    // The counter is active now, so the container must make another one and not take over a goal
    // still on screen.
    EXPECT_NE(container->GetNewCounter(), counter);

    counter->Hide();
    EXPECT_FALSE(counter->gameObject()->activeSelf()) << "without clips at once";
    EXPECT_EQ(container->GetNewCounter(), counter);

    // With a "Hide" clip the goal stays until the clip has played.
    counter->Show();
    // The template names no animator, which is why the first Hide took effect at once. The clip's
    // entry must be called "Hide" for the counter to play it.
    const auto clips = counter->gameObject()->AddComponent<Korvane::ContentAnimator>();
    auto hide = std::make_shared<Engine::AnimationClip>();
    hide->SetLength(0.2f);
    clips->clips.push_back({"Hide", false, hide});
    counter->animator = clips;
    counter->Hide();
    // One frame shows that the goal outlives the call itself; the 20 that follow carry it past the
    // end of the 0.2 second clip.
    Frame();
    EXPECT_TRUE(counter->gameObject()->activeSelf()) << "the clip plays first";
    Frames(20);
    EXPECT_FALSE(counter->gameObject()->activeSelf());
}

} // namespace
