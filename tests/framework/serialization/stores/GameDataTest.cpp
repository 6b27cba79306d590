/*
 * Exercises the player save from loading to writing, one Frame() at a time. A change marks the
 * store dirty, the save loop writes it in the next frame and then holds back further writes for a
 * pause, while losing focus or quitting writes at once. A failed write leaves the store dirty, so
 * the change is tried again. A save that cannot be read is moved aside under a new name before the
 * store writes in its place, and if it cannot be moved, the store refuses to write. The tests
 * judge this by the files on disk, the logs and the module objects.
 */
#include "tests/framework/serialization/StorageFixture.h"

#include "engine/loop/Time.h"
#include "engine/platform/Debug.h"
#include "engine/platform/WallClock.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/SerializableReport.h"

namespace {

using namespace StorageTest;
using Korvane::Utilities::CryptUtils;

class GameDataTest : public StorageFixture {};

// Finds the files and folders that a load has renamed because it could not read them. The check
// for the folder comes first because directory_iterator throws on a path that does not exist.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> kept;
    if (!std::filesystem::exists(folder)) return kept;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        if (item.path().filename().string().starts_with("Player.ks.unreadable-")) kept.push_back(item.path());
    return kept;
}

TEST_F(GameDataTest, FreshInstallWritesTheFirstChangeOneFrameLater) {
    auto store = LoadedPlayer();
    EXPECT_TRUE(store->Modules().empty());
    auto progress = store->GetModule<ProgressModule>();
    ASSERT_TRUE(progress);
    // GetModule creates the module on first use and then returns the same object, whereas
    // CreateModule refuses a type that is already there: it returns null, or false in the form
    // with an out parameter.
    EXPECT_EQ(store->GetModule<ProgressModule>(), progress);
    EXPECT_EQ(store->CreateModule<ProgressModule>(), nullptr);
    std::shared_ptr<LivesModule> lives;
    EXPECT_TRUE(store->CreateModule(lives));
    EXPECT_EQ(lives->initialized, 1);
    progress->level = 12;
    progress->name = "Grüße \"quoted\"";
    progress->SetDirty();
    // SetDirty() itself writes nothing; the file appears in the frame that follows.
    EXPECT_FALSE(std::filesystem::exists(data / "Data/Player.ks"));
    Frame();
    const std::string text = PlayerText();
    // Only progress was marked dirty, yet LivesModule is written too, because a write covers the
    // whole store. Numbers are written as quoted strings, and modules appear in the order they
    // were created.
    EXPECT_EQ(text, " {\n\t\"type\":\"Korvane.Serialization.GameData\",\n\t\"modules\":{\n\t\t{\n\t\t\t\"type\":"
                    "\"Test.ProgressModule\",\n\t\t\t\"level\":\"12\",\n\t\t\t\"name\":\"Grüße \\\"quoted\\\"\"\n\t\t},"
                    "\n\t\t{\n\t\t\t\"type\":\"Test.LivesModule\",\n\t\t\t\"lives\":\"5\"\n\t\t}\n\t}\n}");
    // GetRawData() returns the same bytes that are on disk, not the readable text that
    // PlayerText() gives.
    EXPECT_EQ(ReadFile(data / "Data/Player.ks"), store->GetRawData());
    EXPECT_EQ(progress->GetKey(), "progressmodule");

    const auto report = std::dynamic_pointer_cast<Korvane::InEngineReporting::SerializableReport>(
        Korvane::InEngineReporting::Reporter::GetReport("Game Data (Player.ks)"));
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->GetEntry());
    const auto& reported = report->GetEntry()->childs;
    // The two children follow the written text: "type" first, then "modules" with one child for
    // each module.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].key, "modules");
    EXPECT_EQ(reported[1].childs.size(), 2u);

    auto reloaded = LoadedPlayer();
    ASSERT_EQ(reloaded->Modules().size(), 2u);
    EXPECT_EQ(reloaded->GetModule<ProgressModule>()->name, "Grüße \"quoted\"");
    EXPECT_EQ(reloaded->GetModule<LivesModule>()->initialized, 1) << "initialized once by the load";
}

