/*
 * Tests TextData, which turns a catalog and a relative path into a file and reads, writes or
 * removes its text. The cases separate three outcomes: a missing file gives no value and no log
 * entry, a forbidden catalog throws a runtime_error, and a path that leaves its folder throws an
 * invalid_argument. The same reading is then tested through a step-by-step routine and through the
 * console command, which turns failures into text for the player's console. The fixture supplies
 * the folders root, content and data.
 */
#include "framework/serialization/stores/TextData.h"

#include "engine/platform/Debug.h"
#include "framework/debug/console/QuickCommand.h"
#include "tests/framework/serialization/FolderFixture.h"

#include <stdexcept>

namespace {

using Korvane::Serialization::TextCatalog;
using Korvane::Serialization::TextData;

class TextDataTest : public FolderFixture {};

TEST_F(TextDataTest, MissingFilesReadAsNoneWithoutALogMessage) {
    Engine::LogCapture log;
    EXPECT_FALSE(TextData::LoadText("Data/Player.ks", TextCatalog::Persistent).has_value());
    EXPECT_FALSE(TextData::LoadText("Data/Pages.ks", TextCatalog::StreamingAssets).has_value());
    // A folder bearing the file's name must count as a missing file too, not as an error.
    std::filesystem::create_directories(content / "Data" / "Folder.ks");
    EXPECT_FALSE(TextData::LoadText("Data/Folder.ks", TextCatalog::StreamingAssets).has_value());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(TextDataTest, SaveCreatesFoldersReplacesContentAndRemoves) {
    // The first text is longer on purpose: were the file overwritten without being cut, its tail
    // would remain behind "second".
    TextData::SaveText("Data/Deep/Player.ks", "first text, longer", TextCatalog::Persistent);
    TextData::SaveText("Data/Deep/Player.ks", "second", TextCatalog::Persistent);
    EXPECT_EQ(TextData::LoadText("Data/Deep/Player.ks", TextCatalog::Persistent), "second");
    EXPECT_EQ(ReadFile(data / "Data/Deep/Player.ks"), "second");
    TextData::RemoveText("Data/Deep/Player.ks", TextCatalog::Persistent);
    // Removing a file that is already gone is allowed and must not throw.
    TextData::RemoveText("Data/Deep/Player.ks", TextCatalog::Persistent);
    EXPECT_FALSE(std::filesystem::exists(data / "Data/Deep/Player.ks"));
}

TEST_F(TextDataTest, AccessRulesThrowWithTheCatalogName) {
    // Returns the text of a runtime_error, or "no error" if the call went through. An
    // invalid_argument is not a runtime_error and would escape, so a path refusal cannot pass for
    // an access refusal.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { TextData::SaveText("a.ks", "x", TextCatalog::StreamingAssets); }),
              "No write access for the catalog: StreamingAssets");
    EXPECT_EQ(message([] { TextData::RemoveText("a.ks", TextCatalog::ProjectFolder); }),
              "No write access for the catalog: ProjectFolder");
    EXPECT_EQ(message([] { TextData::LoadText("a.ks", TextCatalog::EditorDefaultResources); }),
              "No read access for the catalog: EditorDefaultResources");
    Engine::LogCapture log;
    // An enum value outside the known catalogs gives no path and a logged error, where the calls
    // above throw.
    EXPECT_FALSE(TextData::GetPath(static_cast<TextCatalog>(7)).has_value());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unknown type of catalog"));
}

TEST_F(TextDataTest, PathsMustStayInsideTheirFolder) {
    // Gives the paths something to hit; the last check reads it back to see that none of the
    // refused saves changed it.
    WriteFile(root / "outside.ks", "secret");
    // "Data/.." leads back to the folder itself, so it names no file inside it, and neither does
    // the empty path. The last entry passes its length of 3, because without it the view would end
    // at the zero byte and become the harmless "a".
    const std::string_view unsafe[] = {"../outside.ks", "Data/../../outside.ks",    "/etc/passwd", "",
                                       "Data/..",       std::string_view("a\0b", 3)};
    for (const std::string_view path : unsafe) {
        EXPECT_FALSE(TextData::IsSafeRelativePath(path)) << path;
        EXPECT_THROW(TextData::LoadText(path, TextCatalog::StreamingAssets), std::invalid_argument) << path;
        EXPECT_THROW(TextData::SaveText(path, "x", TextCatalog::Persistent), std::invalid_argument) << path;
    }
    EXPECT_TRUE(TextData::IsSafeRelativePath("Data/Pages.ks"));
    // Two dots inside a name are not a step to the parent; only a whole ".." path component is.
    EXPECT_TRUE(TextData::IsSafeRelativePath("Data/name..with.dots.ks"));
    EXPECT_EQ(ReadFile(root / "outside.ks"), "secret");
}

TEST_F(TextDataTest, ByteOrderMarksAreDetected) {
    // The literal is split because "c", "a" and "f" are hexadecimal digits and would be taken into
    // the escape before them. The three marked files and the unmarked one hold the same word, so
    // all must load as the same UTF-8 text.
    WriteFile(content / "utf8.ks", "\xEF\xBB\xBF"
                                   "caf\xC3\xA9");
    // The length is given because the text contains zero bytes: 2 for the mark and 4 characters of
    // 2 bytes make 10.
    WriteFile(content / "utf16le.ks", std::string("\xFF\xFE"
                                                  "c\0a\0f\0\xE9\0",
                                                  10));
    WriteFile(content / "utf16be.ks", std::string("\xFE\xFF"
                                                  "\0c\0a\0f\0\xE9",
                                                  10));
    WriteFile(content / "plain.ks", "caf\xC3\xA9");
    for (const char* name : {"utf8.ks", "utf16le.ks", "utf16be.ks", "plain.ks"})
        EXPECT_EQ(TextData::LoadText(name, TextCatalog::StreamingAssets), "caf\xC3\xA9") << name;
}

} // namespace

