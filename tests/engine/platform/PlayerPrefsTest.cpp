/*
 * Checks stored preferences through their text file, PlayerPrefs.txt, in a temporary data folder.
 * The values and the data folder are state of the whole process, so the fixture sets the folder
 * and reloads before a test, and undoes this afterwards. Some tests set, save and reload values to
 * prove that they came from disk; others write the file by hand to see what a damaged or
 * unreadable one leaves behind.
 */
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("kmt-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Engine::ApplicationPaths::SetDataFolder(folder);
        // Reload comes after the folder is set, so values from an earlier test are replaced by
        // what this empty place holds.
        Engine::PlayerPrefs::Reload();
    }
    void TearDown() override {
        Engine::PlayerPrefs::Reload();
        Engine::ApplicationPaths::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReloadExactly) {
    Engine::PlayerPrefs::SetInt("TestScript_ID", -42);
    // 0.1 has no exact binary form; the saved text needs enough digits to read back as the same
    // float.
    Engine::PlayerPrefs::SetFloat("volume", 0.1f);
    // Tab, newline and backslash have a meaning in the file format, so they must be escaped in
    // values and in keys.
    Engine::PlayerPrefs::SetString("TestScript_Type", "tab\there\nline \\ end");
    Engine::PlayerPrefs::SetString("key\twith tab", "");
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TestScript_ID"), -42);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TestScript_Type"), "tab\there\nline \\ end");
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("key\twith tab"));
    // A value of another kind reads as the fallback.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TestScript_Type", 7), 7);
    Engine::PlayerPrefs::DeleteKey("TestScript_ID");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("TestScript_ID"));
}

TEST_F(PlayerPrefsTest, SavingWithoutAChangeWritesNothing) {
    // Reading a missing key gives the fallback without storing it, so the save below has nothing
    // to write.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("missing", 3), 3);
    Engine::PlayerPrefs::Save();
    EXPECT_FALSE(std::filesystem::exists(folder / "PlayerPrefs.txt"));
    Engine::PlayerPrefs::SetInt("a", 1);
    Engine::PlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(folder / "PlayerPrefs.txt"));
}

TEST_F(PlayerPrefsTest, DamagedLinesAreSkippedAndTheRestLoads) {
    std::filesystem::create_directories(folder);
    // A line is key, kind and value split by tabs. Here one lacks the tabs, one has a word as an
    // integer, one an unknown escape, and the last has no newline but still counts.
    std::ofstream(folder / "PlayerPrefs.txt") << "good\ti\t5\nbroken line\nnumber\ti\tfive\nescape\ts\tbad\\q\n"
                                              << "last\ts\tok";
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("good"), 5);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("number"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("escape"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("last"), "ok");
}

// What cannot be read would be lost at the next save: the file is moved aside, and a file that is not
// a regular one is never opened (a FIFO would block the start until something writes to it).
TEST_F(PlayerPrefsTest, AnUnreadableFileIsKeptAsideBeforeTheNextSave) {
    // The kept file's name carries this clock's time, which makes it predictable.
    Engine::ManualWallClock clock;
    const std::string damaged = "good\ti\t5\nbroken line\n";
    const std::filesystem::path file = folder / "PlayerPrefs.txt";
    const std::filesystem::path kept = folder / "PlayerPrefs.txt.unreadable-20260101-000000";
    struct Case {
        const char* name;
        std::function<void()> make;
        bool keepsGood;
    };
    const std::vector<Case> cases = {
        {"damaged lines", [&] { std::ofstream(file) << damaged; }, true},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, false},
        {"a folder", [&] { std::filesystem::create_directories(file); }, false},
    };
    for (const Case& c : cases) {
        // The clock stands still, so the file kept by the previous case has the name the next one
        // needs; the folder starts empty again.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        c.make();
        Engine::PlayerPrefs::Reload();
        EXPECT_EQ(Engine::PlayerPrefs::HasKey("good"), c.keepsGood) << c.name;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << c.name;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(kept))) << c.name;
        // Only this case left a regular file; opening the kept FIFO would block the test.
        if (c.keepsGood) {
            std::ifstream read(kept);
            std::ostringstream text;
            text << read.rdbuf();
            EXPECT_EQ(text.str(), damaged);
        }
        Engine::PlayerPrefs::SetInt("new", 1);
        Engine::PlayerPrefs::Save();
        Engine::PlayerPrefs::Reload();
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("new"), 1) << c.name;
        // The value read from the damaged file is part of the new save; in the other cases nothing
        // was loaded and GetInt falls back to 0.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("good"), c.keepsGood ? 5 : 0) << c.name;
    }
}

// A clean file is read and left where it is.
TEST_F(PlayerPrefsTest, AReadableFileStaysInPlace) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "PlayerPrefs.txt") << "good\ti\t5\n";
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("good"), 5);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

} // namespace
