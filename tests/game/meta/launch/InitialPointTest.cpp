/*
 * Runs the launch step that loads the level catalogue in the background and checks what it leaves
 * behind: the screen settings, the worlds in LevelWorld, the buttons in the debug panel and the
 * loaded flag. Tests write a catalogue file first, then call RunStep, which plays frames until the
 * flag is up, and then compare the worlds as short texts. The worlds, the panel and the step's own
 * state are static, so the fixture clears them on both sides of a test.
 */
#include "game/meta/launch/InitialPoint.h"
#include "engine/display/Screen.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/debug/panel/DebugPanelMessages.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "tests/game/meta/MetaFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using KMatchThree::InitialPoint;
using KMatchThree::Core::LevelWorld;

// A level script that breaks the catalogue's reading where it stands.
struct BrokenScript : KMatchThree::Core::LevelScriptOrdered {
    // An int is not a std::exception, so a loader that caught only that type would let this one
    // through.
    void Deserialize(const Korvane::Serialization::Reader&) override { throw 7; }
};

class InitialPointTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        // The catalogue names its classes as text, so the broken script has to be registered under
        // this name before a file mentioning it is read.
        Korvane::TypeRegistry::Instance().Register<BrokenScript, KMatchThree::Core::LevelScriptOrdered>(
            "MetaTest.BrokenScript");
        Korvane::DebugTools::DebugPanel::Clear();
        InitialPoint::Reset();
        LevelWorld::all().clear();
    }
    // Cleared in the opposite order to SetUp, and before the base fixture takes down the process
    // state beneath.
    void TearDown() override {
        LevelWorld::all().clear();
        InitialPoint::Reset();
        Korvane::DebugTools::DebugPanel::Clear();
        MetaFixture::TearDown();
    }

    // The level catalogue of these scripts: (world or none, order), or a broken script for order 0.
    void WriteCatalogue(const std::vector<std::pair<std::optional<std::string>, int>>& levels) {
        // Built by hand so that a broken entry can stand at any position. For example {"Cave", 2}
        // becomes an entry with world "Cave", order "2" and id "2", and a level without a world
        // leaves that field out altogether.
        std::string text = "{\"type\":\"KMatchThree.Core.LevelScriptOrderedPreviews\",\"scripts\":{";
        for (std::size_t index = 0; index < levels.size(); ++index) {
            const auto& [world, order] = levels[index];
            text += index ? "," : "";
            if (order == 0) {
                text += "{\"type\":\"MetaTest.BrokenScript\"}";
                continue;
            }
            text += "{\"type\":\"KMatchThree.Core.LevelScriptOrdered\",";
            if (world) text += "\"world\":\"" + *world + "\",";
            text += "\"order\":\"" + std::to_string(order) + "\",\"id\":\"" + std::to_string(order) + "\"}";
        }
        WriteFile(content / "LevelScriptOrdered/LevelsPreview.ks", text + "}}");
    }
    // The launch step run to its end: the frames until the catalogue is loaded (at most 20).
    static int RunStep() {
        Korvane::Coroutines::CoroutineExtensions::Run(InitialPoint::Logic());
        int frames = 0;
        // The limit makes a flag that is never raised come back as 20 frames, which fails the
        // caller's check, instead of hanging the test.
        while (!InitialPoint::IsLevelsLoaded() && frames < 20) {
            Frame();
            ++frames;
        }
        return frames;
    }
    // Each world as "name:order,order".
    static std::vector<std::string> Worlds() {
        std::vector<std::string> worlds;
        for (const auto& world : LevelWorld::all()) {
            std::string text = world->name + ":";
            for (const auto& level : world->levels) text += std::to_string(level->order) + ",";
            worlds.push_back(text);
        }
        return worlds;
    }
    // Null both when the "Levels" section has no entry of that name and when the entry is not an
    // action, so callers need one check only.
    static std::shared_ptr<Korvane::DebugTools::DebugPanel::ActionMessage> Action(const std::string& name) {
        const auto entry = Korvane::DebugTools::DebugPanel::Find(name, "Levels");
        return entry ? std::dynamic_pointer_cast<Korvane::DebugTools::DebugPanel::ActionMessage>(entry->message)
                     : nullptr;
    }
    static bool HasButton(const std::string& name) { return Action(name) != nullptr; }

    // Built with the fixture, ahead of SetUp, so it also catches what is logged while the
    // catalogue loads.
    Engine::LogCapture log;
};

