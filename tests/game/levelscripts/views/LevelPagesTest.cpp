/*
 * Checks that the shipped pages and panels of a level run fit together and hold the parts the
 * level code looks up. SetUp loads the templates, makes three panels under one canvas, registers
 * their tags and behaviours, and only then sets up the pages. One test walks through the pages and
 * checks which panels are up. The other looks up parts of the panels by ID or tag and sends a goal
 * through them.
 */
#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "engine/scene/ObjectReference.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Label.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/pages/UIPanel.h"
#include "game/board/placement/UIAreaRect.h"
#include "game/levelscripts/goals/GoalCounters.h"
#include "game/levelscripts/limitations/LevelMovements.h"
#include "game/levelscripts/views/FieldScoreBar.h"
#include "game/levelscripts/views/GoalCounter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using namespace LevelScriptTest;
using Korvane::UI::Page;

/// The shipped "Pages" catalogue and the shipped panel templates of a level run, made under one
/// canvas and registered as the level screen registers them.
class LevelPagesTest : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        // Pages are kept in static state, so what an earlier test left must go before this one
        // builds its own.
        Page::Reset();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        // Stops here if no template was loaded, since the panels below are made by template name.
        ASSERT_GT(Korvane::Serialization::TemplateReader::LoadFolder(std::filesystem::path(KMT_BINARY_DIR) / "content" /
                                                                     "Templates" / "UI"),
                  0u);
        canvas = Engine::GameObject::CreateWithRectTransform("Canvas");
        canvas->AddComponent<Engine::Canvas>()->SetReferenceResolution({1080, 1920});
        // The end panels (continue offer, clear panel, fail popup) and the loading panel with its tips are
        // screens, tested with the level screen and the title.
        for (const char* name : {"FieldPanel", "ShowGoalPanel", "GoalsReachedPanel"})
            ASSERT_TRUE(Engine::Templates::Instantiate(name, canvas->transform())) << name;
        // Tags and behaviours are entered by hand here, because the tests find the parts by tag or
        // ID and not by path. A component is tested for both kinds, and only behaviours that ask
        // for registration at launch are registered.
        for (const auto& component : canvas->GetComponentsInChildren<Engine::Component>(true)) {
            if (const auto tag = std::dynamic_pointer_cast<Korvane::Utilities::ObjectTag>(component)) tag->Add();
            if (auto behaviour = std::dynamic_pointer_cast<Korvane::IBehaviour>(component))
                if (behaviour->contextTag().registerOnLaunch) {
                    Korvane::Behaviour::Register(behaviour);
                    registered.push_back(behaviour);
                }
        }
        Page::Initialize();
        // Comes last, when the panels exist and their behaviours are registered. The tests then
        // fetch them by name through Page::GetPanel.
        Page::RegisterPanels();
    }
    std::shared_ptr<Engine::GameObject> Find(const std::string& path) const {
        return Engine::ObjectReference::Find(*canvas, path);
    }
    std::shared_ptr<Engine::GameObject> canvas;
};

TEST_F(LevelPagesTest, EveryPageOfALevelRunShowsTheHeadUpDisplayAndItsOwnPanel) {
    // Maps each page to the one panel it shows besides the head-up display; an empty name means it
    // has none.
    const std::map<std::string, std::string> own = {
        {"Loading", ""},
        {"Field", ""},
        {"ShowGoal", "ShowGoalPanel"},
        {"GoalsAreReached", "GoalsReachedPanel"},
    };
    const auto hud = Page::GetPanel("FieldPanel");
    ASSERT_TRUE(hud);
    // The map runs in alphabetical order: Field, GoalsAreReached, Loading, ShowGoal. The head-up
    // display must therefore go away for Loading and come back for ShowGoal.
    for (const auto& [id, panelName] : own) {
        const auto page = Page::Get(id);
        ASSERT_TRUE(page) << id;
        // No frame runs between this call and the checks, so the panels must have switched by the
        // time Show returns.
        page->Show(true);
        EXPECT_EQ(Page::current(), page) << id;
        EXPECT_EQ(hud->gameObject()->activeSelf(), id != "Loading") << id;
        for (const auto& [other, name] : own) {
            if (name.empty()) continue;
            const auto panel = Page::GetPanel(name);
            ASSERT_TRUE(panel) << name;
            // Other pages' panels must be hidden as well. On Field and Loading the page's own name
            // is empty and matches neither panel, so both have to be off.
            EXPECT_EQ(panel->gameObject()->activeSelf(), name == panelName) << id << " " << name;
        }
    }
}

TEST_F(LevelPagesTest, TheHeadUpDisplayHoldsTheBoardAreaTheMovesPlaceTheGaugeAndTwoGoalPlaces) {
    // The counts are exact: a second board area, moves place or gauge in the templates fails just
    // as a lost one does.
    EXPECT_EQ(Korvane::Behaviour::GetAllByID<KMatchThree::Core::UIAreaRect>("FieldRect").size(), 1u);
    EXPECT_EQ(Korvane::Utilities::ObjectTag::GetAll(KMatchThree::Core::LevelMovements::limitationTag).size(), 1u);
    const auto bars = Korvane::Behaviour::GetAllByID<KMatchThree::Core::FieldScoreBar>("Field.ScoreBar");
    ASSERT_EQ(bars.size(), 1u);
    bars[0]->SetStarPosition({50, 100, 200});
    ASSERT_EQ(bars[0]->goStars.size(), 3u);
    for (const auto& star : bars[0]->goStars) EXPECT_TRUE(star) << "every star mark of the gauge is found";
    // 50 of 200 is 0.25. The mark stays there only while the shipped gauge is at least 92 units
    // wide, because below that the 23 unit gap exceeds 0.25 and pushes it down.
    EXPECT_FLOAT_EQ(bars[0]->starPoints[0], 0.25f);
    EXPECT_EQ(Korvane::Behaviour::GetAllByID<KMatchThree::Core::FieldStarNotch>("Field.StarNotch").size(), 3u);

    // A goal shows itself on the head-up display and on the goal card, icon, amount and check.
    KMatchThree::Core::GoalCounters counters;
    bool done = false;
    counters.Emit([&done] { return done; }, [] { return std::string("7"); });
    // One goal gives two counters, one in each registered container that takes goals. If either
    // panel loses its container or blocks updates, the count drops.
    ASSERT_EQ(counters.counterBodies.size(), 2u);
    for (const auto& counter : counters.counterBodies) {
        EXPECT_TRUE(counter->icon && counter->ico_check);
        ASSERT_TRUE(counter->labelCount);
        EXPECT_EQ(counter->labelCount->text(), "7");
    }
    done = true;
    // A single refresh must complete both counters, as they share the goal's one check.
    counters.Refresh();
    for (const auto& counter : counters.counterBodies) EXPECT_TRUE(counter->isPlayedComplete);
    counters.HideAll();
}

} // namespace
