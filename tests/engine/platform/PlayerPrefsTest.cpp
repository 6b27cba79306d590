#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ApplicationPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("kmt-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Engine::ApplicationPaths::SetDataFolder(folder);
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
    Engine::PlayerPrefs::SetFloat("volume", 0.1f);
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
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("missing", 3), 3);
    Engine::PlayerPrefs::Save();
    EXPECT_FALSE(std::filesystem::exists(folder / "PlayerPrefs.txt"));
    Engine::PlayerPrefs::SetInt("a", 1);
    Engine::PlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(folder / "PlayerPrefs.txt"));
}

TEST_F(PlayerPrefsTest, DamagedLinesAreSkippedAndTheRestLoads) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "PlayerPrefs.txt") << "good\ti\t5\nbroken line\nnumber\ti\tfive\nescape\ts\tbad\\q\n"
                                              << "last\ts\tok";
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("good"), 5);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("number"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("escape"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("last"), "ok");
}

} // namespace