namespace {

TEST_F(TextDataTest, LoadTextProcessHandsTheTextOnce) {
    WriteFile(data / "Data/GameSettings.ks", "settings");
    // Collects each call of the handlers, so a text handed over twice would show as an extra
    // element. The handlers hold a reference to it.
    std::vector<std::optional<std::string>> seen;
    auto routine = TextData::LoadTextProcess(
        "Data/GameSettings.ks", [&](std::optional<std::string> text) { seen.push_back(std::move(text)); },
        TextCatalog::Persistent);
    // The routine does its work as it is advanced, so it is run to its end before the result is
    // checked.
    while (routine.MoveNext()) {
    }
    auto missing = TextData::LoadTextProcess(
        "Data/Missing.ks", [&](std::optional<std::string> text) { seen.push_back(std::move(text)); },
        TextCatalog::Persistent);
    while (missing.MoveNext()) {
    }
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"settings", std::nullopt}));
}

TEST_F(TextDataTest, LoadTextCommandShowsTheFileOrAnError) {
    TextData::RegisterCommands();
    WriteFile(content / "Data/Pages.ks", "pages text");
    WriteFile(content / "Data/Empty.ks", "");
    WriteFile(root / "secret.ks", "secret");
    EXPECT_EQ(Korvane::Console::QuickCommand::Execute("loadtext Data/Pages.ks"),
              Korvane::Console::ConsoleMarkup::Alias("pages text"));
    // An empty file and a missing one share this message, although LoadText itself tells them
    // apart.
    const std::string empty = Korvane::Console::ConsoleMarkup::Error("The file is empty or doesn't exist");
    EXPECT_EQ(Korvane::Console::QuickCommand::Execute("loadtext Data/Empty.ks"), empty);
    EXPECT_EQ(Korvane::Console::QuickCommand::Execute("loadtext Data/Missing.ks"), empty);
    const auto outside = Korvane::Console::QuickCommand::Execute("loadtext ../secret.ks");
    ASSERT_TRUE(outside.has_value());
    // The closing quote is part of the search so that the file name "secret.ks", which the message
    // may repeat, does not match.
    EXPECT_EQ(outside->find("secret\""), std::string::npos);
    EXPECT_NE(outside->find("leaves the content folder"), std::string::npos);
}

} // namespace