TEST_F(InitialPointTest, TheStepKeepsTheScreenAwakeAndGroupsTheCatalogueIntoWorldsInTheBackground) {
    WriteCatalogue({{"Meadow", 1}, {"Cave", 2}, {"Meadow", 3}, {std::nullopt, 4}, {"Cave", 5}});
    Engine::Screen::SetSleepAllowed(true);
    // Must be gone afterwards: the step replaces the list of worlds and does not add to it.
    LevelWorld::all().push_back(std::make_shared<LevelWorld>("stale"));

    const int frames = RunStep();
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(Engine::Screen::sleepAllowed());
    EXPECT_TRUE(HasButton("Open Test Levels Map"));
    EXPECT_GE(frames, 2) << "a frame before the step starts the loading, and one in it";
    // Worlds stand in the order of their first level and keep the catalogue's order within: Meadow
    // first appears at 1, Cave at 2. Level 4 names no world and goes into one with an empty name.
    EXPECT_EQ(Worlds(), (std::vector<std::string>{"Meadow:1,3,", "Cave:2,5,", ":4,"}));
    EXPECT_TRUE(HasButton("Unlock All Levels"));
}

TEST_F(InitialPointTest, AMissingOrBrokenCatalogueStillRaisesTheFlag) {
    EXPECT_LE(RunStep(), 10) << "no catalogue file";
    EXPECT_TRUE(InitialPoint::IsLevelsLoaded());
    EXPECT_TRUE(Worlds().empty());

    // The first run left the flag up, and with it still up RunStep would return after 0 frames
    // without waiting for the second catalogue.
    InitialPoint::Reset();
    // The broken script is third, so levels 1 and 2 are kept and level 4 behind it is never
    // reached.
    WriteCatalogue({{"Meadow", 1}, {"Cave", 2}, {"Meadow", 0}, {"Meadow", 4}});
    EXPECT_LE(RunStep(), 10) << "a catalogue that fails part-way";
    EXPECT_TRUE(InitialPoint::IsLevelsLoaded());
    EXPECT_EQ(Worlds(), (std::vector<std::string>{"Meadow:1,", "Cave:2,"})) << "the levels read before the failure";
    EXPECT_FALSE(log.Of(Engine::LogType::Exception).empty());
}

TEST_F(InitialPointTest, UnlockingAllLevelsOpensEveryLevelAndKeepsEarnedStars) {
    WriteCatalogue({{"Meadow", 1}, {"Meadow", 2}, {"Cave", 3}, {"Cave", 4}});
    RunStep();
    const auto progress = KMatchThree::Meta::PlayerData::levelProgress();
    progress->RecordWin(2, 3);
    // Writes out the recorded win first, so that the dirty save checked at the end comes from the
    // unlocking alone.
    Korvane::Core::App::data()->Flush();

    const auto unlock = Action("Unlock All Levels");
    ASSERT_TRUE(unlock);
    unlock->Value();
    for (int order = 1; order <= 4; ++order) EXPECT_TRUE(progress->IsCompletedLevel(order)) << order;
    EXPECT_EQ(progress->GetBestStar(2), 3);
    // Unlocking completes a level without giving it stars; only level 2 keeps the three it earned.
    EXPECT_EQ(progress->GetBestStar(4), 0);
    EXPECT_TRUE(KMatchThree::Meta::PlayerData::isDirty());
    EXPECT_TRUE(Korvane::Core::App::data()->IsDirty()) << "the progress is written to the save";
}

} // namespace
