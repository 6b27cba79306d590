/*
 * Exercises the settings store, a single shared instance that is null until Load() has run and
 * that a second Load() leaves alone until Reset(). Changes come from modules or from the
 * dictionary behind Set() and Get(), and both end up in one encrypted file. A change is written in
 * the next frame, with no pause between successful writes; a write that failed is repeated after a
 * pause or at quit. Files that cannot be read are renamed and kept.
 */
#include "tests/framework/serialization/StorageFixture.h"

#include "engine/platform/Debug.h"
#include "framework/debug/reports/Reporter.h"

namespace {

using namespace StorageTest;
using Korvane::Utilities::CryptUtils;

class GameSettingsTest : public StorageFixture {
protected:
    // Loaded() and SettingsText() share this phrase; with different ones the tests could not read
    // back what the store wrote.
    static constexpr const char* passPhrase = "Wq9WxH2qXr2PvP2fXw8G";
    // Runs the load to its end before asking for the instance. If one exists already, Load()
    // changes nothing and the same instance is returned.
    std::shared_ptr<GameSettings> Loaded() {
        Complete(GameSettings::Load(passPhrase));
        return GameSettings::Instance();
    }
    // Works for a file written with the phrase above; the test of the plain file reads it with
    // ReadFile() instead.
    std::string SettingsText() { return CryptUtils::Decrypt(ReadFile(data / "Data/GameSettings.ks"), passPhrase); }
};

TEST_F(GameSettingsTest, EveryChangeIsWrittenAtTheNextStep) {
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    auto settings = Loaded();
    ASSERT_TRUE(settings);
    auto volume = settings->GetModule<VolumeSettings>();
    EXPECT_EQ(settings->GetModule<VolumeSettings>(), volume);
    // Three changes in three consecutive frames give three writes. The values are exact in binary,
    // so the last one is written as 0.125 without rounding.
    for (float value : {0.5f, 0.25f, 0.125f}) {
        volume->volume = value;
        volume->SetDirty();
        Frame();
    }
    EXPECT_EQ(VolumeSettings::written, 3);
    settings->Set("lastPage", "Lobby");
    // Setting a key again replaces its value, so the file holds "Map" once and no trace of
    // "Lobby".
    settings->Set("lastPage", "Map");
    Frame();
    EXPECT_EQ(SettingsText(), " {\n\t\"type\":\"Korvane.Serialization.GameSettings\",\n\t\"modules\":{\n\t\t{\n\t\t\t"
                              "\"type\":\"Test.VolumeSettings\",\n\t\t\t\"volume\":\"0.125\"\n\t\t}\n\t},\n\t"
                              "\"dictionary\":{\n\t\t\"lastPage\":\"Map\"\n\t}\n}");
    EXPECT_EQ(settings->Get("lastPage"), "Map");
    const auto report = Korvane::InEngineReporting::Reporter::GetReport("Game Settings");
    ASSERT_TRUE(report);
    EXPECT_EQ(settings->Get(""), std::nullopt);
    EXPECT_EQ(settings->Get("missing"), std::nullopt);
}

TEST_F(GameSettingsTest, LoadsOncePerRunAndReadsWhatWasWritten) {
    auto settings = Loaded();
    settings->GetModule<VolumeSettings>()->volume = 0.75f;
    settings->Set("name", "value");
    Frame();
    // If the second Load() read the file, it would meet this damaged text and could not leave the
    // instance as it was.
    WriteFile(data / "Data/GameSettings.ks", "changed behind the store's back");
    Complete(GameSettings::Load(passPhrase));
    EXPECT_EQ(GameSettings::Instance(), settings) << "a second load changes nothing";

    // Load() needs the instance gone before it reads again. The frame runs before the file is
    // replaced, so nothing written in it can cover the new text.
    GameSettings::Reset();
    Frame();
    // The text has no "type" line at the top and still loads. Its first module has an unknown type
    // and is dropped, the second one is read.
    WriteFile(data / "Data/GameSettings.ks", CryptUtils::Encrypt(" {\n\t\"modules\":{\n\t\t{\n\t\t\t\"type\":\"Test."
                                                                 "Gone\"\n\t\t},\n\t\t{\n\t\t\t\"type\":\"Test.Volume"
                                                                 "Settings\",\n\t\t\t\"volume\":\"0.75\"\n\t\t}\n\t},"
                                                                 "\n\t\"dictionary\":{\n\t\t\"name\":\"value\"\n\t}\n}",
                                                                 passPhrase));
    auto reloaded = Loaded();
    ASSERT_EQ(reloaded->Modules().size(), 1u);
    EXPECT_EQ(reloaded->GetModule<VolumeSettings>()->volume, 0.75f);
    EXPECT_EQ(reloaded->Get("name"), "value");
    reloaded->SetDirty();
    Frame();
    EXPECT_EQ(SettingsText().find("Test.Gone"), std::string::npos);
}

TEST_F(GameSettingsTest, AnUnreadableFileIsKeptAsideAndWithoutKeyTheFileIsPlain) {
    WriteFile(data / "Data/GameSettings.ks", "damaged");
    Engine::LogCapture log;
    auto settings = Loaded();
    EXPECT_TRUE(settings->Modules().empty());
    // No manual clock is used here, so the time in the name is unknown and the check stops before
    // it.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "it was kept as Data/GameSettings.ks.unreadable-"));

    GameSettings::Reset();
    Frame();
    Complete(GameSettings::Load(""));
    // Loading without a key is reported as an error but still gives a working store, which writes
    // readable text.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "You are trying to load settings without cryption key"));
    GameSettings::Instance()->Set("plain", "yes");
    Frame();
    EXPECT_NE(ReadFile(data / "Data/GameSettings.ks").find("\"plain\":\"yes\""), std::string::npos);
}

TEST_F(GameSettingsTest, AFailedWriteKeepsTheStoreDirtyAndIsRetriedAfterThePauseAndAtQuit) {
    for (const bool atQuit : {false, true}) {
        auto settings = Loaded();
        // The rename onto this non-empty folder fails, so the value set next cannot be written in
        // its first frame.
        std::filesystem::create_directories(data / "Data/GameSettings.ks/blocker");
        const std::string value = atQuit ? "quit" : "pause";
        settings->Set("language", value);
        Frame();
        std::filesystem::remove_all(data / "Data/GameSettings.ks");
        if (atQuit) {
            Engine::Application::Quit();
        } else {
            // Nothing is changed again in these frames, so the value can reach the file only
            // through the retry.
            for (int frame = 0; frame < 6; ++frame) Frame();
        }
        EXPECT_NE(SettingsText().find("\"language\":\"" + value + "\""), std::string::npos) << value;
        std::filesystem::remove(data / "Data/GameSettings.ks");
        // Without the reset, the Load() of the second pass would do nothing and the first instance
        // would be tested twice.
        GameSettings::Reset();
    }
}

TEST_F(GameSettingsTest, ASettingsFileThatExistsButCannotBeOpenedIsKeptAside) {
    std::filesystem::create_directories(data / "Data/GameSettings.ks");
    WriteFile(data / "Data/GameSettings.ks/inside", "settings");
    auto settings = Loaded();
    std::vector<std::filesystem::path> kept;
    for (const auto& item : std::filesystem::directory_iterator(data / "Data"))
        if (item.path().filename().string().starts_with("GameSettings.ks.unreadable-")) kept.push_back(item.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept.front() / "inside"), "settings");
    settings->Set("a", "1");
    Frame();
    EXPECT_NE(SettingsText().find("\"a\":\"1\""), std::string::npos);
}

TEST_F(GameSettingsTest, FocusLossWritesAndWriteErrorsDoNotStopTheLoop) {
    auto settings = Loaded();
    settings->Set("a", "1");
    // Writes within the call. The focus is not given back afterwards, so the frames below also
    // show that the loop keeps writing without it.
    Engine::Application::SetFocused(false);
    EXPECT_NE(SettingsText().find("\"a\":\"1\""), std::string::npos);
    // The file has to go first, because create_directories cannot make a folder where a regular
    // file stands.
    std::filesystem::remove(data / "Data/GameSettings.ks");
    std::filesystem::create_directories(data / "Data/GameSettings.ks/blocker");
    Engine::LogCapture log;
    settings->Set("a", "2");
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "was not written"));
    std::filesystem::remove_all(data / "Data/GameSettings.ks");
    // A new change after a failed write is in the file one frame later, without waiting for the
    // pause that a plain retry observes.
    settings->Set("a", "3");
    Frame();
    EXPECT_NE(SettingsText().find("\"a\":\"3\""), std::string::npos);
    settings->Clear();
    Frame();
    EXPECT_EQ(SettingsText().find("\"a\""), std::string::npos);
}

} // namespace