TEST_F(GameDataTest, SaveLoopTimingFollowsTheFrames) {
    auto store = LoadedPlayer();
    auto progress = store->GetModule<ProgressModule>();
    // Counts through a static member of ProgressModule, so the number does not depend on which
    // module object was written.
    const auto writes = [] { return ProgressModule::written; };

    for (int change = 0; change < 10; ++change) progress->SetDirty();
    Frame(); // frame 1, t = 0.25: one write for ten changes
    EXPECT_EQ(writes(), 1);
    progress->SetDirty();
    Frame(); // frame 2: in the pause
    progress->SetDirty();
    // With a time scale of 0, a pause measured in scaled time would never end, and the write
    // expected in frame 6 would not come.
    Engine::Time::SetTimeScale(0); // the pause runs on unscaled time
    Frame();
    Frame();
    Frame(); // frame 5, t = 1.25: the pause ends in this frame
    EXPECT_EQ(writes(), 1);
    Frame(); // frame 6: the changes of the pause, written together
    EXPECT_EQ(writes(), 2);
    // Eight frames of 0.25 seconds make two seconds, longer than the pause that began at frame 6,
    // so a loop that wrote without a change would show itself here.
    for (int frame = 0; frame < 8; ++frame) Frame();
    EXPECT_EQ(writes(), 2) << "nothing is written without a change";
    progress->level = 3;
    progress->SetDirty();
    Frame();
    EXPECT_EQ(writes(), 3);
    EXPECT_NE(PlayerText().find("\"level\":\"3\""), std::string::npos);
}

TEST_F(GameDataTest, FocusLossAndQuitWriteAtOnce) {
    auto store = LoadedPlayer();
    auto progress = store->GetModule<ProgressModule>();
    progress->level = 7;
    progress->SetDirty();
    // No Frame() follows, so the write has to happen inside the focus change itself. The same
    // holds for Quit() below.
    Engine::Application::SetFocused(false);
    EXPECT_NE(PlayerText().find("\"level\":\"7\""), std::string::npos);
    EXPECT_FALSE(store->IsDirty());
    progress->level = 8;
    progress->SetDirty();
    Engine::Application::Quit();
    EXPECT_NE(PlayerText().find("\"level\":\"8\""), std::string::npos);
}

TEST_F(GameDataTest, UnknownModulesAreDroppedAndTheOthersKept) {
    const std::string save =
        " {\n\t\"type\":\"Korvane.Serialization.GameData\",\n\t\"modules\":{\n\t\t{\n\t\t\t\"type\":"
        "\"Test.RemovedModule\",\n\t\t\t\"x\":\"1\"\n\t\t},\n\t\t{\n\t\t\t\"type\":"
        "\"Test.LivesModule\",\n\t\t\t\"lives\":\"2\"\n\t\t}\n\t}\n}";
    // Encrypted by hand so that the load accepts the file and the unknown type is the only thing
    // unusual about it.
    WriteFile(data / "Data/Player.ks", CryptUtils::Encrypt(save, "Qe7VpLw3Hb9ZtRc"));
    auto store = LoadedPlayer();
    ASSERT_EQ(store->Modules().size(), 1u);
    EXPECT_EQ(store->GetModule<LivesModule>()->lives, 2);
    // Forces a write after the load. The dropped module is not carried along, so its data is gone
    // from the save from this write on.
    store->SetDirty();
    Frame();
    EXPECT_EQ(PlayerText().find("RemovedModule"), std::string::npos);
    EXPECT_NE(PlayerText().find("\"lives\":\"2\""), std::string::npos);
}

