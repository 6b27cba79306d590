/*
 * Covers two separate parts of the launcher. The first is a hook that takes a level's ID and
 * script class from the player preferences and opens that level once. The second is the post-load
 * step, a routine that waits for page animations to end, shows the default page and marks the game
 * as launched.
 */
#include "game/meta/launch/Launcher.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "game/board/content/LevelContent.h"
#include "game/board/levels/LevelScriptBase.h"
#include "tests/framework/ui/PageFixture.h"
#include "tests/game/meta/MetaFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using KMatchThree::Launcher;

// Uses the real level 1 and content catalogue from the source tree, copied into the test's own
// content folder. Preferences outlive a single test, so they are wiped before and after.
class LauncherTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        Engine::PlayerPrefs::DeleteAll();
        const std::filesystem::path shipped = std::filesystem::path(KMT_SOURCE_DIR) / "content";
        WriteFile(content / "LevelScriptOrdered/level_1.ks", ReadFile(shipped / "LevelScriptOrdered/level_1.ks"));
        // A level file is checked against the content catalogue as it is read.
        WriteFile(content / "Data/LevelContent.ks", ReadFile(shipped / "Data/LevelContent.ks"));
        // Drops a content catalogue kept from elsewhere, so that the level is checked against the
        // file just written.
        KMatchThree::Core::LevelContent::SetStorage(nullptr);
    }
    void TearDown() override {
        KMatchThree::Core::LevelContent::SetStorage(nullptr);
        Engine::PlayerPrefs::DeleteAll();
        MetaFixture::TearDown();
    }
};

TEST_F(LauncherTest, TheTestHookOpensOnlyAnIntegerLevelOfAKnownScriptClassAndOnlyOnce) {
    struct Case {
        const char* id;
        const char* folder;
        bool opens;
    };
    // The class may be given by its short or its full name. "2" is a proper number, but only level
    // 1 was copied, so there is nothing to open. "Data" is a real folder but no script class, and
    // an ID or folder written as a path is refused as well.
    const std::vector<Case> cases{
        {"1", "LevelScriptOrdered", true},
        {"1", "KMatchThree.Core.LevelScriptOrdered", true},
        {"2", "LevelScriptOrdered", false},
        {"01x", "LevelScriptOrdered", false},
        {"1.5", "LevelScriptOrdered", false},
        {"", "LevelScriptOrdered", false},
        {"../LevelScriptOrdered/level_1", "LevelScriptOrdered", false},
        {"1", "../LevelScriptOrdered", false},
        {"1", "/LevelScriptOrdered", false},
        {"1", "Data", false},
        {"/etc/passwd", "LevelScriptOrdered", false},
    };
    for (const Case& test : cases) {
        Launcher::SetTestScript(test.id, test.folder);
        // A new capture for each case, so an error logged by an earlier refusal cannot satisfy the
        // check for this one.
        Engine::LogCapture log;
        const auto script = Launcher::GetTestScript();
        EXPECT_EQ(script != nullptr, test.opens) << test.id << " in " << test.folder;
        if (script) {
            EXPECT_FALSE(script->IsPreview()) << "read completely";
            EXPECT_EQ(script->ID, "1");
        } else {
            EXPECT_FALSE(log.Of(Engine::LogType::Error).empty()) << test.id << " in " << test.folder;
        }
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Launcher::testScriptIDKey)) << "used once, refused or not";
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Launcher::testScriptTypeKey));
    }
    // The loop above left both keys deleted, so setting one gives a half-filled pair, which is
    // ignored and not used up.
    Engine::PlayerPrefs::SetString(Launcher::testScriptIDKey, "1");
    EXPECT_EQ(Launcher::GetTestScript(), nullptr) << "only the ID is set";
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(Launcher::testScriptIDKey)) << "nothing is deleted";
}

class LauncherPostLoadTest : public UITesting::PageFixture {
protected:
    // The launched flag is static and would otherwise carry over into the next test.
    void TearDown() override {
        Launcher::Reset();
        PageFixture::TearDown();
    }
};

TEST_F(LauncherPostLoadTest, ThePostLoadStepShowsTheDefaultPageOnceNothingAnimatesAndMarksTheGameLaunched) {
    Catalogue(Record("Menu", {1}, 2) + ",\n" + Record("Lobby", {2}));
    const auto menu = Panel("MenuPanel", 1, false);
    const auto lobby = Panel("LobbyPanel", 2, false);
    Korvane::UI::Page::Initialize();
    // Starts an animation that is still running when the step begins, which gives the step
    // something to wait for.
    Korvane::UI::Page::Get("Lobby")->Show(false);
    ASSERT_TRUE(Korvane::UI::Page::IsAnimating());

    Launcher launcher;
    const auto routine = Korvane::Coroutines::CoroutineExtensions::Run(launcher.PostLoad());
    EXPECT_FALSE(Launcher::IsLaunched()) << "the lobby's show still animates";
    // Lets the lobby's animation finish; the two frames after it give the waiting routine its turn
    // to notice and go on. The later Settle is for the menu, whose show the step itself started.
    Settle();
    Frames(2);
    EXPECT_TRUE(Launcher::IsLaunched());
    EXPECT_TRUE(routine->IsComplete());
    Settle();
    EXPECT_EQ(Korvane::UI::Page::current()->id, "Menu");
    EXPECT_TRUE(Shown(menu));
    EXPECT_FALSE(Shown(lobby));
}

} // namespace
