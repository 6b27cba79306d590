/*
 * Checks where secrets get their values and that they stay hidden once handed out. Built-in
 * defaults give way to keys.txt in the data folder, and that file gives way to environment
 * variables; the values are read at the first use and kept until a reload. The last test follows a
 * secret into the log mirror and a text report, where it must appear as asterisks. As the settings
 * are shared by the process, the fixture reloads them around each test.
 */
#include "framework/serialization/crypt/SecretSettings.h"

#include "framework/debug/enginelog/DebugPanelEngineLogHandler.h"
#include "framework/debug/reports/Reporter.h"
#include "framework/debug/secrets/SecretTexts.h"
#include "tests/framework/serialization/FolderFixture.h"

#include <cstdlib>

namespace {

using Korvane::Utilities::SecretSettings;

class SecretSettingsTest : public FolderFixture {
protected:
    void SetUp() override {
        FolderFixture::SetUp();
        // Has to follow the folder setup: the fresh data folder holds no keys.txt, so each test
        // starts without a key file.
        SecretSettings::Reload();
    }
    void TearDown() override {
        ::unsetenv("KMATCHTHREE_SECRET_PLAYER");
        // Drops the values this test read, after the variable is gone, so that its override does
        // not carry over to the next test.
        SecretSettings::Reload();
        FolderFixture::TearDown();
    }
};

TEST_F(SecretSettingsTest, DefaultsAreTheValuesExistingFilesWereMadeWith) {
    EXPECT_EQ(SecretSettings::Get(SecretSettings::Player), "Qe7VpLw3Hb9ZtRc");
    EXPECT_EQ(SecretSettings::Get(SecretSettings::GameSettings), "Wq9WxH2qXr2PvP2fXw8G");
    EXPECT_EQ(SecretSettings::Get(SecretSettings::Storage), "Tm9uPf9UlZ2iSv7NeG1d");
    EXPECT_EQ(SecretSettings::Get(SecretSettings::PropertyStorage), "PqLrTnEmWcXoZbDuFgKj");
    // For this entry and the next only the length is fixed here; another value of equal length
    // would pass.
    EXPECT_EQ(SecretSettings::Get(SecretSettings::DefaultKey).size(), 44u);
    EXPECT_EQ(SecretSettings::Get(SecretSettings::DefaultIV).size(), 24u);
    EXPECT_EQ(SecretSettings::Get("Unknown"), "");
    EXPECT_FALSE(SecretSettings::IsKnown("Unknown"));
}

TEST_F(SecretSettingsTest, KeyFileOverridesDefaultsAndEnvironmentOverridesKeyFile) {
    // One line for each case of the format: a comment, spaces around the equals sign, none, an
    // empty value, and a line without an equals sign. The spaces are not part of the value.
    WriteFile(data / "keys.txt", "# local keys\nPlayer = from-file\nStorage=catalogue-file\nGameSettings=\nbroken\n");
    SecretSettings::Reload();
    EXPECT_EQ(SecretSettings::Get(SecretSettings::Player), "from-file");
    EXPECT_EQ(SecretSettings::Get(SecretSettings::Storage), "catalogue-file");
    EXPECT_EQ(SecretSettings::Get(SecretSettings::GameSettings), "Wq9WxH2qXr2PvP2fXw8G")
        << "an empty value keeps the default";
    ::setenv("KMATCHTHREE_SECRET_PLAYER", "from-environment", 1);
    EXPECT_EQ(SecretSettings::Get(SecretSettings::Player), "from-file") << "read once, at the first use";
    SecretSettings::Reload();
    // The key file still says "from-file", so this shows the environment winning over it.
    EXPECT_EQ(SecretSettings::Get(SecretSettings::Player), "from-environment");
}

TEST_F(SecretSettingsTest, ASecretHandedOutNeverReachesTheLogMirrorOrAReport) {
    using Korvane::DebugTools::DebugPanelEngineLogHandler;
    using Korvane::InEngineReporting::Reporter;
    ::setenv("KMATCHTHREE_SECRET_PLAYER", "pass-from-environment", 1);
    SecretSettings::Reload();
    // No call in this test registers the text for masking; being handed out by Get is enough.
    const std::string secret = SecretSettings::Get(SecretSettings::Player);
    ASSERT_EQ(secret, "pass-from-environment");

    DebugPanelEngineLogHandler::OnLogMessage("cannot open the save with " + secret, "",
                                             Korvane::DebugTools::DebugPanelEngineLogHandler::LogType::Error);
    const auto entries = Korvane::DebugTools::DebugPanel::GetEntries("Error");
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back()->Text(), "cannot open the save with ***");

    // The callback still returns the plain secret, so the masking happens between it and the text
    // that GetTextReport returns.
    Reporter::AddTextReport("Keys", [secret] { return "Player=" + secret; });
    EXPECT_EQ(Reporter::GetReport("Keys")->GetTextReport(), "Player=***");
    // Reports, log entries and known secret texts are shared by the process and not reset by
    // TearDown, so the test clears them itself.
    Reporter::Clear();
    DebugPanelEngineLogHandler::Clear();
    Korvane::DebugTools::SecretTexts::Clear();
}

} // namespace