TEST_F(GameDataTest, AnUnreadableSaveIsKeptAsideAndTheGameStartsFromDefaults) {
    // The name of a kept file contains the time, and the manual clock holds it still, so the exact
    // suffix 20260101-000000 can be expected.
    Engine::ManualWallClock clock;
    // Each text fails at a different stage: the first cannot be decoded, the second was encrypted
    // with another phrase, and the third decrypts correctly but does not contain a save.
    const std::string cases[] = {
        "garbage that is not base64",
        CryptUtils::Encrypt(" {\n\t\"type\":\"Korvane.Serialization.GameData\",\n\t\"modules\":{\n\t}\n}", "another"),
        CryptUtils::Encrypt("valid text, but no save", "Qe7VpLw3Hb9ZtRc"),
    };
    for (const std::string& damaged : cases) {
        WriteFile(data / "Data/Player.ks", damaged);
        Engine::LogCapture log;
        auto store = LoadedPlayer();
        EXPECT_TRUE(store->Modules().empty());
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "it was kept as Data/Player.ks.unreadable-20260101-000000"));
        const auto kept = KeptAside(data / "Data");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(kept.front()), damaged);
        // The store stays usable after the failed load: the module is created with its defaults
        // and written to the usual place.
        store->GetModule<LivesModule>()->SetDirty();
        Frame();
        EXPECT_NE(PlayerText().find("Test.LivesModule"), std::string::npos);
        EXPECT_EQ(ReadFile(kept.front()), damaged) << "the next write leaves the kept file alone";
        // Every case runs at the same clock time and expects exactly one kept file, so this one
        // has to go before the next case starts.
        std::filesystem::remove(kept.front());
        // Gives the next case a fresh coroutine instance, so that it does not share one with the
        // store of this case.
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Coroutines::GlobalCoroutine::Instance();
    }
}

TEST_F(GameDataTest, AnUnreadableSaveThatCannotBeKeptAsideIsNeverOverwritten) {
    Engine::ManualWallClock clock;
    const std::string damaged = "garbage that is not base64";
    WriteFile(data / "Data/Player.ks", damaged);
    // Every name the save could be kept under is taken already.
    WriteFile(data / "Data/Player.ks.unreadable-20260101-000000", "older");
    // Together with the name without a number this takes 100 names, the last one ending in -99.
    for (int attempt = 1; attempt < 100; ++attempt)
        WriteFile(data / ("Data/Player.ks.unreadable-20260101-000000-" + std::to_string(attempt)), "older");
    Engine::LogCapture log;
    auto store = LoadedPlayer();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "could not be kept aside; it will not be overwritten"));
    // The module still works in memory; the refusal shows at the write, which leaves the damaged
    // text as it was and logs an error.
    store->GetModule<LivesModule>()->SetDirty();
    Frame();
    EXPECT_EQ(ReadFile(data / "Data/Player.ks"), damaged);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "The file Data/Player.ks was not written"));
}

TEST_F(GameDataTest, AFailedWriteIsLoggedAndTheNextChangeIsWritten) {
    auto store = LoadedPlayer();
    auto progress = store->GetModule<ProgressModule>();
    // A folder where the file should be: the rename over it fails, for root too.
    std::filesystem::create_directories(data / "Data/Player.ks/blocker");
    Engine::LogCapture log;
    progress->SetDirty();
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "The file Data/Player.ks was not written"));
    // With the folder gone, the retry can succeed. Five frames of 0.25 seconds outlast the
    // one-second pause that follows the failed write.
    std::filesystem::remove_all(data / "Data/Player.ks");
    for (int frame = 0; frame < 5; ++frame) Frame();
    progress->level = 4;
    progress->SetDirty();
    // The retry of the failed write came first, so this change waits for the pause after it.
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_NE(PlayerText().find("\"level\":\"4\""), std::string::npos);
}

TEST_F(GameDataTest, AFailedWriteKeepsTheStoreDirtyAndIsRetriedAfterThePauseAndAtQuit) {
    // Both ways out of a failed write are tried: waiting for the pause to end, and quitting before
    // it has ended. The levels 20 and 21 differ, so text from the first pass cannot satisfy the
    // second.
    for (const bool atQuit : {false, true}) {
        auto store = LoadedPlayer();
        auto progress = store->GetModule<ProgressModule>();
        progress->level = atQuit ? 21 : 20;
        std::filesystem::create_directories(data / "Data/Player.ks/blocker");
        progress->SetDirty();
        Frame();
        EXPECT_TRUE(store->IsDirty()) << "the change is not written yet";
        std::filesystem::remove_all(data / "Data/Player.ks");
        if (atQuit) {
            Engine::Application::Quit();
        } else {
            // A failed write is followed by the pause too, so one frame after the obstacle is gone
            // there is still no file.
            Frame();
            EXPECT_FALSE(std::filesystem::exists(data / "Data/Player.ks")) << "not before the pause ends";
            for (int frame = 0; frame < 5; ++frame) Frame();
        }
        EXPECT_NE(PlayerText().find("\"level\":\"" + std::to_string(progress->level) + "\""), std::string::npos)
            << "at quit: " << atQuit;
        EXPECT_FALSE(store->IsDirty());
        // Leaves no save behind, so the store of the second pass does not load level 20.
        std::filesystem::remove(data / "Data/Player.ks");
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Coroutines::GlobalCoroutine::Instance();
    }
}

// Something that exists in the save's place but cannot be read as a file is kept, like an unreadable save.
TEST_F(GameDataTest, ASaveThatExistsButCannotBeOpenedIsKeptAsideNotOverwritten) {
    Engine::ManualWallClock clock;
    // A folder in the place of the save exists but cannot be read as a file. It is renamed as a
    // whole, so what lies inside can still be read under the new name.
    std::filesystem::create_directories(data / "Data/Player.ks");
    WriteFile(data / "Data/Player.ks/inside", "player data");
    auto store = LoadedPlayer();
    const auto kept = KeptAside(data / "Data");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept.front() / "inside"), "player data");
    store->GetModule<LivesModule>()->SetDirty();
    Frame();
    EXPECT_NE(PlayerText().find("Test.LivesModule"), std::string::npos);
    if (::geteuid() == 0) return; // file permissions do not stop root
    std::filesystem::remove_all(kept.front());
    const std::string written = ReadFile(data / "Data/Player.ks");
    // Now the save is a regular file without any permission. Renaming needs rights on the folder
    // and not on the file, so it can be moved aside although it cannot be opened.
    std::filesystem::permissions(data / "Data/Player.ks", std::filesystem::perms::none);
    auto again = LoadedPlayer();
    const auto locked = KeptAside(data / "Data");
    ASSERT_EQ(locked.size(), 1u);
    // The kept file still has no permissions after the rename, so they are given back before its
    // content is compared.
    std::filesystem::permissions(locked.front(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(locked.front()), written);
}

TEST_F(GameDataTest, AStringThatIsNotUtf8IsWrittenWithReplacementsAndTheSaveReadsBack) {
    auto store = LoadedPlayer();
    auto progress = store->GetModule<ProgressModule>();
    progress->level = 5;
    // Four bytes are invalid: FF never occurs in UTF-8, C3 lacks its second byte, and E2 82 is a
    // three-byte sequence cut short.
    progress->name = std::string("ok \xFF\xC3 end \xE2\x82");
    progress->SetDirty();
    Frame();
    auto reloaded = LoadedPlayer();
    ASSERT_EQ(reloaded->Modules().size(), 1u) << "the whole save reads back";
    EXPECT_EQ(reloaded->GetModule<ProgressModule>()->level, 5);
    // Each invalid byte becomes one U+FFFD (EF BF BD), even the two bytes of the cut sequence, so
    // four replacements come back and the 12 bytes of the name grow to 20.
    EXPECT_EQ(reloaded->GetModule<ProgressModule>()->name, "ok \xEF\xBF\xBD\xEF\xBF\xBD end \xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(GameDataTest, RawDataMovesTheWholeSaveBetweenStores) {
    auto store = LoadedPlayer();
    store->GetModule<ProgressModule>()->level = 9;
    store->GetModule<LivesModule>()->lives = 1;
    const std::string raw = store->GetRawData();

    // The raw text is encrypted, so the receiving store has to be built with the same phrase. The
    // name may differ; it decides the file, here Data/Other.ks.
    auto other = std::make_shared<GameData>("Other", "Qe7VpLw3Hb9ZtRc");
    Complete(other->Load());
    auto kept = other->GetModule<LivesModule>();
    other->SetRawData(raw);
    ASSERT_EQ(other->Modules().size(), 2u);
    EXPECT_EQ(other->GetModule<ProgressModule>()->level, 9);
    // A module pointer fetched before an import no longer belongs to the store, so callers have to
    // fetch it again.
    EXPECT_NE(other->GetModule<LivesModule>(), kept) << "an import replaces the module objects";
    EXPECT_EQ(other->GetModule<LivesModule>()->initialized, 1);

    const auto lives = other->GetModule<LivesModule>();
    other->SetRawData("");
    EXPECT_EQ(other->GetModule<LivesModule>(), lives);
    // The object stays the same in this call, but its count goes from 1 to 2: the modules already
    // present are initialized once more.
    EXPECT_EQ(lives->initialized, 2);
    EXPECT_TRUE(other->IsDirty());
    Engine::LogCapture log;
    other->SetRawData("not a save at all");
    EXPECT_EQ(other->Modules().size(), 2u) << "a text that is not a save keeps the modules";
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "could not be read"));
    Frame();
    EXPECT_TRUE(std::filesystem::exists(data / "Data/Other.ks"));
}

TEST_F(GameDataTest, ClearWritesAnEmptyModuleList) {
    auto store = LoadedPlayer();
    store->GetModule<ProgressModule>()->SetDirty();
    Frame();
    store->Clear();
    // The first write has started the pause, so the cleared store is written only after it; six
    // frames are enough for that.
    for (int frame = 0; frame < 6; ++frame) Frame();
    // Clearing keeps the file and writes a save whose module list holds nothing but an indented
    // blank line.
    EXPECT_EQ(PlayerText(), " {\n\t\"type\":\"Korvane.Serialization.GameData\",\n\t\"modules\":{\n\t\t\n\t}\n}");
}

TEST_F(GameDataTest, BackupAndRestoreStayInsideTheDataFolder) {
    auto store = LoadedPlayer();
    auto progress = store->GetModule<ProgressModule>();
    progress->level = 1;
    progress->SetDirty();
    // Backup() writes its file during the call, with no frame in between, and does not count as
    // the pending write of the main file.
    store->Backup("before");
    EXPECT_TRUE(std::filesystem::exists(data / "Data/before_backup.ks"));
    EXPECT_TRUE(store->IsDirty()) << "the main file still gets the change";
    Frame();
    EXPECT_NE(PlayerText().find("\"level\":\"1\""), std::string::npos);

    // Level 2 is not marked dirty and stands in no file, so the 1 read below must come from the
    // backup.
    progress->level = 2;
    store->Restore("before");
    Frame();
    Frame();
    EXPECT_EQ(store->GetModule<ProgressModule>()->level, 1);

    Engine::LogCapture log;
    // From the Data folder this name would lead two levels up. Backup() and Restore() each refuse
    // such a name with one error, which makes the two counted below.
    store->Backup("../../escape");
    store->Restore("../../../etc/passwd");
    EXPECT_FALSE(std::filesystem::exists(root / "escape_backup.ks"));
    EXPECT_EQ(log.Of(Engine::LogType::Error).size(), 2u);
    store->Restore("missing");
    Frame();
    EXPECT_EQ(store->GetModule<ProgressModule>()->level, 1) << "a missing backup changes nothing";
}

TEST_F(GameDataTest, AModuleThatFailsToInitializeIsNotAdded) {
    auto store = LoadedPlayer();
    Engine::LogCapture log;
    // The failure does not reach the caller: it is logged as an exception, GetModule returns null,
    // and the store is left without a half-initialized module.
    EXPECT_EQ(store->GetModule<BrokenModule>(), nullptr);
    EXPECT_TRUE(store->Modules().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "broken module"));
}

TEST_F(GameDataTest, WithoutAPassPhraseTheSaveIsPlainText) {
    auto store = LoadedPlayer("");
    // Here the store has no key and the file itself is readable, so the test reads it directly and
    // does not decrypt it.
    EXPECT_EQ(store->Key(), nullptr);
    store->GetModule<LivesModule>()->SetDirty();
    Frame();
    EXPECT_TRUE(ReadFile(data / "Data/Player.ks").starts_with(" {\n\t\"type\":\"Korvane.Serialization.GameData\""));
}

} // namespace
